#include "db/film_record.hpp"

#include <algorithm>
#include <limits>

namespace spulora {

bool FilmRecord::inPool(std::string_view value) const {
    const char* begin = pool_.data();
    return !value.empty() && value.data() >= begin &&
           value.data() + value.size() <= begin + pool_.size();
}

bool FilmRecord::inShared(std::string_view value) const {
    return value.empty() || (value.data() >= sharedBase_ &&
                             value.data() + value.size() <= sharedBase_ + shared_->size());
}

namespace {

// CR, LF and Ctrl-Z would split a value line of a database file or end the file early: a
// film's texts never hold them, they become blanks. Texts read from files cannot hold them.
void blankLineBreaks(char* p, std::size_t n) {
    for (char* end = p + n; p < end; ++p)
        if (*p == '\r' || *p == '\n' || *p == '\x1A') *p = ' ';
}

// A database file gives back lines of at most 255 bytes, and every list entry is one line
// with a leading blank. Entries are kept short enough for their line: what is cut is the
// end of the line (role before name, name before profession), without blanks the reader
// would trim off.
constexpr std::size_t kMaxListLine = 255;

// Takes up to `excess` bytes off the end of the text, and the blanks that end up last.
void shorten(std::string_view& text, std::size_t excess) {
    if (excess == 0) return;
    text.remove_suffix(std::min(excess, text.size()));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
}

std::size_t excessOver(std::size_t lineSize) {
    return lineSize > kMaxListLine ? lineSize - kMaxListLine : 0;
}

std::string_view fitListValue(std::string_view value) {
    shorten(value, excessOver(1 + value.size()));
    return value;
}

// " " name, " *" for a lead without role, " (" role ")" or " *(" role ")*".
void fitActor(std::string_view& name, std::string_view& role, bool isLead) {
    auto lineSize = [&] {
        std::size_t marks = role.empty() ? (isLead ? 2 : 0) : (isLead ? 5 : 3);
        return 1 + name.size() + marks + role.size();
    };
    shorten(role, excessOver(lineSize()));
    shorten(name, excessOver(lineSize()));
}

// " " profession ": " name, or " " name; a name with ":" and no profession gets " : ".
void fitCrew(std::string_view& profession, std::string_view& name) {
    auto lineSize = [&] {
        bool colon = !profession.empty() || name.find(':') != std::string_view::npos;
        return 1 + profession.size() + (colon ? 2 : 0) + name.size();
    };
    shorten(name, excessOver(lineSize()));
    shorten(profession, excessOver(lineSize()));
}

}  // namespace

FilmRecord::Ref FilmRecord::store(std::string_view value) { return storePair(value, {}).first; }

// A text taken from this film (copying an actor's name, renaming to another field's text)
// already lies in the film's bytes: it is referred to in place, because appending could move
// the pool under the caller's view.
std::pair<FilmRecord::Ref, FilmRecord::Ref> FilmRecord::storePair(std::string_view a,
                                                                  std::string_view b) {
    a = cut255(a);
    b = cut255(b);
    Ref ra, rb;
    ra.length = static_cast<std::uint8_t>(a.size());
    rb.length = static_cast<std::uint8_t>(b.size());
    if (sharedBase_) {
        if (inShared(a) && inShared(b)) {
            if (!a.empty()) ra.offset = static_cast<std::uint32_t>(a.data() - sharedBase_);
            if (!b.empty()) rb.offset = static_cast<std::uint32_t>(b.data() - sharedBase_);
            return {ra, rb};
        }
        // The caller's texts may lie in the shared bytes: they stay alive until stored.
        auto keep = shared_;
        detach();
        return storePair(a, b);
    }
    bool aInside = inPool(a), bInside = inPool(b);
    if (aInside) ra.offset = static_cast<std::uint32_t>(a.data() - pool_.data());
    if (bInside) rb.offset = static_cast<std::uint32_t>(b.data() - pool_.data());
    // Views into the pool are offsets now; outside texts stay valid while the pool grows.
    pool_.reserve(pool_.size() + (aInside ? 0 : a.size()) + (bInside ? 0 : b.size()));
    if (!aInside) {
        ra.offset = static_cast<std::uint32_t>(pool_.size());
        pool_.append(a);
        blankLineBreaks(pool_.data() + ra.offset, ra.length);
    }
    if (!bInside) {
        rb.offset = static_cast<std::uint32_t>(pool_.size());
        pool_.append(b);
        blankLineBreaks(pool_.data() + rb.offset, rb.length);
    }
    return {ra, rb};
}

void FilmRecord::insertEntries(Section s, std::size_t at, std::size_t n) {
    auto pos = items_.begin() + static_cast<std::ptrdiff_t>(sectionStart(s) + at);
    items_.insert(pos, n, Pair{});
    counts_[s] += static_cast<std::uint32_t>(n);
}

void FilmRecord::removeEntry(Section s, std::size_t i) {
    auto pos = items_.begin() + static_cast<std::ptrdiff_t>(sectionStart(s) + i);
    std::uint32_t freed = pos->first.length + pos->second.length;
    items_.erase(pos);
    --counts_[s];
    release(freed);
}

// Once more than half of the pool is waste it is rewritten, so repeated edits and renames
// cannot grow a film without bound. Shared bytes are never waste of this film.
void FilmRecord::release(std::uint32_t length) {
    if (sharedBase_) return;
    wasted_ += length;
    if (wasted_ >= 256 && wasted_ * 2 >= pool_.size()) compact();
}

// Copies every referenced text from `source` into a fresh, exactly sized pool.
void FilmRecord::rebuildPool(const char* source) {
    std::size_t live = 0;
    for (const auto& t : texts_) live += t.length;
    for (const auto& p : items_) live += p.first.length + p.second.length;
    std::string fresh;
    fresh.reserve(live);
    auto move = [&](Ref& r) {
        std::uint32_t off = static_cast<std::uint32_t>(fresh.size());
        fresh.append(source + r.offset, r.length);
        r.offset = off;
    };
    for (auto& t : texts_) move(t);
    for (auto& p : items_) {
        move(p.first);
        move(p.second);
    }
    pool_ = std::move(fresh);
    wasted_ = 0;
}

void FilmRecord::compact() { rebuildPool(pool_.data()); }

void FilmRecord::detach() {
    rebuildPool(sharedBase_);
    shared_.reset();
    sharedBase_ = nullptr;
}

// Keeps the allocated room, so that a film reused as a working record (the loader reads
// every film into one) does not allocate again; copies of it get exact sizes.
void FilmRecord::clear() {
    cassetteNumber = position = year = runningTime = 0;
    pool_.clear();
    shared_.reset();
    sharedBase_ = nullptr;
    wasted_ = 0;
    for (auto& t : texts_) t = Ref{};
    for (auto& c : counts_) c = 0;
    items_.clear();
}

FilmRecord& FilmRecord::operator=(FilmRecord&& other) noexcept {
    if (&other == this) return *this;
    cassetteNumber = other.cassetteNumber;
    position = other.position;
    year = other.year;
    runningTime = other.runningTime;
    pool_ = std::move(other.pool_);
    shared_ = std::move(other.shared_);
    sharedBase_ = other.sharedBase_;
    wasted_ = other.wasted_;
    std::copy(std::begin(other.counts_), std::end(other.counts_), counts_);
    std::copy(std::begin(other.texts_), std::end(other.texts_), texts_);
    items_ = std::move(other.items_);
    other.clear();
    return *this;
}

void FilmRecord::shareBytes(std::shared_ptr<const std::string> bytes) {
    clear();
    // Offsets are 32 bits: larger byte sequences are copied as usual.
    if (!bytes || bytes->size() > std::numeric_limits<std::uint32_t>::max()) return;
    sharedBase_ = bytes->data();
    shared_ = std::move(bytes);
}

void FilmRecord::assign(const FilmRecord& source) {
    if (&source != this) *this = source;
    for (auto& t : texts_) {
        if (t.length == 0) t.flag = 0;
    }
}

bool FilmRecord::isEmpty() const {
    if (cassetteNumber != 0 || position != 0 || year != 0 || runningTime != 0) return false;
    for (const auto& t : texts_)
        if (t.flag) return false;
    return items_.empty();
}

std::string_view FilmRecord::text(TextField field) const { return view(texts_[index(field)]); }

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
    Ref r = store(fitListValue(value));
    Section s = section(list);
    insertEntries(s, counts_[s], 1);
    items_[sectionStart(s) + counts_[s] - 1].first = r;
}

