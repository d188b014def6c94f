#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/film_collection.hpp"
#include "search/film_selection.hpp"
#include "table/table_settings.hpp"

namespace spulora {

using ColumnWidths = std::array<std::uint16_t, kTableColumnCount>;
// Advance of every code page 850 character of the table font, indexed by its byte.
using CharAdvances = std::array<int, 256>;

// Room for the decimal form of any number a cell shows.
struct CellBuffer {
    char digits[12];
};

// The text a cell shows: the running number, numbers other than 0 in decimal, texts as stored
// (absent: empty). Numbers are written into `buffer`; the view lives as long as it and the
// film.
std::string_view cellText(const FilmRecord& film, TableColumn column, std::size_t rowNumber,
                          CellBuffer& buffer);

// The rows of a table: the films that pass its filters, in its sort order, and the widths
// its columns need.
class TableRows {
public:
    // Walks the collection in its own order and keeps the films that pass every filter,
    // measuring the texts they show in every column (shown or not) with `advances`; then
    // sorts them and widens each column that holds a text by 10.
    void rebuild(FilmCollection& films, const TableSettings& settings,
                 const CharAdvances& advances);
    // Orders the rows again by the settings' two sort keys; stable.
    void sort(const TableSettings& settings);

    std::size_t count() const { return rows_.size(); }
    // The film of row 1 … count(); nullptr for any other number.
    FilmRecord* film(std::size_t rowNumber) const {
        return rowNumber >= 1 && rowNumber <= rows_.size() ? rows_[rowNumber - 1] : nullptr;
    }
    const FilmSelection& rows() const { return rows_; }
    const ColumnWidths& widths() const { return widths_; }
    // Sum of the widths of the columns the settings show.
    int shownWidth(const TableSettings& settings) const;
    void clear() { rows_.clear(); }

private:
    FilmSelection rows_;
    ColumnWidths widths_{};
};

}  // namespace spulora
