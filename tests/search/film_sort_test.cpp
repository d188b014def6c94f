/*
 * Checks the order that sortFilms gives a selection, and compareFilms for single keys. The fixture
 * keeps the records in a vector and sorts a selection of pointers to them; order() writes each
 * film as title and year, so that films with the same title can be told apart. The expected lists
 * rest on three rules: the second key decides ties of the first, remaining ties keep their earlier
 * order, and texts compare byte by byte, with absent ones first.
 */
#include "search/film_sort.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

struct Film {
    const char* title;  // nullptr: absent
    std::int16_t year;
    std::int16_t cassette;
    const char* country;
};

class FilmSort : public ::testing::Test {
protected:
    void make(std::initializer_list<Film> list) {
        for (const auto& f : list) {
            FilmRecord r;
            if (f.title) r.setText(TextField::Title, f.title);
            r.year = f.year;
            r.cassetteNumber = f.cassette;
            if (f.country) r.setText(TextField::Country, f.country);
            films.push_back(r);
        }
        // Pointers are taken only after the vector is complete, since a push_back may move the
        // records. A second call of make() in one test would break this and list the first films
        // twice.
        for (auto& f : films) selection.push_back(&f);
    }
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const FilmRecord* f : selection)
            out.push_back(std::string(f->title()) + "/" + std::to_string(f->year));
        return out;
    }

    std::vector<FilmRecord> films;
    FilmSelection selection;
};

using Order = std::vector<std::string>;

TEST_F(FilmSort, TwoKeysAndStability) {
    make({{"Zorro", 1975, 2, "USA"},
          {"alien", 1979, 1, "GB"},
          {"Alien", 1979, -1, nullptr},
          {nullptr, 1990, 5, "\x8Egypten"},
          {"\x8E"
           "rger",
           1975, 3, "D"},  // Ärger: after z in code page 850
          {"Alien", 1975, 1, "USA"}});
    struct Case {
        SortKey first;
        SortKey second;
        Order expected;
    } cases[] = {
        {SortKey::byTitle,
         SortKey::byTitle,
         {"/1990", "Alien/1979", "Alien/1975", "Zorro/1975", "alien/1979", "\x8Erger/1975"}},
        {SortKey::byYear,
         SortKey::byTitle,
         {"Alien/1975", "Zorro/1975", "\x8Erger/1975", "Alien/1979", "alien/1979", "/1990"}},
        {SortKey::byTitle,
         SortKey::byYear,
         {"/1990", "Alien/1975", "Alien/1979", "Zorro/1975", "alien/1979", "\x8Erger/1975"}},
        {SortKey::byCassetteNumber,
         SortKey::byCassetteNumber,
         {"Alien/1979", "Alien/1975", "alien/1979", "Zorro/1975", "\x8Erger/1975", "/1990"}},
        // absent country first, then byte order (Ä, 0x8E, after the letters)
        {SortKey::byCountry,
         SortKey::byTitle,
         {"Alien/1979", "\x8Erger/1975", "alien/1979", "Alien/1975", "Zorro/1975", "/1990"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
        // Every case starts from the same order, so ties show what the sort kept.
        selection.clear();
        for (auto& f : films) selection.push_back(&f);
        // Resets to title order. By cassette number, alien/1979 and Alien/1975 both have 1 and
        // keep this order, so Alien/1975 comes first.
        sortFilms(selection, SortKey::byTitle, SortKey::byTitle);
        sortFilms(selection, c.first, c.second);
        EXPECT_EQ(order(), c.expected);
    }
}

TEST_F(FilmSort, TitleOrderComesBackAfterAnotherSort) {
    make({{"C", 2000, 0, nullptr},
          {"A", 1990, 0, nullptr},
          {"B", 2000, 0, nullptr},
          {"A", 1980, 0, nullptr}});
    sortFilms(selection, SortKey::byTitle, SortKey::byTitle);
    Order byTitle = order();
    // A/1990 was added before A/1980, and with the title as both keys nothing else separates them.
    EXPECT_EQ(byTitle, (Order{"A/1990", "A/1980", "B/2000", "C/2000"}));
    sortFilms(selection, SortKey::byYear, SortKey::byTitle);
    // B and C tie at 2000 and are ordered by title; the two A films now follow their years.
    EXPECT_EQ(order(), (Order{"A/1980", "A/1990", "B/2000", "C/2000"}));
    sortFilms(selection, SortKey::bySoundType, SortKey::byRunningTime);  // all equal: no change
    EXPECT_EQ(order(), (Order{"A/1980", "A/1990", "B/2000", "C/2000"}));
}

TEST(FilmSortCompare, EveryKeyReadsItsField) {
    // The first film keeps its default values, and the second is greater in four number fields and
    // five text fields, one for each of the nine keys.
    FilmRecord a, b;
    b.cassetteNumber = 1;
    b.position = 1;
    b.year = 1;
    b.runningTime = 1;
    for (TextField f : {TextField::Title, TextField::SoundType, TextField::PictureFormat,
                        TextField::RecordingMode, TextField::Country})
        b.setText(f, "x");
    a.setText(TextField::Producer, "z");  // not a sort key
    for (int k = 1; k <= 9; ++k) {
        EXPECT_LT(compareFilms(a, b, static_cast<SortKey>(k)), 0) << k;
        EXPECT_GT(compareFilms(b, a, static_cast<SortKey>(k)), 0) << k;
    }
    // Zero is no key, so even these different films compare as equal.
    EXPECT_EQ(compareFilms(a, b, static_cast<SortKey>(0)), 0);
}

}  // namespace
}  // namespace spulora
