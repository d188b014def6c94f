/*
 * Exercises the film search from single criteria up to the printable description of a whole query.
 * The tests fill a SearchCriteria, then either ask matches about one film or run searchFilms,
 * which writes the films that fit to a result collection and leaves hit lists, one per criterion,
 * in the criteria object. Those lists point into the searched collection, so source has to stay
 * alive and unchanged while they are read. Expected titles are given in title order, since that is
 * how the collections hold their films.
 */
#include "search/search_criteria.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

// Leaves everything but the title at the record's defaults, so that a test sets just the fields it
// is about.
FilmRecord titled(std::string_view title) {
    FilmRecord f;
    f.setTextOrAbsent(TextField::Title, title);
    return f;
}

// Keeps the collection's order, so comparing two of these lists checks the sorting as well as the
// content.
std::vector<std::string> titles(const FilmCollection& films) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < films.size(); ++i) out.emplace_back(films.at(i).title());
    return out;
}

// Reads through the pointers of the hit list, which is only valid while the searched collection
// still holds those films.
std::vector<std::string> titles(const HitList& hits) {
    std::vector<std::string> out;
    for (const FilmRecord* f : hits) out.emplace_back(f->title());
    return out;
}

using Titles = std::vector<std::string>;

TEST(SearchCriteria, EmptyOnlyWithoutAnyCriterion) {
    SearchCriteria c = createCriteria();
    EXPECT_TRUE(c.isEmpty());
    // This is no usable number, yet it makes the criteria non-empty: isEmpty looks at whether
    // something was entered, not at whether it restricts the search.
    c.yearText = "abc";
    EXPECT_FALSE(c.isEmpty());
    c.yearText.clear();
    // A crew entry whose profession is empty still counts as a criterion because it has a name.
    c.addCrewMember("", "Berg");
    EXPECT_FALSE(c.isEmpty());
}

TEST(SearchCriteria, NumberTextsRestrictTheirField) {
    FilmCollection source;
    const std::int16_t numbers[] = {0, -3, 5, 10, 11};
    for (std::int16_t n : numbers) {
        // The number is part of the title, so the result shows which numbers were found. Titles
        // sort as text: K-3, K0, K10, K11, K5, with the minus sign before the digits and 10 before
        // 5.
        FilmRecord f = titled("K" + std::to_string(n));
        // The same number goes into four fields, so one table of expectations serves them all.
        f.cassetteNumber = n;
        f.position = n;
        f.year = n;
        f.runningTime = n;
        source.insertFilm(f);
    }
    // A missing upper bound leaves the range open, so "10-" finds 10 and 11. A missing lower bound
    // lets negative numbers in, so "-10" finds -3 as well. A lone "-" finds -3 and 0 but not 5,
    // and the reversed range "5-3" finds nothing. "1--5" behaves like 1 to 5, where 5 is the only
    // number of the source.
    struct Case {
        const char* text;
        Titles found;
    } cases[] = {
        {"10-", {"K10", "K11"}},
        {"-10", {"K-3", "K0", "K10", "K5"}},
        {"-", {"K-3", "K0"}},
        {"5-3", {}},
        {"1--5", {"K5"}},
        {"5", {"K5"}},
        {"abc", {"K-3", "K0", "K10", "K11", "K5"}},  // invalid: no restriction
    };
    // Pointers to members let the loop below put the same text into one field after the other.
    String255 SearchCriteria::*texts[] = {&SearchCriteria::cassetteNumberText,
                                          &SearchCriteria::positionText, &SearchCriteria::yearText,
                                          &SearchCriteria::runningTimeText};
    for (auto text : texts) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            // Built anew for each pass; a text left over from the previous field would restrict
            // the search a second time.
            SearchCriteria criteria;
            criteria.*text = c.text;
            FilmCollection result;
            searchFilms(result, source, criteria);
            EXPECT_EQ(titles(result), c.found);
        }
    }
}

