/*
 * Checks the ordering, capacity, renumbering, renaming and totals of FilmCollection on small
 * hand-built collections, plus a few filled to the limit. Short-titled records are inserted, one
 * operation is run, and the collection is read back by index as a list of titles, cassette numbers
 * or positions to compare with the expected order. Several tests feed the same films to two
 * collections, one film by film and one as a batch, because both ways must give the same order.
 * Pointers returned by insertFilm are kept across sorts and removals to show that a stored film
 * stays the same object.
 */
#include "db/film_collection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

// Builds a record with just the fields these tests look at. Anything left at 0 counts as not
// given, so a film made from a title alone has no cassette, position or running time.
FilmRecord film(std::string_view title, std::int16_t cassette = 0, std::int16_t position = 0,
                std::int16_t runningTime = 0) {
    FilmRecord f;
    // An empty title is not set at all, so film("") gives a film whose title is absent, not one
    // with a present but empty title.
    if (!title.empty()) f.setText(TextField::Title, title);
    f.cassetteNumber = cassette;
    f.position = position;
    f.runningTime = runningTime;
    return f;
}

// Reads the titles in the collection's current order, so it shows the effect of a sort or
// insertion directly. A film without a title appears as an empty string.
std::vector<std::string> titles(const FilmCollection& c) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < c.size(); ++i) out.emplace_back(c.at(i).title());
    return out;
}

// Widens the 16-bit numbers to int so that they compare with plain lists of ints.
std::vector<int> cassettes(const FilmCollection& c) {
    std::vector<int> out;
    for (std::size_t i = 0; i < c.size(); ++i) out.push_back(c.at(i).cassetteNumber);
    return out;
}

// Films are told apart by their position field in these tests.
std::vector<int> marks(const FilmCollection& c) {
    std::vector<int> out;
    for (std::size_t i = 0; i < c.size(); ++i) out.push_back(c.at(i).position);
    return out;
}

// Titles compare as unsigned bytes: 'Z' (0x5A) comes before 'a' (0x61), and the umlaut byte 0x8E
// comes after both. Compared as signed chars, 0x8E would be negative and sort before "Al".
TEST(FilmCollection, TitleOrder) {
    struct Case {
        const char* what;
        std::vector<const char*> inserted;
        std::vector<std::string> expected;
    } cases[] = {
        {"no title first, then bytes: upper before lower case",
         {"Zorro", "alien", "Alien", ""},
         {"", "Alien", "Zorro", "alien"}},
        {"umlauts sort after z, prefixes first",
         {"\x8E"
          "rger",
          "Zug", "Al", "Alien"},
         {"Al", "Alien", "Zug",
          "\x8E"
          "rger"}},
    };
    for (const auto& c : cases) {
        FilmCollection one, many;
        std::vector<FilmRecord> batch;
        for (const char* t : c.inserted) {
            ASSERT_NE(one.insertFilm(film(t)), nullptr);
            batch.push_back(film(t));
        }
        ASSERT_TRUE(many.insertFilms(std::move(batch)));
        EXPECT_EQ(titles(one), c.expected) << c.what;
        EXPECT_EQ(titles(many), c.expected) << c.what << " (inserted at once)";
    }
}

// A film goes in front of those with an equal title, and a batch must end up as if its films had
// been inserted singly in batch order. The marks are insertion numbers: the untitled films come
// out as 4, 2, the "Alien" films as 5, 3, 1, and "Zorro" as 6.
TEST(FilmCollection, EqualTitlesNewestFirstAlsoWhenInsertedAtOnce) {
    FilmCollection one, many;
    for (FilmCollection* c : {&one, &many}) {
        c->insertFilm(film("Alien", 0, 1));
        c->insertFilm(film("", 0, 2));
    }
    std::vector<FilmRecord> batch = {film("Alien", 0, 3), film("", 0, 4), film("Alien", 0, 5),
                                     film("Zorro", 0, 6)};
    for (const auto& f : batch) one.insertFilm(f);
    many.insertFilms(std::vector<FilmRecord>(batch));
    EXPECT_EQ(marks(one), (std::vector<int>{4, 2, 5, 3, 1, 6}));
    EXPECT_EQ(marks(many), marks(one));
}

