/*
 * Checks the table settings and what is worked out from them: which films PreparedFilters lets
 * pass, whether a column is shown, and which column lies under an x position. The twelve columns
 * have eleven flags and eleven filters, because the title has no flag and the running number has
 * no filter; an index into either array is therefore not always the column's own index. The filter
 * rules run as a list of cases, each with fresh settings.
 */
#include "table/table_settings.hpp"

#include <gtest/gtest.h>

#include <string>

namespace spulora {
namespace {

TEST(TableSettings, DefaultsNameEveryFilterAndOfferCaseOnlyForTexts) {
    TableSettings s;
    EXPECT_EQ(s.sortKey, SortKey::byTitle);
    EXPECT_EQ(s.secondSortKey, SortKey::byTitle);
    for (std::uint8_t flag : s.columnShown) EXPECT_EQ(flag, 1);
    const char* names[] = {"Kassettennummer", "Reihenfolge", "Filmtitel", "Produzent", "Regie",
                           "Tonart",          "Bildformat",  "SP/LP",     "Land",      "Jahr",
                           "Laufzeit"};
    // The four number columns, cassette number, position, year and running time, have no case
    // option; SP/LP counts as a text.
    const int caseOption[] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    for (int i = 0; i < kTableFilterCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.filters[i].name, names[i]);
        EXPECT_EQ(s.filters[i].text, "");
        EXPECT_EQ(s.filters[i].caseOption, caseOption[i]);
        EXPECT_EQ(s.filters[i].caseSensitive, 0);
        EXPECT_EQ(s.filters[i].include, 1);
    }
    // The running number comes first among the columns and has no filter, so each filter sits one
    // below its column's index: running time is column 11 and filters[10].
    EXPECT_EQ(&s.filter(TableColumn::RunningTime), &s.filters[10]);
}

TEST(TableSettings, ColumnFlagsSkipTheAlwaysShownTitle) {
    TableSettings s;
    s.columnShown.fill(0);
    EXPECT_TRUE(isColumnShown(s, TableColumn::Title));
    EXPECT_FALSE(isColumnShown(s, TableColumn::RunningNumber));
    // Flags 0 to 2 match their column indexes, but after the title they fall one behind: producer
    // is column 4 and uses columnShown[3].
    s.columnShown[3] = 1;  // flag 4: producer
    EXPECT_TRUE(isColumnShown(s, TableColumn::Producer));
    EXPECT_FALSE(isColumnShown(s, TableColumn::Position));
    s.columnShown[10] = 1;  // flag 11: running time
    EXPECT_TRUE(isColumnShown(s, TableColumn::RunningTime));
}

// Builds a film for the filter tests. A null title or producer leaves the field absent, which a
// non-empty filter text never matches; a running time of 0 means none is known. The year is fixed
// at 1980, which the year cases rely on.
FilmRecord film(const char* title, std::int16_t runningTime = 0, const char* producer = nullptr) {
    FilmRecord f;
    if (title) f.setText(TextField::Title, title);
    if (producer) f.setText(TextField::Producer, producer);
    f.runningTime = runningTime;
    f.year = 1980;
    return f;
}

TEST(TableFilter, RulesForNumbersAndTexts) {
    // One rule for each entry: a filter, the film it meets and the expected answer. Exclude mode
    // turns the match round, except that an empty text passes every film in both modes. Blanks
    // alone count as empty in a number column only; in a text column a blank is a character to
    // look for, so " " finds "Eva Roth".
    struct Case {
        TableColumn column;
        const char* text;
        bool caseSensitive;
        bool include;
        FilmRecord film;
        bool passes;
    } cases[] = {
        // An empty text passes everything, in either mode.
        {TableColumn::Title, "", false, true, film(nullptr), true},
        {TableColumn::Title, "", false, false, film("X"), true},
        {TableColumn::RunningTime, "", false, false, film("X", 90), true},
        // Ranges include their bounds; exclusion keeps the films without a running time.
        {TableColumn::RunningTime, "80-90", false, true, film("X", 80), true},
        {TableColumn::RunningTime, "80-90", false, true, film("X", 90), true},
        {TableColumn::RunningTime, "80-90", false, true, film("X", 91), false},
        {TableColumn::RunningTime, "80-90", false, false, film("X", 0), true},
        {TableColumn::RunningTime, "80-90", false, false, film("X", 85), false},
        {TableColumn::RunningTime, "90", false, true, film("X", 90), true},
        {TableColumn::RunningTime, "90-", false, true, film("X", 120), true},
        {TableColumn::RunningTime, "-90", false, true, film("X", 0), true},
        {TableColumn::Year, "1980", false, true, film("X"), true},
        // An invalid number text: nothing in include mode, everything in exclude mode.
        {TableColumn::RunningTime, "9a", false, true, film("X", 9), false},
        {TableColumn::RunningTime, "9a", false, false, film("X", 9), true},
        {TableColumn::Year, "*", false, false, film("X"), true},
        {TableColumn::Year, "19 80", false, true, film("X"), false},
        // Blanks around numbers and hyphens are left out; blanks alone are no filter.
        {TableColumn::Year, "1980 ", false, true, film("X"), true},
        {TableColumn::Year, " 1970 - 1990", false, true, film("X"), true},
        {TableColumn::Year, "   ", false, true, film("X"), true},
        {TableColumn::Year, "   ", false, false, film("X"), true},
        {TableColumn::CassetteNumber, "abcdefghijabcdefghijabcdefghijabcdefghij", false, true,
         film("X"), false},
        // Case: bond matches James Bond and BOND unless case-sensitive.
        {TableColumn::Title, "bond", false, true, film("James Bond"), true},
        {TableColumn::Title, "bond", false, true, film("BOND"), true},
        {TableColumn::Title, "bond", true, true, film("James Bond"), false},
        {TableColumn::Title, "bond", true, true, film("bonding"), true},
        // ü folds to Ü; é does not fold to É (code page 850 bytes).
        {TableColumn::Title, "\x81", false, true,
         film("\x9A"
              "BER"),
         true},
        {TableColumn::Title, "\x82", false, true, film("\x90TE"), false},
        {TableColumn::Title, "\x81", true, true,
         film("\x9A"
              "BER"),
         false},
        // An absent field never matches a non-empty text.
        {TableColumn::Producer, "a", false, true, film("X"), false},
        {TableColumn::Producer, "a", false, false, film("X"), true},
        {TableColumn::Producer, " ", false, true, film("X", 0, "Eva Roth"), true},
        {TableColumn::Title, "*", false, true, film("Alien"), false},
        {TableColumn::Title, "Alien", false, false, film("ALIENS"), false},
    };
    for (const Case& c : cases) {
        // The cases share one EXPECT line, so the trace names the filter text and the title of the
        // one that failed.
        SCOPED_TRACE(std::string(c.text) + " on " + std::string(c.film.title()));
        // Takes the column's index, not the filter's, and starts from the defaults so that name
        // and case option suit the column before the case sets text and modes.
        ColumnFilter f = defaultColumnFilter(columnIndex(c.column));
        f.text = c.text;
        f.caseSensitive = c.caseSensitive;
        f.include = c.include;
        // The other ten filters keep their empty texts and pass everything, so the result depends
        // on this filter alone.
        TableSettings s;
        s.filter(c.column) = f;
        EXPECT_EQ(PreparedFilters(s).passes(c.film), c.passes);
    }
}

TEST(TableFilter, AllFiltersMustPass) {
    TableSettings s;
    s.filter(TableColumn::Title).text = "al";
    s.filter(TableColumn::RunningTime).text = "100-";
    // "al" finds "Alien" because case is ignored by default, and 117 lies in the open range from
    // 100. Each of the next two films fails just one filter: 99 is too short, and "Zorro" has no
    // "al".
    EXPECT_TRUE(PreparedFilters(s).passes(film("Alien", 117)));
    EXPECT_FALSE(PreparedFilters(s).passes(film("Alien", 99)));
    EXPECT_FALSE(PreparedFilters(s).passes(film("Zorro", 117)));
    // Default settings filter nothing, not even a film without a title. The temporary settings
    // live until the end of the statement, so they outlast the call to passes.
    EXPECT_TRUE(PreparedFilters(TableSettings{}).passes(film(nullptr)));
}

TEST(TableColumns, ColumnAtWalksTheShownColumnsFromTheScrollOffset) {
    TableSettings s;
    // Unscrolled, the columns cover x 0 to 19, 20 to 49, 50 to 149 for the title, 150 to 199 for
    // the producer and 200 to 239 for the year. A column's right edge already belongs to the next
    // one, and columns of width 0 are never hit.
    std::array<std::uint16_t, kTableColumnCount> widths{20, 30, 0, 100, 50, 0, 0, 0, 0, 0, 40, 0};
    EXPECT_EQ(columnAt(s, widths, 0, 0), TableColumn::RunningNumber);
    EXPECT_EQ(columnAt(s, widths, 0, 19), TableColumn::RunningNumber);
    EXPECT_EQ(columnAt(s, widths, 0, 20), TableColumn::CassetteNumber);
    EXPECT_EQ(columnAt(s, widths, 0, 50), TableColumn::Title);  // position has width 0
    EXPECT_EQ(columnAt(s, widths, 0, 239), TableColumn::Year);
    // The widths add up to 240, so this is the first x to the right of the table.
    EXPECT_EQ(columnAt(s, widths, 0, 240), std::nullopt);
    // The offset is the x of the table's left edge: at -30 the cassette number covers -10 to 19,
    // which includes x 0.
    EXPECT_EQ(columnAt(s, widths, -30, 0), TableColumn::CassetteNumber);
    // Here the table begins at x 10, so 5 lies to the left of it.
    EXPECT_EQ(columnAt(s, widths, 10, 5), std::nullopt);
    // A hidden running number moves everything left: x 0 is the cassette number now.
    s.columnShown[0] = 0;
    EXPECT_EQ(columnAt(s, widths, 0, 0), TableColumn::CassetteNumber);
    s.columnShown[1] = 0;
    // With both number columns hidden and the position at width 0, the title is the first column
    // that takes up space.
    EXPECT_EQ(columnAt(s, widths, 0, 0), TableColumn::Title);
}

}  // namespace
}  // namespace spulora
