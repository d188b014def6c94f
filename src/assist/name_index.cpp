/*
 * Groups the distinct actor or crew names of a film collection into 26 letter pages and keeps
 * those pages sorted when a name changes. The index builders walk the films once and pass matching
 * names to IndexBuilder::add; finish then sorts them within each surname key and writes the pages.
 * A later rename uses the same order to move one entry or merge it into another. Building an index
 * also clears the profession list, so buildProfessionList has to run after buildCrewIndex.
 */
#include "assist/name_index.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "db/text_helpers.hpp"

namespace spulora {

namespace {

constexpr int kKeyWidth = 27;  // 26 letters and "any other" for the second character
constexpr std::size_t kKeyCount = kOtherSurnameKey + 1;

// The order of names within one surname key: the person-name order of the upper-cased names.
struct SortForm {
    std::string upper;
    NameParts parts;  // views into upper; set once upper no longer moves
};

// First names count only between equal surnames. Both sides must come from upper-cased names, or
// "Maier" and "MAIER" would no longer sort as equal.
int compareSortForms(const NameParts& a, const NameParts& b) {
    int c = compareRaw(a.surname, b.surname);
    return c != 0 ? c : compareRaw(a.firstNames, b.firstNames);
}

// A distinct name while building: the first occurrence fixes its place among equal keys.
struct Pending {
    // A view: the text behind it must stay in place until finish has copied it into the index.
    std::string_view name;
    std::uint16_t key = 0;
    // False for a name outside the wanted letter. It stays registered, so its later occurrences
    // are skipped without working out the key again.
    bool taken = false;
    std::vector<FilmRecord*> films;
};

class IndexBuilder {
public:
    explicit IndexBuilder(std::optional<int> letter) : letter_(letter) { slots_.reserve(1 << 16); }

    // One occurrence of a name in a film, in collection order.
    void add(std::string_view name, FilmRecord* film) {
        // The position is read before the push_back below, so it is the slot the new element gets.
        // Names are matched exactly: "Maier" and "MAIER" become two entries.
        auto [it, fresh] = slots_.try_emplace(name, static_cast<std::uint32_t>(pending_.size()));
        if (fresh) {
            Pending p;
            p.name = name;
            p.key = surnameKey(name);
            p.taken = !letter_ || p.key / kKeyWidth == *letter_;
            pending_.push_back(std::move(p));
        }
        // Fetched only now, because the push_back may have moved the elements.
        Pending& p = pending_[it->second];
        if (p.taken) p.films.push_back(film);
    }

    void finish(NameIndex& index) {
        index.clear();
        std::vector<std::vector<std::uint32_t>> groups(kKeyCount);
        for (std::uint32_t i = 0; i < pending_.size(); ++i)
            if (pending_[i].taken) groups[pending_[i].key].push_back(i);

        // Sized once and never grown: moving a short string would leave the views in parts
        // dangling. Upper-casing here also spares the sort from doing it in each comparison.
        std::vector<SortForm> forms(pending_.size());
        for (std::uint32_t i = 0; i < pending_.size(); ++i)
            if (pending_[i].taken) forms[i].upper = toUpperGerman(pending_[i].name);
        for (std::uint32_t i = 0; i < pending_.size(); ++i)
            if (pending_[i].taken) forms[i].parts = splitName(forms[i].upper);

        // Keys ascend, so appending group after group leaves each page sorted by key: keys 0 to 26
        // fill page 0, 27 to 53 page 1.
        for (std::size_t key = 0; key < kKeyCount; ++key) {
            auto& group = groups[key];
            // Stable: names equal in upper case keep the order of their first occurrence.
            std::stable_sort(group.begin(), group.end(), [&](std::uint32_t a, std::uint32_t b) {
                return compareSortForms(forms[a].parts, forms[b].parts) < 0;
            });
            auto& bucket = index.buckets()[key / kKeyWidth];
            for (std::uint32_t i : group) {
                NameEntry entry;
                entry.name = std::string(pending_[i].name);
                entry.key = pending_[i].key;
                entry.films = std::move(pending_[i].films);
                bucket.push_back(std::move(entry));
            }
        }
    }

private:
    std::optional<int> letter_;
    std::unordered_map<std::string_view, std::uint32_t> slots_;
    std::vector<Pending> pending_;
};

bool placeLess(std::uint16_t keyA, const NameParts& a, std::uint16_t keyB, const NameParts& b) {
    if (keyA != keyB) return keyA < keyB;
    return compareSortForms(a, b) < 0;
}

}  // namespace

int nameLetterIndex(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    switch (c) {
        case 0x8E:  // Ä
        case 0x84:  // ä
            return 0;
        case 0x99:  // Ö
        case 0x94:  // ö
            return 14;
        case 0x9A:  // Ü
        case 0x81:  // ü
            return 20;
        default:
            return -1;
    }
}

std::uint16_t surnameKey(std::string_view name) {
    std::string_view surname = splitName(name).surname;
    if (surname.empty()) return kOtherSurnameKey;
    int first = nameLetterIndex(static_cast<unsigned char>(surname[0]));
    if (first < 0) return kOtherSurnameKey;
    // A one-letter surname shares its key with one whose second letter is A: "B" and "Ba" both get
    // 27, and the name comparison separates them.
    int second = 0;
    if (surname.size() > 1) {
        second = nameLetterIndex(static_cast<unsigned char>(surname[1]));
        // With Z as first letter this gives 27 x 25 + 26 = 701, which equals kOtherSurnameKey, so
        // both kinds are sorted together by name.
        if (second < 0) second = kKeyWidth - 1;
    }
    return static_cast<std::uint16_t>(kKeyWidth * first + second);
}

void NameIndex::clear() {
    professions.clear();
    for (auto& b : buckets_) b.clear();
}

std::size_t NameIndex::nameCount() const {
    std::size_t n = 0;
    for (const auto& b : buckets_) n += b.size();
    return n;
}

// Only the exact text counts, since names that differ just in case are separate entries. The
// letter must be 0 to 25; it is used directly as a subscript.
int NameIndex::find(int letter, std::string_view name) const {
    const auto& b = buckets_[letter];
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i].name == name) return static_cast<int>(i);
    return -1;
}