TEST(FilmCollection, InsertAfterCassetteSortWalksFromTheHead) {
    // Out of title order the new film goes before the first film that is not less than it.
    FilmCollection one, many;
    for (FilmCollection* c : {&one, &many}) {
        c->insertFilm(film("B", 2));
        c->insertFilm(film("A", 3));
        c->insertFilm(film("C", 1));
        c->sortByCassette();  // C B A
    }
    // Title order would place "Bb" between "B" and "C", but the list now starts with "C", which is
    // already not less than "Bb", so the new film lands at the very front. Its cassette number 9
    // plays no part.
    one.insertFilm(film("Bb", 9));
    many.insertFilms({film("Bb", 9)});
    EXPECT_EQ(titles(one), (std::vector<std::string>{"Bb", "C", "B", "A"}));  // C is not less
    EXPECT_EQ(titles(many), titles(one));
}

TEST(FilmCollection, StableSorts) {
    FilmCollection c;
    // Inserted in reverse so that the title order differs from the mark order.
    std::vector<FilmRecord> films = {film("E", 2, 0), film("D", 0, 0), film("C", 2, 1),
                                     film("B", 1, 5), film("A", 2, 0), film("A", -1, 3)};
    for (auto& f : films) c.insertFilm(f);
    // Title order, the later "A" first: A(-1,3) A(2,0) B C D E
    c.sortByCassette();
    // The sort goes by cassette, then by position. Three films share cassette 2: "A" and "E" at
    // position 0 keep their title order, while "C" at position 1 follows them although its title
    // comes before "E".
    EXPECT_EQ(titles(c), (std::vector<std::string>{"A", "D", "B", "A", "E", "C"}));
    EXPECT_EQ(cassettes(c), (std::vector<int>{-1, 0, 1, 2, 2, 2}));
    EXPECT_EQ(marks(c), (std::vector<int>{3, 0, 5, 0, 0, 1}));  // A(2,0) stays before E(2,0)
    // The film at index 0 has cassette -1. Renamed to "E" it ties with the "E" on cassette 2, and
    // since it stood ahead of that one before the sort, it has to stay ahead afterwards.
    c.at(0).setText(TextField::Title, "E");
    c.sortByTitle();
    EXPECT_EQ(titles(c), (std::vector<std::string>{"A", "B", "C", "D", "E", "E"}));
    EXPECT_EQ(cassettes(c),
              (std::vector<int>{2, 1, 2, 0, -1, 2}));  // the renamed E keeps its place
}

// Pointers from insertFilm must stay valid while other films are sorted, renumbered or removed.
// Storage that moved records when growing or erasing would break this, hence the 200 further
// insertions.
TEST(FilmCollection, StoredFilmsKeepTheirIdentity) {
    FilmCollection c;
    FilmRecord* alien = c.insertFilm(film("Alien", 3, 1));
    std::vector<FilmRecord*> others;
    for (int i = 0; i < 200; ++i)
        others.push_back(c.insertFilm(film(std::string(1, static_cast<char>('A' + i % 26)), 2, 1)));
    c.sortByCassette();
    c.renumberCassettes(1);
    c.removeFilm(others[10]);
    // Matching by address removes exactly two films. The single-letter titles repeat every 26
    // films, so matching by title would take more.
    c.removeFilmsIf([&](const FilmRecord& f) { return &f == others[20] || &f == others[30]; });
    c.insertCassetteNumber(1);
    EXPECT_TRUE(c.contains(alien));
    EXPECT_EQ(alien->title(), "Alien");
    EXPECT_EQ(alien->cassetteNumber, 3);  // 3 -> 2 by renumbering, -> 3 by inserting 1
    EXPECT_EQ(c.findFilmByTitle("Alien"), alien);
    // The other films go from cassette 2 to 1 and back to 2, so "Alien" is the one film left at
    // cassette 3, position 1.
    EXPECT_EQ(c.findFilmAt(3, 1), alien);
    EXPECT_FALSE(c.contains(others[10]));
    // 201 films were inserted; one was removed by pointer and two by predicate.
    EXPECT_EQ(c.size(), 198u);
    EXPECT_EQ(c.count(), 198);

    // Has the same title as a stored film, so this fails if removal goes by title instead of by
    // identity.
    FilmRecord stranger = film("Alien");
    c.removeFilm(&stranger);  // not in the collection: nothing happens
    c.removeFilm(nullptr);
    EXPECT_EQ(c.size(), 198u);

    FilmRecord original = film("Copy me");
    FilmRecord* stored = c.insertFilm(original);
    original.setText(TextField::Title, "Changed");
    EXPECT_EQ(stored->title(), "Copy me");  // the collection keeps a deep copy
}

