#include "db/film_record.hpp"

#include <algorithm>

namespace spulora {

bool FilmRecord::inPool(std::string_view value) const {
    const char* base = pool_.data();
    return !value.empty() && value.data() >= base &&
           value.data() + value.size() <= base + pool_.size();
}

// A text taken from this film (copying an actor's name, renaming to another field's text)
// already lies in the pool: it is referred to in place, because appending could move the
// pool under the caller's view.
FilmRecord::Ref FilmRecord::store(std::string_view value) {
    return storePair(value, {}).first;
}

std::pair<FilmRecord::Ref, FilmRecord::Ref> FilmRecord::storePair(std::string_view a,
                                                                  std::string_view b) {
    a = cut255(a);
    b = cut255(b);
    Ref ra, rb;
    ra.length = static_cast<std::uint8_t>(a.size());
    rb.length = static_cast<std::uint8_t>(b.size());
    bool aInside = inPool(a), bInside = inPool(b);
    if (aInside) ra.offset = static_cast<std::uint32_t>(a.data() - pool_.data());
    if (bInside) rb.offset = static_cast<std::uint32_t>(b.data() - pool_.data());
    // Views into the pool are offsets now; outside texts stay valid while the pool grows.
    pool_.reserve(pool_.size() + (aInside ? 0 : a.size()) + (bInside ? 0 : b.size()));
    if (!aInside) {
        ra.offset = static_cast<std::uint32_t>(pool_.size());
        pool_.append(a);
    }
    if (!bInside) {
        rb.offset = static_cast<std::uint32_t>(pool_.size());
        pool_.append(b);
    }
    return {ra, rb};
}

// Once more than half of the pool is waste it is rewritten, so repeated edits and renames
// cannot grow a film without bound.
void FilmRecord::release(std::uint32_t length) {
    wasted_ += length;
    if (wasted_ >= 256 && wasted_ * 2 >= pool_.size()) compact();
}

// Rewrites the pool with only the referenced bytes.
void FilmRecord::compact() {
    std::string fresh;
    fresh.reserve(pool_.size() - wasted_);
    auto move = [&](auto& r) {
        std::uint32_t off = static_cast<std::uint32_t>(fresh.size());
        fresh.append(pool_, r.offset, r.length);
        r.offset = off;
    };
    for (auto& t : texts_) move(t);
    for (auto& list : lists_)
        for (auto& r : list) move(r);
    for (auto& p : actors_) {
        move(p.first);
        move(p.second);
    }
    for (auto& p : crew_) {
        move(p.first);
        move(p.second);
    }
    pool_ = std::move(fresh);
    wasted_ = 0;
}

// Keeps the allocated room, so that a film reused as a working record (the loader reads
// every film into one) does not allocate again; copies of it get exact sizes.
void FilmRecord::clear() {
    cassetteNumber = position = year = runningTime = 0;
    pool_.clear();
    wasted_ = 0;
    for (auto& t : texts_) t = Ref{};
    for (auto& list : lists_) list.clear();
    actors_.clear();
    crew_.clear();
}

void FilmRecord::assign(const FilmRecord& source) {
    if (&source == this) {
        for (int i = 0; i < kTextFieldCount; ++i) {
            auto f = static_cast<TextField>(i);
            if (isPresent(f) && text(f).empty()) removeText(f);
        }
        return;
    }
    *this = source;
    for (auto& t : texts_) {
        if (t.length == 0) t.flag = 0;
    }
}

bool FilmRecord::isEmpty() const {
    if (cassetteNumber != 0 || position != 0 || year != 0 || runningTime != 0) return false;
    for (const auto& t : texts_)
        if (t.flag) return false;
    for (const auto& list : lists_)
        if (!list.empty()) return false;
    return actors_.empty() && crew_.empty();
}

std::string_view FilmRecord::text(TextField field) const {
    return view(texts_[index(field)]);
}

void FilmRecord::setText(TextField field, std::string_view value) {
    Ref fresh = store(value);  // before release: value may lie in the pool a compaction rewrites
    fresh.flag = 1;
    Ref& t = texts_[index(field)];
    std::uint32_t old = t.length;
    t = fresh;
    release(old);
}

void FilmRecord::setTextOrAbsent(TextField field, std::string_view value) {
    if (value.empty())
        removeText(field);
    else
        setText(field, value);
}

void FilmRecord::removeText(TextField field) {
    Ref& t = texts_[index(field)];
    std::uint32_t length = t.length;
    t = Ref{};
    release(length);
}

void FilmRecord::addToList(ListField list, std::string_view value) {
    lists_[index(list)].push_back(store(value));
}

std::size_t FilmRecord::addActor(std::string_view name, std::string_view role, bool isLead) {
    name = cut255(name);
    std::uint8_t lead = isLead ? 1 : 0;
    std::size_t at = 0;
    while (at < actors_.size()) {
        const Pair& p = actors_[at];
        bool pass =
            p.first.flag > lead || (p.first.flag == lead && nameLessOrEqual(view(p.first), name));
        if (!pass) break;
        ++at;
    }
    auto [nameRef, roleRef] = storePair(name, role);
    Pair entry{nameRef, roleRef};
    entry.first.flag = lead;
    actors_.insert(actors_.begin() + static_cast<std::ptrdiff_t>(at), entry);
    return at;
}

// Strict actor order: lead roles first, then the person-name order.
bool FilmRecord::actorLess(const Pair& a, const Pair& b) const {
    if (a.first.flag != b.first.flag) return a.first.flag > b.first.flag;
    return !nameLessOrEqual(view(b.first), view(a.first));
}

bool FilmRecord::crewLess(const Pair& a, const Pair& b) const {
    int c = compareRaw(view(a.first), view(b.first));
    if (c != 0) return c < 0;
    return !nameLessOrEqual(view(b.second), view(a.second));
}

// Adding entries one by one places each behind all entries with equal keys: the new entries,
// appended at the end and sorted stably, are merged behind the existing equal ones. The
// sort splits every name once instead of in every comparison.
void FilmRecord::sortAppended(std::vector<Pair>& list, std::size_t oldSize, bool crew) {
    struct Keyed {
        Pair pair;
        std::string_view major;  // the profession of crew entries
        NameParts name;
    };
    thread_local std::vector<Keyed> keyed;
    keyed.clear();
    for (std::size_t i = oldSize; i < list.size(); ++i) {
        const Pair& p = list[i];
        keyed.push_back(crew ? Keyed{p, view(p.first), splitName(view(p.second))}
                             : Keyed{p, {}, splitName(view(p.first))});
    }
    auto less = [](const Keyed& a, const Keyed& b) {
        if (a.pair.first.flag != b.pair.first.flag) return a.pair.first.flag > b.pair.first.flag;
        if (int c = compareRaw(a.major, b.major)) return c < 0;
        if (int c = compareRaw(a.name.surname, b.name.surname)) return c < 0;
        return compareRaw(a.name.firstNames, b.name.firstNames) < 0;
    };
    if (keyed.size() <= 16) {
        // A film's cast is short: a stable insertion sort needs no buffer.
        for (std::size_t i = 1; i < keyed.size(); ++i) {
            Keyed entry = keyed[i];
            std::size_t hole = i;
            for (; hole > 0 && less(entry, keyed[hole - 1]); --hole) keyed[hole] = keyed[hole - 1];
            keyed[hole] = entry;
        }
    } else {
        std::stable_sort(keyed.begin(), keyed.end(), less);
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) list[oldSize + i] = keyed[i].pair;
    if (oldSize > 0) {
        auto cmp = [&](const Pair& x, const Pair& y) {
            return crew ? crewLess(x, y) : actorLess(x, y);
        };
        std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(oldSize),
                           list.end(), cmp);
    }
}

