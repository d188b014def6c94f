/*
 * Checks the index that groups actor or crew names into 26 letter pages by surname, and the
 * renaming of its entries. addFilm() builds the collection, a build function fills a NameIndex
 * from it, and names() and titles() flatten a page or an entry into strings for comparison.
 * surnameKey() decides both the page and the order within it, so its table of cases underlies the
 * page and position checks in the other tests. The last test covers renaming in a plain sorted
 * list, which follows similar merge rules.
 */
#include "assist/name_index.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/cp850_literal.hpp"

namespace spulora {
namespace {

using namespace spulora::literals;

struct Cast {
    std::string name;
    bool lead;
};

// Actors get an empty role text; only the lead flag matters to the index filters.
FilmRecord* addFilm(FilmCollection& films, const std::string& title, std::vector<Cast> cast,
                    std::vector<std::pair<std::string, std::string>> crew = {}) {
    FilmRecord film;
    film.setText(TextField::Title, title);
    for (const Cast& c : cast) film.addActor(c.name, "", c.lead);
    for (const auto& [profession, name] : crew) film.addCrewMember(profession, name);
    return films.insertFilm(film);
}

using Lines = std::vector<std::string>;

std::vector<std::string> names(const NameIndex& index, int letter) {
    std::vector<std::string> out;
    for (const NameEntry& e : index.bucket(letter)) out.push_back(e.name);
    return out;
}

// Titles are not made unique here, so a film listed twice in an entry shows up twice.
std::vector<std::string> titles(const NameEntry& entry) {
    std::vector<std::string> out;
    for (const FilmRecord* f : entry.films) out.emplace_back(f->title());
    return out;
}

// Pages count from 0 for A, so the bare numbers used below are 10 for K, 13 for N, 20 for U and 23
// for X.
constexpr int B = 1, M = 12, O = 14, S = 18, Z = 25;

TEST(NameIndex, SurnameKeys) {
    struct Case {
        std::string name;
        int key;
    } cases[] = {
        {"Karl Berg", 27 * B + 4},
        {"Karl Berg Jr.", 27 * B + 4},
        {"Karl Berg, Jr.", 27 * B + 4},
        {"Hans Meier III", 27 * M + 4},
        {"Ali Oz", 27 * O + 25},
        {"Ömer Öz"_cp, 27 * O + 25},
        {"ömer özkan"_cp, 27 * O + 25},
        {"Eva Ärger"_cp, 0 * 27 + 17},
        {"X", 23 * 27},           // one letter: second index 0
        {"Anna B-Moll", 27 * B + 26},  // a second character that is no letter
        {"2Pac", 701},
        {"Tom O'Neill", 27 * O + 26},
        {"'Neill", 701},
        {"Émile Zola"_cp, 27 * Z + 14},
        {"Jean Élan"_cp, 701},  // accented letters other than the umlauts are no letters here
        {"", 701},
        {"    ", 701},
        {"...", 701},
    };
    // The key is 27 * first letter + second letter, both counted from 0, with 26 for a second
    // character that is no letter. "Berg" gives 27 * 1 + 4 = 31. Suffixes such as "Jr." and "III"
    // are passed over, and umlauts count as their base letter. A surname that starts with no
    // letter, or a name without one, gets 27 * 25 + 26 = 701, the highest key, which puts it at
    // the end of the Z page.
    for (const Case& c : cases) EXPECT_EQ(surnameKey(c.name), c.key) << c.name;
}

TEST(NameIndex, ActorsGroupedByTheInitialOfTheSurname) {
    FilmCollection films;
    addFilm(films, "Eins",
            {{"Karl Berg Jr.", true}, {"Ömer Öz"_cp, true}, {"2Pac", true}, {"Zora Zander", true},
             {"Ali Oz", true}, {"Anna Berg", true}, {"'Neill", true}});
    addFilm(films, "Zwei", {{"Karl Berg, Jr.", true}, {"anna berg", true}, {"Nur Neben", false}});
    NameIndex index;
    buildActorIndex(index, std::nullopt, RoleFilter::leadRoles, films);

    // Within a key by the person-name order of the upper-cased names; equal upper-case forms
    // keep the order of their first occurrence.
    EXPECT_EQ(names(index, B), (std::vector<std::string>{"Anna Berg", "anna berg", "Karl Berg Jr.",
                                                         "Karl Berg, Jr."}));
    // "Oz" and "Öz" share the key 27 * 14 + 25, so the full names decide the order.
    EXPECT_EQ(names(index, O), (std::vector<std::string>{"Ali Oz", "Ömer Öz"_cp}));
    // Surnames that begin with no letter come last on the "Z" page.
    EXPECT_EQ(names(index, Z), (std::vector<std::string>{"Zora Zander", "'Neill", "2Pac"}));
    // Supporting roles are not taken with the lead-role filter.
    EXPECT_TRUE(names(index, 13).empty());
    // Seven names come from the first film and two from the second. Spellings that differ only in
    // case or in a comma remain separate entries, and the supporting actor is left out.
    EXPECT_EQ(index.nameCount(), 9u);
}

TEST(NameIndex, OddNamesAreAllListed) {
    FilmCollection films;
    addFilm(films, "A",
            {{"   ", true}, {"X", true}, {"007", true}, {"?!", true}, {"Jr.", true},
             {"Ümit Ünal"_cp, true}, {"Ana Ça"_cp, true}});
    NameIndex index;
    buildActorIndex(index, std::nullopt, RoleFilter::allRoles, films);
    EXPECT_EQ(index.nameCount(), 7u);
    EXPECT_EQ(names(index, 23), Lines{"X"});
    EXPECT_EQ(names(index, 20), Lines{"Ümit Ünal"_cp});
    // The five are the blank name, "007", "?!", a lone "Jr." with no surname before it, and "Ana
    // Ça", because Ç is not treated as a letter.
    EXPECT_EQ(index.bucket(Z).size(), 5u);
    // The returned place is where the name ends up, which may be on another page than the one
    // passed in. Merging removes the old entry, so the count drops from 7 to 6.
    NameIndex::Place p = index.rename(Z, 0, "X");  // merges into the one-letter name
    EXPECT_EQ(p.letter, 23);
    EXPECT_EQ(index.nameCount(), 6u);
}

TEST(NameIndex, RoleFilterAndInitialLetter) {
    FilmCollection films;
    addFilm(films, "A", {{"Max Moor", true}, {"Mia Muth", false}, {"Kai Kern", false}});
    addFilm(films, "B", {{"Mia Muth", true}});
    struct Case {
        RoleFilter roles;
        std::optional<char> initial;
        std::vector<std::string> m;
        std::size_t total;
    } cases[] = {
        {RoleFilter::leadRoles, std::nullopt, {"Max Moor", "Mia Muth"}, 2},
        {RoleFilter::supportingRoles, std::nullopt, {"Mia Muth"}, 2},
        {RoleFilter::allRoles, std::nullopt, {"Max Moor", "Mia Muth"}, 3},
        {RoleFilter::allRoles, 'm', {"Max Moor", "Mia Muth"}, 2},
        {RoleFilter::allRoles, '3', {"Max Moor", "Mia Muth"}, 3},  // no letter: no restriction
    };
    // The initial is matched regardless of case: 'm' keeps the two M names and drops Kai Kern,
    // which lowers the total from 3 to 2.
    for (const Case& c : cases) {
        NameIndex index;
        buildActorIndex(index, c.initial, c.roles, films);
        EXPECT_EQ(names(index, M), c.m);
        EXPECT_EQ(index.nameCount(), c.total);
    }
    NameIndex supporting;
    // The filter looks at each casting and not at the person: Mia Muth has a lead role in "B" and
    // a supporting one in "A", so only "A" is listed here.
    buildActorIndex(supporting, std::nullopt, RoleFilter::supportingRoles, films);
    ASSERT_EQ(supporting.bucket(M).size(), 1u);
    EXPECT_EQ(titles(supporting.bucket(M)[0]), (std::vector<std::string>{"A"}));
}

TEST(NameIndex, AnActorTwiceInOneFilmCountsTwice) {
    FilmCollection films;
    addFilm(films, "Doppelt", {{"Eva Seitz", true}, {"Eva Seitz", true}});
    addFilm(films, "Einmal", {{"Eva Seitz", true}});
    NameIndex index;
    buildActorIndex(index, std::nullopt, RoleFilter::allRoles, films);
    ASSERT_EQ(index.bucket(S).size(), 1u);
    // filmCount() counts castings, not distinct films: two in "Doppelt" and one in "Einmal" make
    // 3.
    EXPECT_EQ(index.bucket(S)[0].filmCount(), 3u);
    EXPECT_EQ(titles(index.bucket(S)[0]), (std::vector<std::string>{"Doppelt", "Doppelt", "Einmal"}));
}

TEST(NameIndex, RenameMovesMergesAndKeepsOrder) {
    FilmCollection films;
    addFilm(films, "C", {{"Jon Schulz", true}});
    addFilm(films, "A", {{"John Schulz", true}, {"Jon Schulz", true}});
    addFilm(films, "B", {{"John Schulz", true}, {"Zeno Sand", true}});
    NameIndex index;
    buildActorIndex(index, std::nullopt, RoleFilter::allRoles, films);
    // "Sand" has the lower key (second letter a before c), so it precedes both Schulz entries.
    // Those share a key, and "John" sorts before "Jon".
    ASSERT_EQ(names(index, S), (std::vector<std::string>{"Zeno Sand", "John Schulz", "Jon Schulz"}));

    // Into an existing name: one entry, each film once, in title order.
    NameIndex::Place p = index.rename(S, 2, "John Schulz");
    EXPECT_EQ(p.letter, S);
    EXPECT_EQ(p.index, 1);
    EXPECT_EQ(names(index, S), (std::vector<std::string>{"Zeno Sand", "John Schulz"}));
    // John Schulz had A and B, Jon Schulz had A and C. The shared film A is kept once, so the
    // merged count is 3 and not 4.
    EXPECT_EQ(titles(index.bucket(S)[1]), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(index.bucket(S)[1].filmCount(), 3u);

    // To another page, at its sorted place.
    p = index.rename(S, 1, "John Berg");
    EXPECT_EQ(p.letter, B);
    EXPECT_EQ(p.index, 0);
    // The earlier move left Zeno Sand alone on the S page at index 0. The new name sorts ahead of
    // "John Berg", so it is inserted at the front and not appended.
    p = index.rename(S, 0, "anna berg");
    EXPECT_EQ(p.letter, B);
    EXPECT_EQ(p.index, 0);
    EXPECT_EQ(names(index, B), (std::vector<std::string>{"anna berg", "John Berg"}));
    // A rename has to recompute the stored key as well as the name, since the key determines page
    // and order.
    EXPECT_EQ(index.bucket(B)[0].key, surnameKey("anna berg"));
    EXPECT_TRUE(index.bucket(S).empty());
    // "9" is no letter, so the key becomes 701 and the entry moves to the Z page.
    p = index.rename(B, 0, "Anna 9");
    EXPECT_EQ(p.letter, Z);
}

TEST(NameIndex, CrewNamesAndProfessions) {
    FilmCollection films;
    addFilm(films, "A", {},
            {{"Kamera", "Kurt Kahn"}, {"kamera", "Lea Licht"}, {"Schnitt", "Kurt Kahn"},
             {"", "Olaf Ohne"}, {"Ton", "Kurt Kahn"}});
    addFilm(films, "B", {}, {{"Überwachung"_cp, "Ulf Ude"}, {"Kamera", "Kurt Kahn"}});
    NameIndex index;
    buildProfessionList(index, films);
    // Byte order: lower case after all capitals, umlauts last; no empty profession.
    EXPECT_EQ(index.professions, (std::vector<std::string>{"Kamera", "Schnitt", "Ton", "kamera",
                                                           "Überwachung"_cp}));

    NameIndex kamera;
    // The profession is compared exactly: "kamera" is a different one, so Lea Licht is not listed.
    buildCrewIndex(kamera, "Kamera", films);
    EXPECT_EQ(kamera.nameCount(), 1u);
    ASSERT_EQ(kamera.bucket(10).size(), 1u);
    EXPECT_EQ(titles(kamera.bucket(10)[0]), (std::vector<std::string>{"A", "B"}));

    NameIndex all;
    // An empty profession means no restriction, so Olaf Ohne, who has none, is included as well.
    buildCrewIndex(all, "", films);
    EXPECT_EQ(all.nameCount(), 4u);
    EXPECT_EQ(names(all, O), (std::vector<std::string>{"Olaf Ohne"}));
    // Three professions in one film: that film counted three times.
    ASSERT_EQ(all.bucket(10).size(), 1u);
    EXPECT_EQ(titles(all.bucket(10)[0]), (std::vector<std::string>{"A", "A", "A", "B"}));
}

TEST(NameIndex, RenameInSortedList) {
    std::vector<std::string> list{"Kamera", "Schnitt", "Ton"};
    // The result is the index of the new name after the change. "Schnitt" already exists, so the
    // two merge, and it slides from index 1 to 0 once "Kamera" is gone.
    EXPECT_EQ(renameInSortedList(list, "Kamera", "Schnitt"), 0);
    EXPECT_EQ(list, (std::vector<std::string>{"Schnitt", "Ton"}));
    EXPECT_EQ(renameInSortedList(list, "Ton", "Musik"), 0);
    EXPECT_EQ(list, (std::vector<std::string>{"Musik", "Schnitt"}));
    // An unknown old name and an empty new name both give -1 and leave the list untouched.
    EXPECT_EQ(renameInSortedList(list, "Licht", "X"), -1);
    EXPECT_EQ(renameInSortedList(list, "Musik", ""), -1);
    EXPECT_EQ(list, (std::vector<std::string>{"Musik", "Schnitt"}));
}

}  // namespace
}  // namespace spulora