TEST(FilmCollection, FindFirstInCollectionOrder) {
    FilmCollection c;
    // Inserted first but second in title order. Both films claim cassette 4, position 2, and the
    // lookup must return the earlier one in the collection, not the older one.
    FilmRecord* second = c.insertFilm(film("B", 4, 2));
    FilmRecord* first = c.insertFilm(film("A", 4, 2));
    c.insertFilm(film(""));
    EXPECT_EQ(c.findFilmAt(4, 2), first);
    EXPECT_TRUE(c.isPositionTaken(4, 2));
    EXPECT_FALSE(c.isPositionTaken(4, 3));
    EXPECT_EQ(c.findFilmByTitle("B"), second);
    EXPECT_EQ(c.findFilmByTitle("b"), nullptr);  // case-sensitive
    EXPECT_TRUE(c.hasTitle(""));                 // absent equals empty
    // The untitled film sits at cassette 0, position 0; a lookup does not treat zeros as "no
    // match".
    EXPECT_NE(c.findFilmAt(0, 0), nullptr);
}

TEST(FilmCollection, CassetteNumbers) {
    using Op = void (*)(FilmCollection&);
    // Renumbering closes gaps: distinct numbers from the start value upwards become consecutive,
    // equal numbers stay equal and 0 is left alone, so 3, 3, 7, 0, 9 gives 1, 1, 2, 0, 3.
    // Inserting a number shifts it and all higher ones up by one. Deleting one removes its films
    // and moves higher numbers down, so 1, 2, 2, 3 becomes 1, 2.
    struct Case {
        const char* what;
        std::vector<int> before;
        Op op;
        std::vector<int> after;  // in title order (titles are the mark digits)
    } cases[] = {
        {"renumber from 1",
         {3, 3, 7, 0, 9},
         [](FilmCollection& c) { c.renumberCassettes(1); },
         {1, 1, 2, 0, 3}},
        {"renumber from 0 counts from 1",
         {5, 6},
         [](FilmCollection& c) { c.renumberCassettes(0); },
         {1, 2}},
        {"renumber from 10 keeps films below",
         {2, 12, 12, 15, 0},
         [](FilmCollection& c) { c.renumberCassettes(10); },
         {2, 10, 10, 11, 0}},
        {"renumber keeps consecutive numbers",
         {1, 2, 2, 3},
         [](FilmCollection& c) { c.renumberCassettes(1); },
         {1, 2, 2, 3}},
        {"insert 0 changes nothing",
         {1, 2, 3},
         [](FilmCollection& c) { c.insertCassetteNumber(0); },
         {1, 2, 3}},
        {"insert 2", {1, 2, 3}, [](FilmCollection& c) { c.insertCassetteNumber(2); }, {1, 3, 4}},
        {"insert -1 changes nothing",
         {-2, 1},
         [](FilmCollection& c) { c.insertCassetteNumber(-1); },
         {-2, 1}},
        {"delete 2", {1, 2, 2, 3}, [](FilmCollection& c) { c.deleteCassetteNumber(2); }, {1, 2}},
        {"delete 0 changes nothing",
         {0, 1},
         [](FilmCollection& c) { c.deleteCassetteNumber(0); },
         {0, 1}},
    };
    for (const auto& c : cases) {
        FilmCollection films;
        // Titles run "a", "b", "c" and so on, which makes title order the same as the order of the
        // list in the case.
        for (std::size_t i = 0; i < c.before.size(); ++i)
            films.insertFilm(film(std::string(1, static_cast<char>('a' + i)),
                                  static_cast<std::int16_t>(c.before[i])));
        c.op(films);
        EXPECT_EQ(cassettes(films), c.after) << c.what;
        EXPECT_EQ(films.count(), c.after.size()) << c.what;
        // Comparing cassette numbers alone would miss two films with the same number that had
        // changed places.
        std::vector<std::string> t = titles(films);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << c.what << ": title order afterwards";
    }
}

