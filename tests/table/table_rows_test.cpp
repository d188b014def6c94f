/*
 * Exercises the rows of a table: rebuild picks the films that pass the filters, orders them and
 * measures the columns, while sort only reorders the rows already held. Films go into the
 * collection first and rebuild follows, as the rows point at the collection's own films. With the
 * one-unit font, a column that has text is expected to be as wide as its longest text plus 10.
 */
#include "table/table_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

// Every character one unit wide: a width is the text's length.
CharAdvances unitAdvances() {
    CharAdvances a;
    a.fill(1);
    return a;
}

class TableRowsTest : public ::testing::Test {
protected:
    // Returns the film stored in the collection, not the local f, so a test can change it later or
    // compare its address with a row. A null title or country leaves that field unset.
    FilmRecord& add(const char* title, std::int16_t cassette, std::int16_t year = 0,
                    const char* country = nullptr) {
        FilmRecord f;
        if (title) f.setText(TextField::Title, title);
        if (country) f.setText(TextField::Country, country);
        f.cassetteNumber = cassette;
        f.year = year;
        return *films.insertFilm(f);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const FilmRecord* f : rows.rows()) out.emplace_back(f->title());
        return out;
    }

    FilmCollection films;
    TableSettings settings;
    TableRows rows;
};

TEST_F(TableRowsTest, FiltersSortsAndMeasuresEveryColumn) {
    add("Zorro", 12, 1975, "USA");
    add("Alien", 0, 1979);
    add("Brazil", 3, 0, "GB");
    settings.filter(TableColumn::Title).text = "Z";  // Zorro, Brazil (case-insensitive)
    settings.sortKey = SortKey::byCassetteNumber;
    rows.rebuild(films, settings, unitAdvances());
    EXPECT_EQ(titles(), (std::vector<std::string>{"Brazil", "Zorro"}));
    // The longest texts of the two rows are one digit, "12", "Brazil", "1975" and "USA", which
    // gives 1, 2, 6, 4 and 3 units before the 10 are added.
    const ColumnWidths& w = rows.widths();
    EXPECT_EQ(w[columnIndex(TableColumn::RunningNumber)], 1 + 10);
    EXPECT_EQ(w[columnIndex(TableColumn::CassetteNumber)], 2 + 10);
    EXPECT_EQ(w[columnIndex(TableColumn::Title)], 6 + 10);
    EXPECT_EQ(w[columnIndex(TableColumn::Year)], 4 + 10);
    EXPECT_EQ(w[columnIndex(TableColumn::Country)], 3 + 10);
    // No text at all leaves a column at 0, also for a hidden column.
    EXPECT_EQ(w[columnIndex(TableColumn::Position)], 0);
    EXPECT_EQ(w[columnIndex(TableColumn::Producer)], 0);
    // Film numbers count from 1 as in the running number column; 0 and numbers past the last row
    // give null.
    EXPECT_EQ(rows.film(1)->title(), "Brazil");
    EXPECT_EQ(rows.film(3), nullptr);
    EXPECT_EQ(rows.film(0), nullptr);
}

TEST_F(TableRowsTest, CassetteNumberZeroDoesNotWidenItsColumn) {
    add("Alien", 0).position = -12;
    CharAdvances advances = unitAdvances();
    advances['-'] = 4;
    rows.rebuild(films, settings, advances);
    EXPECT_EQ(rows.widths()[columnIndex(TableColumn::CassetteNumber)], 0);
    // The hyphen takes 4 units and each digit 1, so "-12" needs 6 plus 10; counting characters
    // alone would give 3 plus 10.
    EXPECT_EQ(rows.widths()[columnIndex(TableColumn::Position)], 4 + 2 + 10);
    CellBuffer buffer;
    EXPECT_EQ(cellText(*rows.film(1), TableColumn::CassetteNumber, 1, buffer), "");
    // The running number comes from the third argument, not from the film.
    EXPECT_EQ(cellText(*rows.film(1), TableColumn::RunningNumber, 65535, buffer), "65535");
}

TEST_F(TableRowsTest, TiesUnderTheSortKeyGoByTitleThenKeepTheirOrder) {
    // This reference is held over three more insertions and compared by address below, so it
    // relies on the collection leaving its stored films in place.
    FilmRecord& first = add("Beta", 5);
    add("Alpha", 5);
    FilmRecord& second = add("Beta", 5);
    add("Gamma", 1);
    settings.sortKey = SortKey::byCassetteNumber;
    rows.rebuild(films, settings, unitAdvances());
    EXPECT_EQ(titles(), (std::vector<std::string>{"Gamma", "Alpha", "Beta", "Beta"}));
    // Equal films keep the collection's order (the first inserted Beta stands after the
    // second one there, as insertFilm puts a title before its equals).
    EXPECT_EQ(rows.film(3), &second);
    EXPECT_EQ(rows.film(4), &first);
}

TEST_F(TableRowsTest, SortingAgainKeepsTheFilterResultAndTheWidths) {
    add("Zorro", 12, 1975);
    add("Alien", 3, 1979);
    add("Brazil", 7, 1985);
    // Lets 1975 and 1979 pass and drops Brazil with 1985.
    settings.filter(TableColumn::Year).text = "-1980";
    rows.rebuild(films, settings, unitAdvances());
    ColumnWidths before = rows.widths();
    films.insertFilm(FilmRecord{});  // not seen until the next rebuild
    settings.sortKey = SortKey::byCassetteNumber;
    rows.sort(settings);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Alien", "Zorro"}));
    // The widths must survive a sort unchanged, since they are measured in rebuild alone.
    EXPECT_EQ(rows.widths(), before);
}

TEST_F(TableRowsTest, EmptyTitlesComeFirstAndUpperCaseZBeforeLowerCaseA) {
    add("apple", 1);
    add("Zulu", 2);
    add(nullptr, 3);
    rows.rebuild(films, settings, unitAdvances());
    // Titles compare by byte value: 'Z' is 0x5A and 'a' is 0x61, and a missing title counts as an
    // empty text, which stands before both.
    EXPECT_EQ(titles(), (std::vector<std::string>{"", "Zulu", "apple"}));
    // The same from a collection out of title order.
    films.sortByCassette();
    rows.rebuild(films, settings, unitAdvances());
    EXPECT_EQ(titles(), (std::vector<std::string>{"", "Zulu", "apple"}));
}

TEST_F(TableRowsTest, ShownWidthCountsTheTitleAlwaysAndOtherColumnsByTheirFlags) {
    add("Alien", 12, 1979);
    rows.rebuild(films, settings, unitAdvances());
    // The terms are "1", "12", "Alien" and "1979", each plus 10; columns without text add 0.
    EXPECT_EQ(rows.shownWidth(settings), 11 + 12 + 15 + 14);
    settings.columnShown.fill(0);
    // The title has no flag to clear, so its 5 + 10 units remain.
    EXPECT_EQ(rows.shownWidth(settings), 15);
}

TEST_F(TableRowsTest, EmptyCollectionOrRejectingFiltersGiveNoRows) {
    rows.rebuild(films, settings, unitAdvances());
    EXPECT_EQ(rows.count(), 0u);
    add("Alien", 1);
    // No number can be read from "x", and an invalid number text in include mode lets no film
    // pass, so the columns have nothing to measure either.
    settings.filter(TableColumn::RunningTime).text = "x";
    rows.rebuild(films, settings, unitAdvances());
    EXPECT_EQ(rows.count(), 0u);
    for (std::uint16_t w : rows.widths()) EXPECT_EQ(w, 0);
}

}  // namespace
}  // namespace spulora
