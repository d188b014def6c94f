#include "table/table_rows.hpp"

#include <algorithm>
#include <charconv>

#include "search/film_sort.hpp"

namespace spulora {
namespace {

std::string_view decimal(long value, CellBuffer& buffer) {
    auto end = std::to_chars(buffer.digits, buffer.digits + sizeof buffer.digits, value).ptr;
    return {buffer.digits, static_cast<std::size_t>(end - buffer.digits)};
}

std::string_view numberText(std::int16_t value, CellBuffer& buffer) {
    return value == 0 ? std::string_view{} : decimal(value, buffer);
}

int measure(const CharAdvances& advances, std::string_view text) {
    int width = 0;
    for (unsigned char c : text) width += advances[c];
    return width;
}

}  // namespace

std::string_view cellText(const FilmRecord& film, TableColumn column, std::size_t rowNumber,
                          CellBuffer& buffer) {
    switch (column) {
        case TableColumn::RunningNumber:
            return decimal(static_cast<long>(rowNumber), buffer);
        case TableColumn::CassetteNumber:
            return numberText(film.cassetteNumber, buffer);
        case TableColumn::Position:
            return numberText(film.position, buffer);
        case TableColumn::Year:
            return numberText(film.year, buffer);
        case TableColumn::RunningTime:
            return numberText(film.runningTime, buffer);
        default:
            return film.text(static_cast<TextField>(columnIndex(column) -
                                                    columnIndex(TableColumn::Title)));
    }
}

void TableRows::rebuild(FilmCollection& films, const TableSettings& settings,
                        const CharAdvances& advances) {
    rows_.clear();
    rows_.reserve(films.size());
    const PreparedFilters filters(settings);
    std::array<int, kTableColumnCount> widths{};
    CellBuffer buffer;
    for (std::size_t i = 0; i < films.size(); ++i) {
        FilmRecord& film = films.at(i);
        if (!filters.passes(film)) continue;
        rows_.push_back(&film);
        for (int c = 0; c < kTableColumnCount; ++c) {
            int w = measure(advances, cellText(film, tableColumn(c), rows_.size(), buffer));
            if (w > widths[c]) widths[c] = w;
        }
    }
    sort(settings);
    for (int c = 0; c < kTableColumnCount; ++c)
        widths_[c] = static_cast<std::uint16_t>(
            std::min(widths[c] > 0 ? widths[c] + 10 : 0, 0xFFFF));
}

void TableRows::sort(const TableSettings& settings) {
    sortFilms(rows_, settings.sortKey, settings.secondSortKey);
}

int TableRows::shownWidth(const TableSettings& settings) const {
    int sum = 0;
    for (int c = 0; c < kTableColumnCount; ++c)
        if (isColumnShown(settings, tableColumn(c))) sum += widths_[c];
    return sum;
}

}  // namespace spulora