TEST(FilmCollection, RenameInAll) {
    FilmCollection c;
    FilmRecord a = film("A");
    a.addActor("Anna Adam", "", false);
    a.addActor("Bert Berg", "", false);
    a.addCrewMember("Kamera", "Anna Adam");
    FilmRecord b = film("B");
    b.addActor("Anna Adam", "Zeugin", true);
    b.addCrewMember("Musik", "Paul Kern");
    FilmRecord* sa = c.insertFilm(a);
    FilmRecord* sb = c.insertFilm(b);

    // An empty old name or an empty new name makes a renaming do nothing; both films must still
    // equal the records they were copied from.
    c.renameActorInAll("", "X");
    c.renameActorInAll("Anna Adam", "");
    c.renameCrewNameInAll("", "X");
    c.renameProfessionInAll("Kamera", "");
    EXPECT_EQ(*sa, a);
    EXPECT_EQ(*sb, b);

    // A name handed out by a film, which the renaming itself changes.
    c.renameActorInAll(sa->actor(0).name, "Zoe Zander");
    // Actors are kept in name order, so the renamed entry moves from index 0 to index 1 behind
    // "Bert Berg".
    EXPECT_EQ(sa->actor(0).name, "Bert Berg");
    EXPECT_EQ(sa->actor(1).name, "Zoe Zander");
    // The second film must be renamed too, although the old name was passed from an entry of the
    // first film that has changed by then.
    EXPECT_EQ(sb->actor(0).name, "Zoe Zander");
    EXPECT_EQ(sb->actor(0).role, "Zeugin");
    EXPECT_EQ(sa->actorCount(), 2u);
    // Renaming the actor left the crew entry of the same name alone, so "Anna Adam" is still found
    // here.
    c.renameCrewNameInAll("Anna Adam", "Eva Roth");
    EXPECT_EQ(sa->crewMember(0).name, "Eva Roth");
    c.renameProfessionInAll("Musik", "Ton");
    EXPECT_EQ(sb->crewMember(0).profession, "Ton");
    EXPECT_EQ(sb->crewMember(0).name, "Paul Kern");
}

TEST(FilmCollection, Counts) {
    // The average divides by all films, including those with running time 0: 100 / 3 gives 33. The
    // cassette count takes distinct numbers other than 0, so 0, 4, 4, 7 gives 2. Three times 32767
    // makes 98301, which needs a total wider than 16 bits.
    struct Case {
        std::vector<int> runningTimes;
        std::vector<int> cassetteNumbers;
        int total;
        int average;
        int cassetteCount;
    } cases[] = {
        {{90, 91}, {1, 1}, 181, 90, 1},
        {{100, 0, 0}, {0, 4, 4}, 100, 33, 1},
        {{10, 20, 30, 40}, {0, 4, 4, 7}, 100, 25, 2},
        {{-91, 0}, {-3, 3}, -91, -45, 2},  // truncated towards zero
        {{32767, 32767, 32767}, {1, 2, 3}, 98301, 32767, 3},
    };
    for (const auto& c : cases) {
        FilmCollection films;
        for (std::size_t i = 0; i < c.runningTimes.size(); ++i)
            films.insertFilm(film("x", static_cast<std::int16_t>(c.cassetteNumbers[i]), 0,
                                  static_cast<std::int16_t>(c.runningTimes[i])));
        EXPECT_EQ(films.totalRunningTime(), c.total);
        EXPECT_EQ(films.averageRunningTime(), c.average);
        EXPECT_EQ(films.cassetteCount(), c.cassetteCount);
    }
}