// An invalid number text has two effects that must not be mixed up: it does not restrict the
// result, so film A is found, but its own hit list exists and stays empty.
TEST(SearchCriteria, InvalidNumberTextRecordsNoHits) {
    FilmCollection source;
    source.insertFilm(titled("A"));
    SearchCriteria criteria;
    criteria.yearText = "19x0";
    FilmCollection result;
    searchFilms(result, source, criteria);
    EXPECT_EQ(result.size(), 1u);
    // Fatal if it fails, because the next line reads element 0.
    ASSERT_EQ(criteria.hitLists(CriterionKind::year).size(), 1u);
    EXPECT_TRUE(criteria.hitLists(CriterionKind::year)[0]->empty());
}

TEST(SearchCriteria, TextCriteriaAreCaseInsensitiveSubstrings) {
    // Bytes from 0x80 up are code page 850 letters, whose upper and lower case must match too. The
    // pattern is not trimmed: "Ringe " with its space is not found at the end of "Der Herr der
    // Ringe". "Schr\x99" and "der" are separate literals because d and e are hex digits and would
    // be read as part of the escape.
    struct Case {
        TextField field;
        const char* pattern;
        const char* value;
        bool found;
    } cases[] = {
        {TextField::Title, "ring", "Der Herr der Ringe", true},
        {TextField::Title, "ring", "", false},
        {TextField::Title, "Ringe ", "Der Herr der Ringe", false},
        {TextField::Country, "\x84gypten", "\x8EGYPTEN", true},   // ä finds Ä
        {TextField::Director, "REN\x82", "Ren\x90 Clair", true},  // é finds É
        {TextField::Producer, "\x94",
         "Schr\x99"
         "der",
         true},  // ö finds Ö
        {TextField::SoundType, "stereo", "Dolby Stereo", true},
        {TextField::PictureFormat, "16:9", "4:3", false},
        {TextField::RecordingMode, "LP", "lp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        SearchCriteria criteria;
        criteria.setText(c.field, c.pattern);
        FilmRecord film;
        // Pattern and value use the same field, so a row also shows that setText and matches agree
        // on which field is meant.
        film.setTextOrAbsent(c.field, c.value);
        EXPECT_EQ(criteria.matches(film, 1), c.found);
    }
}

// The entries of a list are combined with "and". Film both has Meier in a supporting part and
// Schulz as lead; film one has only Meier, as lead. Asking for Meier and Schulz therefore fits
// both alone, while asking for Meier as lead fits one alone.
TEST(SearchCriteria, EveryListElementMustBeFound) {
    FilmRecord both = titled("both");
    both.addActor("Hans Meier", "Wirt", false);
    both.addActor("Eva Schulz", "", true);
    both.addCrewMember("Kamera", "Anna Berg");
    both.addCategory("Krimi");
    both.addCategory("Drama");
    FilmRecord one = titled("one");
    one.addActor("Hans Meier", "", true);

    struct Case {
        const char* name;
        // The flag asks for a lead part. False accepts either kind: "schulz" with false still
        // finds Eva Schulz, who is a lead.
        std::vector<std::pair<const char*, bool>> actors;
        std::vector<const char*> crew;
        std::vector<const char*> categories;
        bool matchesBoth;
        bool matchesOne;
    } cases[] = {
        {"two actors", {{"meier", false}, {"schulz", false}}, {}, {}, true, false},
        {"lead only, supporting there", {{"Meier", true}}, {}, {}, false, true},
        {"lead only, lead there", {{"Schulz", true}}, {}, {}, true, false},
        {"crew by name, any profession", {}, {"Berg"}, {}, true, false},
        {"profession is no name", {}, {"Kamera"}, {}, false, false},
        {"categories", {}, {}, {"dram", "KRIMI"}, true, false},
        {"missing category", {}, {}, {"Drama", "Western"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchCriteria criteria;
        for (auto [name, lead] : c.actors) criteria.addActor(name, "", lead);
        // The empty first argument leaves the profession open, so "Berg" is found whatever her
        // work is. "Kamera" given as a name fails, although it is the profession of that same
        // entry.
        for (auto name : c.crew) criteria.addCrewMember("", name);
        for (auto category : c.categories) criteria.addCategory(category);
        EXPECT_EQ(criteria.matches(both, 2), c.matchesBoth);
        EXPECT_EQ(criteria.matches(one, 2), c.matchesOne);
    }
}

// A hit list shows what its criterion finds by itself, not what is left after the others. The
// letter a is in five titles, all but Se7en; the years 1990 to 1999 hold Fargo, Heat, Se7en and
// Titanic. The result is what both lists share: Fargo, Heat and Titanic.
TEST(SearchCriteria, HitListsHoldEverySingleCriterionMatch) {
    FilmCollection source;
    struct Film {
        const char* title;
        std::int16_t year;
    } films[] = {{"Casablanca", 1942}, {"Alien", 1979}, {"Fargo", 1996},
                 {"Heat", 1995},       {"Se7en", 1995}, {"Titanic", 1997}};
    for (const auto& f : films) {
        FilmRecord r = titled(f.title);
        r.year = f.year;
        source.insertFilm(r);
    }
    SearchCriteria criteria;
    criteria.setText(TextField::Title, "a");
    criteria.yearText = "1990-1999";
    FilmCollection result;
    searchFilms(result, source, criteria);

    EXPECT_EQ(titles(result), (Titles{"Fargo", "Heat", "Titanic"}));
    const auto& title = criteria.hitLists(CriterionKind::title);
    const auto& year = criteria.hitLists(CriterionKind::year);
    ASSERT_EQ(title.size(), 1u);
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(titles(*title[0]), (Titles{"Alien", "Casablanca", "Fargo", "Heat", "Titanic"}));
    EXPECT_EQ(titles(*year[0]), (Titles{"Fargo", "Heat", "Se7en", "Titanic"}));
    // The list has five hits but room for all six films, so it was sized for the whole collection
    // and not for what was found.
    EXPECT_EQ(title[0]->capacity(), source.size());
    // References into the searched collection, not into the result.
    EXPECT_EQ((*title[0])[0], &source.at(0));
    // A criterion that was not given has no list at all, unlike one without hits, which has an
    // empty list.
    EXPECT_TRUE(criteria.hitLists(CriterionKind::producer).empty());

    // A second search starts from fresh hit lists.
    criteria.yearText = "1942";
    searchFilms(result, source, criteria);
    EXPECT_EQ(titles(result), (Titles{"Casablanca"}));
    EXPECT_EQ(titles(*criteria.hitLists(CriterionKind::year)[0]), (Titles{"Casablanca"}));
}

// A film goes before the earlier ones with an equal title, and the search inserts its finds the
// same way. The source holds 3, 2, 1; taking them in that order puts 2 before 3 and 1 before 2, so
// the result reads 1, 2, 3.
TEST(SearchCriteria, EqualTitlesKeepTheInsertionOrderOfTheResult) {
    FilmCollection source;
    for (std::int16_t n : {1, 2, 3}) {
        FilmRecord f = titled("Alien");
        f.cassetteNumber = n;
        source.insertFilm(f);  // each goes before the earlier ones: 3, 2, 1
    }
    SearchCriteria criteria;
    criteria.setText(TextField::Title, "alien");
    FilmCollection result;
    searchFilms(result, source, criteria);
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result.at(0).cassetteNumber, 1);
    EXPECT_EQ(result.at(2).cassetteNumber, 3);
}

// Copying and assign differ on purpose here: a copy keeps the hit lists and shares them with the
// original, while assign takes over the criteria and starts without hits.
TEST(SearchCriteria, AssignCopiesCriteriaButNoHitsAndCopiesShareThem) {
    FilmCollection source;
    source.insertFilm(titled("Alien"));
    SearchCriteria criteria;
    criteria.setText(TextField::Title, "ali");
    criteria.positionText = "-";
    FilmCollection result;
    searchFilms(result, source, criteria);

    SearchCriteria snapshot = criteria;  // shares the hit lists
    // Compares the pointers to the lists and not their content, so two equal but separate lists
    // would fail.
    EXPECT_EQ(snapshot.hitLists(CriterionKind::title)[0],
              criteria.hitLists(CriterionKind::title)[0]);

    SearchCriteria assigned;
    assigned.assign(criteria);
    EXPECT_EQ(assigned.title(), "ali");
    EXPECT_EQ(assigned.positionText, "-");
    EXPECT_TRUE(assigned.hitLists(CriterionKind::title).empty());

    // The snapshot's hit lists outlive a reset of the original.
    criteria.resetHits();
    EXPECT_TRUE(criteria.hitLists(CriterionKind::title).empty());
    EXPECT_EQ(snapshot.hitLists(CriterionKind::title)[0]->size(), 1u);
}

// Criteria of the same kind get a line each, in the order they were added, and a lead actor is
// marked with " *". The film matches on title and lead actor but has no producer, so it has hits
// in some lines and still does not reach the result.
TEST(SearchCriteria, DescriptionListsEveryCriterionInOrderWithItsHits) {
    SearchCriteria criteria;
    criteria.cassetteNumberText = "3-";
    criteria.positionText = "2";
    criteria.setText(TextField::Title, "Alien");
    criteria.setText(TextField::Producer, "Fox");
    criteria.setText(TextField::Director, "Scott");
    criteria.addCategory("SciFi");
    criteria.addActor("Weaver", "", true);
    criteria.addActor("Holm", "", false);
    criteria.addCrewMember("", "Giger");
    criteria.setText(TextField::SoundType, "Mono");
    criteria.setText(TextField::PictureFormat, "4:3");
    criteria.setText(TextField::RecordingMode, "sp");
    criteria.setText(TextField::Country, "USA");
    criteria.yearText = "1979";
    criteria.runningTimeText = "x";

    FilmRecord alien = titled("Alien");
    alien.addActor("Sigourney Weaver", "Ripley", true);
    FilmCollection source;
    source.insertFilm(alien);
    FilmCollection result;
    searchFilms(result, source, criteria);

    std::vector<CriterionLine> lines = describeCriteria(criteria);
    const char* expected[] = {
        "KASSETTENNR: 3-",
        "REIHENFOLGE: 2",
        "FILMTITEL: Alien",
        "PRODUZENT: Fox",
        "REGIE: Scott",
        "KATEGORIE: SciFi",
        "SCHAUSPIELER: Weaver *",
        "SCHAUSPIELER: Holm",
        "MITARBEITER: Giger",
        "TONART: Mono",
        "BILDFORMAT: 4:3",
        "SP/LP: sp",
        "LAND: USA",
        "JAHR: 1979",
        "LAUFZEIT: x",
    };
    // The loop below indexes expected by the line number, so a different count has to end the test
    // here.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i]);
        // After a search even a criterion without hits has a list; a null pointer means that no
        // search has run.
        ASSERT_NE(lines[i].hits, nullptr) << i;
    }
    EXPECT_EQ(lines[2].hits->size(), 1u);   // title
    EXPECT_EQ(lines[6].hits->size(), 1u);   // the lead actor Weaver
    EXPECT_EQ(lines[7].hits->size(), 0u);   // Holm
    EXPECT_EQ(lines[0].hits->size(), 0u);   // cassette 0 is not 3 or more
    EXPECT_EQ(lines[14].hits->size(), 0u);  // invalid text: no hits
    EXPECT_TRUE(result.isEmpty());
}

TEST(SearchCriteria, DescriptionLinesAreCutAt255AndHaveNoHitsBeforeASearch) {
    SearchCriteria criteria;
    // The label "FILMTITEL: " takes 11 characters, so the whole line would have 266. Cut to 255,
    // it keeps the label and 244 of the 255 x characters.
    criteria.setText(TextField::Title, std::string(255, 'x'));
    std::vector<CriterionLine> lines = describeCriteria(criteria);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.size(), 255u);
    EXPECT_EQ(lines[0].text.substr(0, 11), "FILMTITEL: ");
    EXPECT_EQ(lines[0].hits, nullptr);
}

}  // namespace
}  // namespace spulora
