#include "db/cassette_space.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/codepage850.hpp"

namespace spulora {
namespace {

struct Film {
    std::int16_t cassette;
    std::int16_t position;
    std::int16_t minutes;
    const char* mode = nullptr;  // none: no recording mode
};

void add(FilmCollection& films, std::initializer_list<Film> list) {
    for (const Film& f : list) {
        FilmRecord film;
        film.setText(TextField::Title, "Film " + std::to_string(films.size()));
        film.cassetteNumber = f.cassette;
        film.position = f.position;
        film.runningTime = f.minutes;
        if (f.mode != nullptr) film.setText(TextField::RecordingMode, f.mode);
        films.insertFilm(film);
    }
}

CassetteSpace space(std::int16_t cassette, int films, int unknown, int sp, int lp,
                    std::int16_t lastPosition) {
    return {cassette, films, unknown, sp, lp, lastPosition};
}

TEST(CassetteSpace, OnlyLpHalvesTheTapeAFilmTakes) {
    struct Case {
        const char* mode;
        bool longPlay;
    } cases[] = {{"lp", true}, {"LP", true},  {" lp ", true}, {"Lp", true},   {"sp", false},
                 {"", false},  {"ep", false}, {"lpx", false}, {"l p", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode ? c.mode : "(none)");
        EXPECT_EQ(isLongPlay(c.mode ? c.mode : ""), c.longPlay);
        FilmCollection films;
        add(films, {{1, 1, 90, c.mode}});
        ASSERT_EQ(cassetteSpaces(films).size(), 1u);
        EXPECT_EQ(cassetteSpaces(films)[0].usedMinutes(), c.longPlay ? 45 : 90);
    }
}

TEST(CassetteSpace, EachCassetteInOnePass) {
    FilmCollection films;
    add(films, {
                   {3, 1, 100},        // cassette 3: 100 at sp,
                   {3, 2, 91, "lp"},   // two lp films of 91 minutes take 91 together,
                   {3, 4, 91, "lp"},   // not 46 + 46
                   {3, 3, 0},          // no running time: takes nothing, counted
                   {0, 0, 120},        // no cassette: left out
                   {0, 7, 0},          //
                   {-2, 5, 30, "lp"},  // a negative number from a file is a cassette too
                   {7, 0, 95},         // one film of 95 minutes: 145 left
                   {9, 1, 200},        // over-full: 260 of 240
                   {9, 2, 60},         //
                   {9, 3, -5},         // a negative time from a file counts as unknown
                   {12, 2, 91, "lp"},  // a single lp film of 91 takes 46 (rounded up)
               });
    const std::vector<CassetteSpace> spaces = cassetteSpaces(films);
    EXPECT_EQ(spaces, (std::vector<CassetteSpace>{
                          space(-2, 1, 0, 0, 30, 5),
                          space(3, 4, 1, 100, 182, 4),
                          space(7, 1, 0, 95, 0, 0),
                          space(9, 3, 1, 260, 0, 3),
                          space(12, 1, 0, 0, 91, 2),
                      }));
    struct Expected {
        int used;
        int free;
    } expected[] = {{15, 225}, {191, 49}, {95, 145}, {260, -20}, {46, 194}};
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        EXPECT_EQ(spaces[i].usedMinutes(), expected[i].used) << spaces[i].cassette;
        EXPECT_EQ(spaces[i].freeMinutes(kDefaultTapeLength), expected[i].free)
            << spaces[i].cassette;
    }
    EXPECT_EQ(spaces[3].freeMinutes(300), 40);  // the tape length decides what is free
    EXPECT_TRUE(cassetteSpaces(FilmCollection{}).empty());
}

TEST(CassetteSpace, SummaryLinesShowUsedFreeOverFullAndUnknown) {
    struct Case {
        CassetteSpace space;
        const char* line;  // UTF-8
    } cases[] = {
        {space(7, 1, 0, 95, 0, 1), "Kassette 7: 95 min belegt, 145 min frei"},
        {space(3, 4, 1, 100, 182, 4),
         "Kassette 3: 191 min belegt, 49 min frei, 1 Film ohne Laufzeit"},
        {space(9, 5, 2, 260, 0, 5),
         "Kassette 9: 260 min belegt, -20 min frei (überbelegt), 2 Filme ohne Laufzeit"},
        {space(4, 2, 2, 0, 0, 2), "Kassette 4: 0 min belegt, 240 min frei, 2 Filme ohne Laufzeit"},
        {space(5, 1, 0, 240, 0, 1), "Kassette 5: 240 min belegt, 0 min frei"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spaceSummary(c.space, kDefaultTapeLength), cp850::fromUtf8(c.line).value());
    }
}

TEST(CassetteSpace, ARecordingFitsWhereItsTapeIsLeftBestFitFirst) {
    const std::vector<CassetteSpace> spaces = {
        space(1, 1, 0, 130, 0, 1),  // 110 free
        space(2, 1, 0, 200, 0, 1),  // 40 free
        space(4, 1, 0, 125, 0, 1),  // 115 free
        space(5, 1, 0, 0, 259, 1),  // 130 used (129.5), 110 free
        space(6, 2, 2, 0, 0, 2),    // nothing known: 240 free
        space(8, 1, 0, 130, 0, 1),  // 110 free, as cassette 1
    };
    auto numbers = [](const std::vector<CassetteFit>& fits) {
        std::vector<std::pair<int, int>> out;
        for (const CassetteFit& f : fits) out.emplace_back(f.space.cassette, f.leftOver);
        return out;
    };
    using Fits = std::vector<std::pair<int, int>>;
    // 110 minutes at sp: exactly full first, equal fits by number.
    EXPECT_EQ(numbers(cassettesWithRoom(spaces, 110, false, 240)),
              (Fits{{1, 0}, {5, 0}, {8, 0}, {4, 5}, {6, 130}}));
    // 219 minutes in lp take 110 on their own; on cassette 5 the halves meet: (259 + 219) / 2
    // = 239, one minute left.
    EXPECT_EQ(numbers(cassettesWithRoom(spaces, 219, true, 240)),
              (Fits{{1, 0}, {8, 0}, {5, 1}, {4, 5}, {6, 130}}));
    EXPECT_EQ(numbers(cassettesWithRoom(spaces, 241, false, 240)), Fits{});
    EXPECT_EQ(numbers(cassettesWithRoom(spaces, 0, false, 240)).size(), 6u);
}

TEST(CassetteSpace, ANewCassetteTakesTheNumberAfterTheHighest) {
    struct Case {
        std::vector<CassetteSpace> spaces;
        int expected;
    } cases[] = {
        {{}, 1},
        {{space(-3, 1, 0, 0, 0, 0)}, 1},
        {{space(-3, 1, 0, 0, 0, 0), space(5, 1, 0, 0, 0, 0)}, 6},
        {{space(32767, 1, 0, 0, 0, 0)}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(firstUnusedCassette(c.spaces), c.expected);
}

TEST(CassetteSpace, ANewFilmGoesAfterTheLastOrIntoTheFirstGap) {
    FilmCollection films;
    add(films, {{1, 3, 0}, {1, 1, 0}, {2, 0, 0}, {3, 100, 0}, {3, 1, 0}, {3, 2, 0}, {3, 4, 0}});
    for (std::int16_t p = 1; p <= 100; ++p) {
        FilmRecord film;
        film.cassetteNumber = 4;
        film.position = p;
        films.insertFilm(film);
    }
    const std::vector<CassetteSpace> spaces = cassetteSpaces(films);
    ASSERT_EQ(spaces.size(), 4u);
    EXPECT_EQ(nextFreePosition(films, spaces[0]), 4);  // after the last, gaps stay
    EXPECT_EQ(nextFreePosition(films, spaces[1]), 1);  // films without position
    EXPECT_EQ(nextFreePosition(films, spaces[2]), 3);  // 100 is the last the form takes
    EXPECT_EQ(nextFreePosition(films, spaces[3]), 0);  // every position taken
}

}  // namespace
}  // namespace spulora