// The values of the information summary.
TEST(FilmCollection, SummaryCountsSumsAveragesAndDistinctCassettes) {
    struct Film {
        std::int16_t cassette;
        std::int16_t minutes;
    };
    struct Case {
        const char* name;
        std::vector<Film> films;
        std::uint32_t count;
        std::int32_t total;
        std::int32_t average;
        std::uint32_t cassettes;
    } cases[] = {
        {"empty collection", {}, 0, 0, 0, 0},
        // A film without running time counts with 0 minutes: 185 / 3 = 61.
        {"90, 95 and none", {{1, 90}, {1, 95}, {2, 0}}, 3, 185, 61, 2},
        {"cassette 0 is none", {{0, 10}, {0, 20}}, 2, 30, 15, 0},
        {"negative cassette numbers are cassettes", {{-1, 1}, {-1, 1}, {32767, 1}}, 3, 3, 1, 2},
        {"average truncates toward zero", {{1, -7}, {1, 0}}, 2, -7, -3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilmCollection films;
        for (const Film& f : c.films) films.insertFilm(film("x", f.cassette, 0, f.minutes));
        EXPECT_EQ(films.count(), c.count);
        EXPECT_EQ(films.totalRunningTime(), c.total);
        // With no films the average has to be 0, so the division by the number of films must not
        // take place.
        EXPECT_EQ(films.averageRunningTime(), c.average);
        EXPECT_EQ(films.cassetteCount(), c.cassettes);
    }
}

// The largest collection with the longest running times stays within 32 bits.
TEST(FilmCollection, FullCollectionOfLongestFilmsDoesNotOverflow) {
    std::vector<FilmRecord> all;
    // The cast wraps i from 32768 upwards to negative numbers, so all 65535 cassette numbers
    // differ. One of them is 0, which is not counted as a cassette; that leaves 65534.
    for (int i = 0; i < 65535; ++i) all.push_back(film("", static_cast<std::int16_t>(i), 0, 32767));
    FilmCollection films;
    ASSERT_TRUE(films.insertFilms(std::move(all)));
    // The sum is 2147385345, just under the 32-bit signed limit of 2147483647.
    EXPECT_EQ(films.totalRunningTime(), 65535 * 32767);
    EXPECT_EQ(films.averageRunningTime(), 32767);
    EXPECT_EQ(films.cassetteCount(), 65534u);
}

TEST(FilmCollection, ClearAndIsEmpty) {
    FilmCollection c;
    EXPECT_TRUE(c.isEmpty());
    c.insertFilm(film("A"));
    // Clearing is tried on a collection last sorted by cassette; films inserted afterwards must
    // come out in title order again.
    c.sortByCassette();
    EXPECT_FALSE(c.isEmpty());
    c.clear();
    EXPECT_TRUE(c.isEmpty());
    EXPECT_EQ(c.count(), 0);
    c.insertFilm(film("B"));
    c.insertFilm(film("A"));
    EXPECT_EQ(titles(c), (std::vector<std::string>{"A", "B"}));
}

TEST(FilmCollection, HoldsAtMost65535Films) {
    FilmCollection c;
    std::vector<FilmRecord> many(FilmCollection::kMaxFilms - 1);
    ASSERT_TRUE(c.insertFilms(std::move(many)));
    // One place is still free, but a batch goes in whole or not at all, so the size must not
    // change.
    EXPECT_FALSE(c.insertFilms({film("A"), film("B")}));  // would not fit: nothing taken
    EXPECT_EQ(c.size(), FilmCollection::kMaxFilms - 1);
    EXPECT_NE(c.insertFilm(film("Last")), nullptr);
    EXPECT_TRUE(c.isFull());
    EXPECT_EQ(c.count(), 65535);
    EXPECT_EQ(c.insertFilm(film("One too many")), nullptr);
    EXPECT_EQ(c.size(), FilmCollection::kMaxFilms);
    EXPECT_FALSE(c.hasTitle("One too many"));
    // Removing a film from a full collection frees its place for the next insertion.
    c.removeFilm(c.findFilmByTitle("Last"));
    EXPECT_NE(c.insertFilm(film("Fits again")), nullptr);
}

}  // namespace
}  // namespace spulora