void FilmRecord::setListEntry(ListField list, std::size_t i, std::string_view value) {
    Section s = section(list);
    if (i >= counts_[s]) return;
    Ref fresh = store(fitListValue(value));  // before release: value may lie in the pool
    Ref& r = items_[sectionStart(s) + i].first;
    std::uint32_t old = r.length;
    r = fresh;
    release(old);
}

void FilmRecord::removeListEntry(ListField list, std::size_t i) {
    Section s = section(list);
    if (i < counts_[s]) removeEntry(s, i);
}

std::size_t FilmRecord::addActor(std::string_view name, std::string_view role, bool isLead) {
    fitActor(name, role, isLead);
    std::uint8_t lead = isLead ? 1 : 0;
    std::size_t at = 0;
    while (at < actorCount()) {
        const Pair& p = entry(kActors, at);
        bool pass =
            p.first.flag > lead || (p.first.flag == lead && nameLessOrEqual(view(p.first), name));
        if (!pass) break;
        ++at;
    }
    auto [nameRef, roleRef] = storePair(name, role);
    nameRef.flag = lead;
    insertEntries(kActors, at, 1);
    items_[sectionStart(kActors) + at] = Pair{nameRef, roleRef};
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

// Adding entries one by one places each behind all entries with equal keys: the new entries
// [oldEnd, end), appended to their section [begin, oldEnd) and sorted stably, are merged
// behind the existing equal ones. The sort splits every name once, not in every comparison.
void FilmRecord::sortAppended(std::size_t begin, std::size_t oldEnd, std::size_t end, bool crew) {
    struct Keyed {
        Pair pair;
        std::string_view major;  // the profession of crew entries
        NameParts name;
    };
    thread_local std::vector<Keyed> keyed;
    keyed.clear();
    for (std::size_t i = oldEnd; i < end; ++i) {
        const Pair& p = items_[i];
        keyed.push_back(crew ? Keyed{p, view(p.first), splitName(view(p.second))}
                             : Keyed{p, {}, splitName(view(p.first))});
    }
    auto less = [](const Keyed& a, const Keyed& b) {
        if (a.pair.first.flag != b.pair.first.flag) return a.pair.first.flag > b.pair.first.flag;
        if (int c = compareRaw(a.major, b.major)) return c < 0;
        if (int c = compareRaw(a.name.surname, b.name.surname)) return c < 0;
        return compareRaw(a.name.firstNames, b.name.firstNames) < 0;
    };
    // Lists come from files already sorted, ascending or (from other writers) descending.
    // Without equal neighbours both give their sorted order at once.
    bool ascending = true, descending = true;
    for (std::size_t i = 1; i < keyed.size() && (ascending || descending); ++i) {
        ascending = ascending && less(keyed[i - 1], keyed[i]);
        descending = descending && less(keyed[i], keyed[i - 1]);
    }
    if (!ascending) {
        if (descending) {
            std::reverse(keyed.begin(), keyed.end());
        } else if (keyed.size() <= 16) {
            // A film's cast is short: a stable insertion sort needs no buffer.
            for (std::size_t i = 1; i < keyed.size(); ++i) {
                Keyed moved = keyed[i];
                std::size_t hole = i;
                for (; hole > 0 && less(moved, keyed[hole - 1]); --hole)
                    keyed[hole] = keyed[hole - 1];
                keyed[hole] = moved;
            }
        } else {
            std::stable_sort(keyed.begin(), keyed.end(), less);
        }
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) items_[oldEnd + i] = keyed[i].pair;
    if (oldEnd > begin) {
        auto cmp = [&](const Pair& x, const Pair& y) {
            return crew ? crewLess(x, y) : actorLess(x, y);
        };
        auto at = [&](std::size_t i) { return items_.begin() + static_cast<std::ptrdiff_t>(i); };
        std::inplace_merge(at(begin), at(oldEnd), at(end), cmp);
    }
}

void FilmRecord::addActors(std::span<const ActorLineParts> lines) {
    std::size_t old = actorCount();
    insertEntries(kActors, old, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ActorLineParts line = lines[i];
        fitActor(line.name, line.role, line.isLead != 0);
        auto [name, role] = storePair(line.name, line.role);
        name.flag = line.isLead ? 1 : 0;
        items_[sectionStart(kActors) + old + i] = Pair{name, role};
    }
    std::size_t begin = sectionStart(kActors);
    sortAppended(begin, begin + old, begin + actorCount(), false);
}

void FilmRecord::addActors(const std::vector<ActorLine>& lines) {
    std::vector<ActorLineParts> parts;
    parts.reserve(lines.size());
    for (const auto& line : lines) parts.push_back({line.name, line.role, line.isLead});
    addActors(parts);
}

void FilmRecord::addCrewMembers(std::span<const CrewLineParts> lines) {
    std::size_t old = crewCount();
    insertEntries(kCrew, old, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CrewLineParts line = lines[i];
        fitCrew(line.profession, line.name);
        auto [profession, name] = storePair(line.profession, line.name);
        items_[sectionStart(kCrew) + old + i] = Pair{profession, name};
    }
    std::size_t begin = sectionStart(kCrew);
    sortAppended(begin, begin + old, begin + crewCount(), true);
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
    for (std::size_t i = 0; i < actorCount(); ++i) {
        const Pair& p = entry(kActors, i);
        if (p.first.flag == lead && view(p.first) == name && view(p.second) == role) return i;
    }
    return std::nullopt;
}

void FilmRecord::removeActor(std::size_t i) {
    if (i < actorCount()) removeEntry(kActors, i);
}

// The renames copy their arguments only for a film that holds the old text: renaming across
// a whole collection visits every film.
bool FilmRecord::holds(Section s, bool second, std::string_view text) const {
    for (std::size_t i = 0; i < counts_[s]; ++i) {
        const Pair& p = entry(s, i);
        if (view(second ? p.second : p.first) == text) return true;
    }
    return false;
}

void FilmRecord::renameActor(std::string_view oldNameView, std::string_view newNameView) {
    if (oldNameView == newNameView || !holds(kActors, false, oldNameView)) return;
    // Own copies: the arguments may be texts of this film, which removing entries can move.
    const std::string oldName(oldNameView), newName(newNameView);
    // Collect first: re-added entries may sort behind entries not yet visited.
    std::vector<std::pair<std::string, std::uint8_t>> renamed;
    for (std::size_t i = 0; i < actorCount();) {
        const Pair& p = entry(kActors, i);
        if (view(p.first) == oldName) {
            renamed.emplace_back(std::string(view(p.second)), p.first.flag);
            removeActor(i);
        } else {
            ++i;
        }
    }
    for (const auto& [role, lead] : renamed) addActor(newName, role, lead != 0);
}

std::size_t FilmRecord::addCrewMember(std::string_view profession, std::string_view name) {
    fitCrew(profession, name);
    std::size_t at = 0;
    while (at < crewCount()) {
        const Pair& p = entry(kCrew, at);
        int c = compareRaw(view(p.first), profession);
        bool pass = c < 0 || (c == 0 && nameLessOrEqual(view(p.second), name));
        if (!pass) break;
        ++at;
    }
    auto [professionRef, nameRef] = storePair(profession, name);
    insertEntries(kCrew, at, 1);
    items_[sectionStart(kCrew) + at] = Pair{professionRef, nameRef};
    return at;
}

std::optional<std::size_t> FilmRecord::findCrewMember(std::string_view profession,
                                                      std::string_view name) const {
    for (std::size_t i = 0; i < crewCount(); ++i) {
        const Pair& p = entry(kCrew, i);
        if (view(p.first) == profession && view(p.second) == name) return i;
    }
    return std::nullopt;
}

void FilmRecord::removeCrewMember(std::size_t i) {
    if (i < crewCount()) removeEntry(kCrew, i);
}

void FilmRecord::renameCrewName(std::string_view oldNameView, std::string_view newNameView) {
    if (oldNameView == newNameView || !holds(kCrew, true, oldNameView)) return;
    const std::string oldName(oldNameView), newName(newNameView);
    std::vector<std::string> professions;
    for (std::size_t i = 0; i < crewCount();) {
        const Pair& p = entry(kCrew, i);
        if (view(p.second) == oldName) {
            professions.emplace_back(view(p.first));
            removeCrewMember(i);
        } else {
            ++i;
        }
    }
    for (const auto& profession : professions) addCrewMember(profession, newName);
}

void FilmRecord::renameProfession(std::string_view oldView, std::string_view newView) {
    if (oldView == newView || !holds(kCrew, false, oldView)) return;
    const std::string oldProfession(oldView), newProfession(newView);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < crewCount();) {
        const Pair& p = entry(kCrew, i);
        if (view(p.first) == oldProfession) {
            names.emplace_back(view(p.second));
            removeCrewMember(i);
        } else {
            ++i;
        }
    }
    for (const auto& name : names) addCrewMember(newProfession, name);
}

void FilmRecord::shrinkToFit() {
    if (!sharedBase_) {
        if (wasted_ > 0)
            compact();
        else
            pool_.shrink_to_fit();
    }
    items_.shrink_to_fit();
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