NameIndex::Place NameIndex::rename(int letter, int index, std::string_view newName) {
    auto& from = buckets_[letter];
    NameEntry entry = std::move(from[index]);
    from.erase(from.begin() + index);
    entry.name = std::string(newName);
    entry.key = surnameKey(entry.name);
    int to = entry.key / kKeyWidth;
    auto& bucket = buckets_[to];

    // Searched after the erase, so the moved entry cannot find itself and the index fits the
    // shortened page.
    int same = find(to, entry.name);
    if (same >= 0) {
        std::vector<FilmRecord*>& films = bucket[same].films;
        // The target's own films go first, so a film in both lists keeps its earlier reference.
        // Equal references need not be neighbours here, hence the set.
        films.insert(films.end(), entry.films.begin(), entry.films.end());
        std::unordered_set<const FilmRecord*> seen;
        std::erase_if(films, [&](const FilmRecord* f) { return !seen.insert(f).second; });
        std::stable_sort(films.begin(), films.end(), [](const FilmRecord* a, const FilmRecord* b) {
            return titleLess(a->title(), b->title());
        });
        return {to, same};
    }

    // Has to live until the search ends, because parts points into it. The search relies on the
    // page being in placeLess order, which the erase does not disturb.
    std::string upper = toUpperGerman(entry.name);
    NameParts parts = splitName(upper);
    // Behind every entry that sorts before or equal to the new name.
    auto place = std::partition_point(bucket.begin(), bucket.end(), [&](const NameEntry& e) {
        std::string u = toUpperGerman(e.name);
        return !placeLess(entry.key, parts, e.key, splitName(u));
    });
    auto at = bucket.insert(place, std::move(entry));
    return {to, static_cast<int>(at - bucket.begin())};
}

void buildActorIndex(NameIndex& index, std::optional<char> initial, RoleFilter roles,
                     FilmCollection& films) {
    std::optional<int> letter;
    if (initial) {
        int i = nameLetterIndex(static_cast<unsigned char>(*initial));
        if (i >= 0) letter = i;
    }
    IndexBuilder builder(letter);
    for (std::size_t f = 0; f < films.size(); ++f) {
        FilmRecord& film = films.at(f);
        for (std::size_t a = 0; a < film.actorCount(); ++a) {
            ActorEntry actor = film.actor(a);
            // For leadRoles the comparison reads true == lead, for supportingRoles false == lead,
            // so each filter takes just its own kind.
            bool take = roles == RoleFilter::allRoles ||
                        (roles == RoleFilter::leadRoles) == (actor.isLead != 0);
            if (take) builder.add(actor.name, &film);
        }
    }
    builder.finish(index);
}

void buildCrewIndex(NameIndex& index, std::string_view profession, FilmCollection& films) {
    IndexBuilder builder(std::nullopt);
    for (std::size_t f = 0; f < films.size(); ++f) {
        FilmRecord& film = films.at(f);
        for (std::size_t c = 0; c < film.crewCount(); ++c) {
            CrewEntry member = film.crewMember(c);
            if (profession.empty() || member.profession == profession)
                builder.add(member.name, &film);
        }
    }
    builder.finish(index);
}

void buildProfessionList(NameIndex& index, const FilmCollection& films) {
    std::vector<std::string_view> all;
    for (std::size_t f = 0; f < films.size(); ++f) {
        const FilmRecord& film = films.at(f);
        for (std::size_t c = 0; c < film.crewCount(); ++c) {
            std::string_view p = film.crewMember(c).profession;
            if (!p.empty()) all.push_back(p);
        }
    }
    auto less = [](std::string_view a, std::string_view b) { return compareRaw(a, b) < 0; };
    // The sort has to come first, because unique only drops equal neighbours. The remaining views
    // become owned strings in the assign.
    std::sort(all.begin(), all.end(), less);
    all.erase(std::unique(all.begin(), all.end()), all.end());
    index.professions.assign(all.begin(), all.end());
}

// The list must already be sorted for both searches. The old text goes out before the new place is
// looked up, so the returned index fits the final list. An existing new text absorbs the old one:
// in "Kamera", "Regie", "Ton", renaming "Ton" to "Regie" leaves two texts and returns 1.
int renameInSortedList(std::vector<std::string>& list, std::string_view oldText,
                       std::string_view newText) {
    if (oldText.empty() || newText.empty()) return -1;
    auto less = [](std::string_view a, std::string_view b) { return compareRaw(a, b) < 0; };
    auto old = std::lower_bound(list.begin(), list.end(), oldText, less);
    if (old == list.end() || *old != oldText) return -1;
    list.erase(old);
    auto place = std::lower_bound(list.begin(), list.end(), newText, less);
    if (place == list.end() || *place != newText) place = list.insert(place, std::string(newText));
    return static_cast<int>(place - list.begin());
}

}  // namespace spulora