void FilmRecord::addActors(std::span<const ActorLineParts> lines) {
    std::size_t oldSize = actors_.size();
    actors_.reserve(oldSize + lines.size());
    for (const auto& line : lines) {
        auto [name, role] = storePair(line.name, line.role);
        name.flag = line.isLead ? 1 : 0;
        actors_.push_back(Pair{name, role});
    }
    sortAppended(actors_, oldSize, false);
}

void FilmRecord::addActors(const std::vector<ActorLine>& lines) {
    std::vector<ActorLineParts> parts;
    parts.reserve(lines.size());
    for (const auto& line : lines) parts.push_back({line.name, line.role, line.isLead});
    addActors(parts);
}

void FilmRecord::addCrewMembers(std::span<const CrewLineParts> lines) {
    std::size_t oldSize = crew_.size();
    crew_.reserve(oldSize + lines.size());
    for (const auto& line : lines) {
        auto [profession, name] = storePair(line.profession, line.name);
        crew_.push_back(Pair{profession, name});
    }
    sortAppended(crew_, oldSize, true);
}

void FilmRecord::addCrewMembers(const std::vector<CrewLine>& lines) {
    std::vector<CrewLineParts> parts;
    parts.reserve(lines.size());
    for (const auto& line : lines) parts.push_back({line.profession, line.name});
    addCrewMembers(parts);
}

std::optional<std::size_t> FilmRecord::findActor(std::string_view name, std::string_view role,
                                                 bool isLead) const {
    std::uint8_t lead = isLead ? 1 : 0;
    for (std::size_t i = 0; i < actors_.size(); ++i) {
        const Pair& p = actors_[i];
        if (p.first.flag == lead && view(p.first) == name && view(p.second) == role) return i;
    }
    return std::nullopt;
}

