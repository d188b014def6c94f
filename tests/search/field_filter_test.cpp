/*
 * Runs selectFilms over a small FilmCollection and compares the titles it selects, in order, with
 * expected lists. The fixture fills the collection afresh before each test, and select() passes an
 * empty selection and turns the resulting film pointers into titles. One table covers keywords,
 * patterns and the case setting; the other tests look at entries already in the selection and at
 * which letters count as equal. Texts outside ASCII are given as single code page bytes, such as
 * 0x8E for Ä.
 */
#include "search/field_filter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

// Films in title order: A..E, each with distinct fields.
class FieldFilter : public ::testing::Test {
protected:
    void SetUp() override {
        add("Alien", 1979, 12, "USA", [](FilmRecord& f) {
            f.addActor("Sigourney Weaver", "Ripley", true);
            f.addCrewMember("Kamera", "Derek Vanlint");
            f.addCategory("Science-Fiction");
            f.addCategory("Horror");
        });
        add("ALIEN II", 1986, 3, "\x8Egypten", [](FilmRecord& f) {  // Ägypten
            f.addActor("Michael Biehn", "Hicks", false);
        });
        add("Das Boot", 0, 7, "Deutschland",
            [](FilmRecord& f) { f.addCrewMember("Musik", "Klaus Doldinger"); });
        add("Fargo", 1996, 0, "", [](FilmRecord& f) {
            f.addCategory("Krimi");
            f.addCategory("*Favorit*");
        });
        add("Heat", 1995, -2, "usa", [](FilmRecord& f) {
            f.setText(TextField::SoundType, "Stereo");
            f.addCategory("Gangsterkrimi");
            f.addFile("Horror.txt");  // files and pictures are no categories
            f.addPicture("Horror.jpg");
        });
    }

    template <class F>
    void add(std::string_view title, std::int16_t year, std::int16_t cassette,
             std::string_view country, F more) {
        FilmRecord f;
        f.setText(TextField::Title, title);
        f.year = year;
        f.cassetteNumber = cassette;
        f.setTextOrAbsent(TextField::Country, country);
        // The extra fields are set before the insertion, so the collection receives a finished
        // record.
        more(f);
        films.insertFilm(f);
    }

    std::vector<std::string> select(std::string_view keyword, std::string_view pattern,
                                    bool matchCase = false) {
        FilmSelection result;
        // The pattern comes before the keyword here but after it in select(); both are string
        // views, so swapping them would still compile.
        selectFilms(films, result, matchCase, pattern, keyword);
        std::vector<std::string> out;
        for (FilmRecord* f : result) out.emplace_back(f->title());
        return out;
    }

    FilmCollection films;
};

using Titles = std::vector<std::string>;

TEST_F(FieldFilter, KeywordsPatternsAndCase) {
    // For the cassette number, "-" finds Fargo with 0 and Heat with -2, but not the films with 12,
    // 3 and 7. "krimi" also finds "Gangsterkrimi" by its ending, until the case setting leaves
    // just Fargo's "Krimi". The category keyword is accepted both as "KATEGORIE" and as
    // "Kategorie".
    struct Case {
        const char* keyword;
        const char* pattern;
        bool matchCase;
        Titles found;
    } cases[] = {
        {"alle", "", false, {"ALIEN II", "Alien", "Das Boot", "Fargo", "Heat"}},
        {"FILMTITEL", "alien", false, {"ALIEN II", "Alien"}},
        {"FILMTITEL", "ALIEN", true, {"ALIEN II"}},
        {"Filmtitel", "", false, {}},
        {"LAND", "\x84gypten", false, {"ALIEN II"}},  // ä finds Ä
        {"LAND", "usa", true, {"Heat"}},
        {"LAND", "usa", false, {"Alien", "Heat"}},
        {"JAHR", "1980-1989", false, {"ALIEN II"}},
        {"JAHR", "1990-", false, {"Fargo", "Heat"}},
        {"JAHR", "-1959", false, {"Das Boot"}},  // 0: no year
        {"JAHR", "19x0", false, {}},
        {"JAHR", "1979", false, {"Alien"}},
        {"CASSETTENNUMMER", "-", false, {"Fargo", "Heat"}},
        {"REIHENFOLGE", "0", false, {"ALIEN II", "Alien", "Das Boot", "Fargo", "Heat"}},
        {"SCHAUSPIELER", "WEAVER", false, {"Alien"}},
        {"SCHAUSPIELER", "Ripley", false, {}},  // roles are not examined
        {"MITARBEITER", "dol", false, {"Das Boot"}},
        {"MITARBEITER", "Kamera", false, {}},  // nor professions
        {"TONART", "stereo", false, {"Heat"}},
        {"SPLP", "sp", false, {}},
        {"KATEGORIE", "krimi", false, {"Fargo", "Heat"}},
        {"KATEGORIE", "Krimi", true, {"Fargo"}},
        {"Kategorie", "horror", false, {"Alien"}},  // any category of the film
        {"KATEGORIE", "*favorit*", false, {"Fargo"}},
        {"KATEGORIE", "x", false, {}},
        {"TITEL", "Alien", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + c.pattern);
        EXPECT_EQ(select(c.keyword, c.pattern, c.matchCase), c.found);
    }
}

TEST_F(FieldFilter, AppendsReferencesToTheCollectionsFilms) {
    // The selection starts with a null entry, so size 2 with the match at index 1 shows that the
    // search appends and does not clear.
    FilmSelection result{nullptr};
    selectFilms(films, result, false, "Heat", "FILMTITEL");
    ASSERT_EQ(result.size(), 2u);
    // Heat sorts fifth, at index 4. Comparing addresses shows that the selection points at the
    // collection's own record.
    EXPECT_EQ(result[1], &films.at(4));
}

TEST_F(FieldFilter, UsesTheGermanUpperCasingOnly) {
    // é (0x82) and É (0x90) are not paired by the German upper-casing.
    FilmRecord f;
    f.setText(TextField::Title, "REN\x90");
    films.insertFilm(f);
    // The second search shows that the film is there to be found, so the empty first result comes
    // from the letter alone.
    EXPECT_TRUE(select("FILMTITEL", "ren\x82").empty());
    EXPECT_EQ(select("FILMTITEL", "ren\x90"), (Titles{"REN\x90"}));
}

}  // namespace
}  // namespace spulora
