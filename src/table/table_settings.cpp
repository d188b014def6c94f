/*
 * Keeps the rules for table columns: which hold numbers, which can be hidden, how a film is tested
 * against a filter and which column lies at a horizontal position. Filters that would let
 * everything through are dropped when PreparedFilters is built, and the others are parsed or
 * folded once, leaving just the comparison to matches. Filters are numbered from 1, while flags
 * and columns count from 0 and the flags skip the title.
 */
#include "table/table_settings.hpp"

#include "db/text_helpers.hpp"

namespace spulora {

// The running number is not included: it comes from the row's place, not from the film, and has no
// filter. Code that formats cells has to treat it as a number itself.
bool isNumberColumn(TableColumn column) {
    switch (column) {
        case TableColumn::CassetteNumber:
        case TableColumn::Position:
        case TableColumn::Year:
        case TableColumn::RunningTime:
            return true;
        default:
            return false;
    }
}

ColumnFilter defaultColumnFilter(int filterNumber) {
    static const char* const kNames[kTableFilterCount] = {
        "Kassettennummer", "Reihenfolge", "Filmtitel", "Produzent", "Regie",   "Tonart",
        "Bildformat",      "SP/LP",       "Land",      "Jahr",      "Laufzeit"};
    ColumnFilter f;
    // filterNumber has to be 1 to kTableFilterCount, as it is used unchecked; filter 1 takes the
    // first name.
    f.name = kNames[filterNumber - 1];
    f.caseOption = isNumberColumn(filterColumn(filterNumber)) ? 0 : 1;
    return f;
}

TableSettings::TableSettings() {
    columnShown.fill(1);
    for (int i = 0; i < kTableFilterCount; ++i) filters[i] = defaultColumnFilter(i + 1);
}

std::optional<int> columnFlagIndex(TableColumn column) {
    int c = columnIndex(column);
    if (column == TableColumn::Title) return std::nullopt;
    // Columns after the title move down by one because it has no flag: if its index is 3, column 2
    // uses flag 2 and column 4 uses flag 3.
    return c < columnIndex(TableColumn::Title) ? c : c - 1;
}

bool isColumnShown(const TableSettings& settings, TableColumn column) {
    std::optional<int> flag = columnFlagIndex(column);
    return !flag || settings.columnShown[*flag] != 0;
}

namespace {

// An empty text filters nothing; nor do blanks alone in a number column, which hold no number.
bool filtersNothing(const ColumnFilter& filter, TableColumn column) {
    // In a text column blanks are a real pattern and stay active.
    return filter.text.empty() || (isNumberColumn(column) && trimBlanks(filter.text).empty());
}

std::int16_t numberOf(const FilmRecord& film, TableColumn column) {
    switch (column) {
        case TableColumn::CassetteNumber:
            return film.cassetteNumber;
        case TableColumn::Position:
            return film.position;
        case TableColumn::Year:
            return film.year;
        default:
            return film.runningTime;
    }
}

}  // namespace

// Fills just the form of the pattern that matches will use: the number criterion for a number
// column, the folded pattern for a text compared without case. The forms not needed are left
// empty.
PreparedFilter::PreparedFilter(const ColumnFilter& filter, TableColumn column)
    : column_(column),
      include_(filter.include),
      caseSensitive_(filter.caseSensitive != 0),
      number_(isNumberColumn(column) ? NumberCriterion::parse(filter.text) : NumberCriterion{}),
      text_(filter.text),
      folded_(
          filter.caseSensitive != 0 || isNumberColumn(column) ? std::string_view{} : filter.text,
          upperGermanTable()) {}

// Tells whether the pattern fits the film; include or exclude plays no part here and has to be
// applied to the result.
bool PreparedFilter::matches(const FilmRecord& film) const {
    if (isNumberColumn(column_)) return number_.accepts(numberOf(film, column_));
    std::string_view field = film.text(textFieldOf(column_));
    if (caseSensitive_) return findSubtext(field, text_) != 0;
    return folded_.foundIn(field);
}

PreparedFilters::PreparedFilters(const TableSettings& settings) {
    filters_.reserve(kTableFilterCount);
    for (int i = 1; i <= kTableFilterCount; ++i) {
        const ColumnFilter& f = settings.filters[i - 1];
        // Skipped filters leave no gap, so a position in filters_ is not a filter number.
        if (!filtersNothing(f, filterColumn(i))) filters_.emplace_back(f, filterColumn(i));
    }
}

std::optional<TableColumn> columnAt(const TableSettings& settings,
                                    const std::array<std::uint16_t, kTableColumnCount>& widths,
                                    int scrollX, int x) {
    // scrollX is where the first shown column begins, negative once the table is scrolled to the
    // right. With -30 and widths of 50 and 80, the columns cover -30 to 19 and 20 to 99, so x = 20
    // finds the second.
    int left = scrollX;
    for (int c = 0; c < kTableColumnCount; ++c) {
        TableColumn column = tableColumn(c);
        if (!isColumnShown(settings, column)) continue;
        int right = left + widths[c];
        // The right edge belongs to the next column, and a column of width 0 can never be hit.
        if (x >= left && x < right) return column;
        left = right;
    }
    return std::nullopt;
}

}  // namespace spulora