void FilmRecord::removeActor(std::size_t i) {
    if (i >= actors_.size()) return;
    std::uint32_t freed = actors_[i].first.length + actors_[i].second.length;
    actors_.erase(actors_.begin() + static_cast<std::ptrdiff_t>(i));
    release(freed);
}

void FilmRecord::renameActor(std::string_view oldNameView, std::string_view newNameView) {
    if (oldNameView == newNameView) return;
    // Own copies: the arguments may be texts of this film, which removing entries can move.
    const std::string oldName(oldNameView), newName(newNameView);
    // Collect first: re-added entries may sort behind entries not yet visited.
    std::vector<std::pair<std::string, std::uint8_t>> renamed;
    for (std::size_t i = 0; i < actors_.size();) {
        if (view(actors_[i].first) == oldName) {
            renamed.emplace_back(std::string(view(actors_[i].second)), actors_[i].first.flag);
            removeActor(i);
        } else {
            ++i;
        }
    }
    for (const auto& [role, lead] : renamed) addActor(newName, role, lead != 0);
}

std::size_t FilmRecord::addCrewMember(std::string_view profession, std::string_view name) {
    profession = cut255(profession);
    name = cut255(name);
    std::size_t at = 0;
    while (at < crew_.size()) {
        const Pair& p = crew_[at];
        int c = compareRaw(view(p.first), profession);
        bool pass = c < 0 || (c == 0 && nameLessOrEqual(view(p.second), name));
        if (!pass) break;
        ++at;
    }
    auto [professionRef, nameRef] = storePair(profession, name);
    crew_.insert(crew_.begin() + static_cast<std::ptrdiff_t>(at), Pair{professionRef, nameRef});
    return at;
}

std::optional<std::size_t> FilmRecord::findCrewMember(std::string_view profession,
                                                      std::string_view name) const {
    for (std::size_t i = 0; i < crew_.size(); ++i) {
        if (view(crew_[i].first) == profession && view(crew_[i].second) == name) return i;
    }
    return std::nullopt;
}

void FilmRecord::removeCrewMember(std::size_t i) {
    if (i >= crew_.size()) return;
    std::uint32_t freed = crew_[i].first.length + crew_[i].second.length;
    crew_.erase(crew_.begin() + static_cast<std::ptrdiff_t>(i));
    release(freed);
}

void FilmRecord::renameCrewName(std::string_view oldNameView, std::string_view newNameView) {
    if (oldNameView == newNameView) return;
    const std::string oldName(oldNameView), newName(newNameView);
    std::vector<std::string> professions;
    for (std::size_t i = 0; i < crew_.size();) {
        if (view(crew_[i].second) == oldName) {
            professions.emplace_back(view(crew_[i].first));
            removeCrewMember(i);
        } else {
            ++i;
        }
    }
    for (const auto& profession : professions) addCrewMember(profession, newName);
}

void FilmRecord::renameProfession(std::string_view oldView, std::string_view newView) {
    if (oldView == newView) return;
    const std::string oldProfession(oldView), newProfession(newView);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < crew_.size();) {
        if (view(crew_[i].first) == oldProfession) {
            names.emplace_back(view(crew_[i].second));
            removeCrewMember(i);
        } else {
            ++i;
        }
    }
    for (const auto& name : names) addCrewMember(newProfession, name);
}

void FilmRecord::shrinkToFit() {
    if (wasted_ > 0)
        compact();
    else
        pool_.shrink_to_fit();
    for (auto& list : lists_) list.shrink_to_fit();
    actors_.shrink_to_fit();
    crew_.shrink_to_fit();
}

bool operator==(const FilmRecord& a, const FilmRecord& b) {
    if (a.cassetteNumber != b.cassetteNumber || a.position != b.position || a.year != b.year ||
        a.runningTime != b.runningTime)
        return false;
    for (int i = 0; i < kTextFieldCount; ++i) {
        auto f = static_cast<TextField>(i);
        if (a.isPresent(f) != b.isPresent(f) || a.text(f) != b.text(f)) return false;
    }
    for (int l = 0; l < 3; ++l) {
        auto f = static_cast<ListField>(l);
        if (a.listSize(f) != b.listSize(f)) return false;
        for (std::size_t i = 0; i < a.listSize(f); ++i)
            if (a.listEntry(f, i) != b.listEntry(f, i)) return false;
    }
    if (a.actorCount() != b.actorCount() || a.crewCount() != b.crewCount()) return false;
    for (std::size_t i = 0; i < a.actorCount(); ++i) {
        ActorEntry x = a.actor(i), y = b.actor(i);
        if (x.name != y.name || x.role != y.role || x.isLead != y.isLead) return false;
    }
    for (std::size_t i = 0; i < a.crewCount(); ++i) {
        CrewEntry x = a.crewMember(i), y = b.crewMember(i);
        if (x.profession != y.profession || x.name != y.name) return false;
    }
    return true;
}

}  // namespace spulora
