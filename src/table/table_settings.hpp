#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/film_record.hpp"
#include "db/folded_find.hpp"
#include "db/text_helpers.hpp"
#include "search/film_sort.hpp"
#include "search/number_criterion.hpp"

namespace spulora {

// The columns of a table, in display order. Every column but the running number has a
// filter; the filter's number (1 to 11) is the column's value.
enum class TableColumn : std::uint8_t {
    RunningNumber,
    CassetteNumber,
    Position,
    Title,
    Producer,
    Director,
    SoundType,
    PictureFormat,
    RecordingMode,
    Country,
    Year,
    RunningTime,
};
inline constexpr int kTableColumnCount = 12;
inline constexpr int kTableFilterCount = 11;
inline constexpr int kTableFlagCount = 11;

inline TableColumn tableColumn(int index) {
    return static_cast<TableColumn>(index);
}
inline int columnIndex(TableColumn column) {
    return static_cast<int>(column);
}
// The column of filter 1 to 11.
inline TableColumn filterColumn(int filterNumber) {
    return tableColumn(filterNumber);
}
// Cassette number, position, year and running time: filtered as number criteria.
bool isNumberColumn(TableColumn column);
// The text field a text column shows (title … country).
inline TextField textFieldOf(TableColumn column) {
    return static_cast<TextField>(columnIndex(column) - columnIndex(TableColumn::Title));
}

struct ColumnFilter {
    String255 name;                  // title of the filter dialog
    String255 text;                  // empty: no filter
    std::uint8_t caseOption = 0;     // the case check box is offered (text columns)
    std::uint8_t caseSensitive = 0;  // compare with exact case
    std::uint8_t include = 1;        // 1 keeps the films that match, 0 those that do not

    friend bool operator==(const ColumnFilter&, const ColumnFilter&) = default;
};

// The filter of column 1 to 11 as a new table starts with it: its name, no text, the case
// option for text columns, case-insensitive, include.
ColumnFilter defaultColumnFilter(int filterNumber);

// Columns, filters and sort order of a table; a plain value, copied by each table window.
struct TableSettings {
    SortKey sortKey = SortKey::byTitle;
    SortKey secondSortKey = SortKey::byTitle;
    // Flags 1 to 11: running number, cassette number, position, producer, director, sound
    // type, picture format, SP/LP, country, year, running time. The title is always shown.
    std::array<std::uint8_t, kTableFlagCount> columnShown;
    // Filters 1 to 11, for the columns cassette number … running time.
    std::array<ColumnFilter, kTableFilterCount> filters;

    TableSettings();
    ColumnFilter& filter(TableColumn column) { return filters[columnIndex(column) - 1]; }
    const ColumnFilter& filter(TableColumn column) const {
        return filters[columnIndex(column) - 1];
    }

    friend bool operator==(const TableSettings&, const TableSettings&) = default;
};

// The index into columnShown of a column's flag; none for the title.
std::optional<int> columnFlagIndex(TableColumn column);
// The flag of the column is set; the title column is always shown.
bool isColumnShown(const TableSettings& settings, TableColumn column);

// Filters taken once for testing many films: number criteria classified, texts upper-cased.
// Testing a film allocates nothing.
//
// Whether a film passes the filter of `column` (cassette number … running time): number
// columns take the number criterion syntax (blanks around numbers and hyphens left out), an
// invalid text matches no film; text columns
// find the filter text as a substring of the field (absent = empty), both upper-cased with
// toUpperGerman unless caseSensitive. include keeps the matching films, exclude the others.
class PreparedFilter {
public:
    PreparedFilter(const ColumnFilter& filter, TableColumn column);
    bool passes(const FilmRecord& film) const { return matches(film) == (include_ != 0); }

private:
    bool matches(const FilmRecord& film) const;

    TableColumn column_;
    std::uint8_t include_;
    bool caseSensitive_;
    NumberCriterion number_;
    std::string text_;
    FoldedPattern folded_;
};

// Filters 1 to 11 in order, false at the first failing one; a filter with an empty text (or
// only blanks in a number column, which hold no number) passes every film and is left out.
class PreparedFilters {
public:
    explicit PreparedFilters(const TableSettings& settings);
    bool passes(const FilmRecord& film) const {
        for (const PreparedFilter& f : filters_)
            if (!f.passes(film)) return false;
        return true;
    }

private:
    std::vector<PreparedFilter> filters_;  // in column order
};

// The column whose interval holds x when the shown columns are laid side by side from
// scrollX with the given widths (running number first, if shown); none beside the table.
std::optional<TableColumn> columnAt(const TableSettings& settings,
                                    const std::array<std::uint16_t, kTableColumnCount>& widths,
                                    int scrollX, int x);

}  // namespace spulora
