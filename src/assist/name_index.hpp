#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/film_collection.hpp"

// The actor and crew names of a collection, grouped by the initial of the surname, each with
// the films it occurs in. The index refers to the films (no copies); it must not outlive them.
namespace spulora {

inline constexpr int kNameLetters = 26;
// The key of a surname that does not begin with a letter: last on the "Z" page.
inline constexpr std::uint16_t kOtherSurnameKey = 701;

// 0 to 25 for "A" to "Z", "a" to "z" and the umlauts (Ä as A, Ö as O, Ü as U); -1 otherwise.
int nameLetterIndex(unsigned char c);
// 27 x (index of the surname's first letter) + (index of its second letter, 26 for any other
// character, 0 for a one-letter surname); kOtherSurnameKey when the surname does not begin
// with a letter. The letter of a name is key / 27.
std::uint16_t surnameKey(std::string_view name);

struct NameEntry {
    std::string name;        // exactly as the films hold it
    std::uint16_t key = 0;   // surnameKey(name)
    // One reference per occurrence, in collection order: a film that holds the name twice
    // is listed (and counted) twice.
    std::vector<FilmRecord*> films;
    std::size_t filmCount() const { return films.size(); }
};

enum class RoleFilter : std::uint8_t { leadRoles, supportingRoles, allRoles };

class NameIndex {
public:
    // Crew index only: every distinct non-empty profession, in byte order.
    std::vector<std::string> professions;

    void clear();
    // The names of one letter page: by surname key, then by the person-name order of the
    // upper-cased names; each distinct name once.
    const std::vector<NameEntry>& bucket(int letter) const { return buckets_[letter]; }
    std::size_t nameCount() const;
    // Index of the entry with exactly this name on the letter's page, or -1.
    int find(int letter, std::string_view name) const;

    struct Place {
        int letter = 0;
        int index = 0;
    };
    // Moves entry `index` of page `letter` to the place of `newName` (its letter page, its
    // sorted place). An entry with exactly that name takes the films over: each film once, in
    // title order. Returns where the entry now stands.
    Place rename(int letter, int index, std::string_view newName);

    // Builders (name_index.cpp) fill the buckets from sorted groups.
    std::array<std::vector<NameEntry>, kNameLetters>& buckets() { return buckets_; }

private:
    std::array<std::vector<NameEntry>, kNameLetters> buckets_;
};

// The actors of the collection that the role filter takes; with an initial letter (a letter
// or an umlaut, either case) only surnames under that letter. Any other initial character
// restricts nothing.
void buildActorIndex(NameIndex& index, std::optional<char> initial, RoleFilter roles,
                     FilmCollection& films);
// The crew names; with a profession only the entries of exactly that profession.
void buildCrewIndex(NameIndex& index, std::string_view profession, FilmCollection& films);
// Fills index.professions.
void buildProfessionList(NameIndex& index, const FilmCollection& films);

// Replaces `oldText` by `newText` in a list in byte order, keeping each text once. Returns the
// index of `newText`, or -1 (nothing changed) when `oldText` is not listed or either is empty.
int renameInSortedList(std::vector<std::string>& list, std::string_view oldText,
                       std::string_view newText);

}  // namespace spulora
