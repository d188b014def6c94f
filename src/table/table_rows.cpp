/*
 * Builds the rows of a table from the film collection, together with the width each column needs.
 * rebuild filters, collects, measures and checks the order in a single pass and sorts only when
 * that check fails. cellText later supplies the texts for which the widths were measured, so the
 * two must agree on what a cell shows, such as nothing for a stored 0. The rows are pointers to
 * the collection's films, not copies.
 */
#include "table/table_rows.hpp"

#include <algorithm>
#include <charconv>

#include "db/film_prefetch.hpp"
#include "search/film_sort.hpp"

namespace spulora {
namespace {

std::string_view decimal(long value, CellBuffer& buffer) {
    // to_chars writes no terminating zero, so the length comes from the end it returns. The 12
    // characters suffice for -2147483648, which takes 11.
    auto end = std::to_chars(buffer.digits, buffer.digits + sizeof buffer.digits, value).ptr;
    return {buffer.digits, static_cast<std::size_t>(end - buffer.digits)};
}

std::string_view numberText(std::int16_t value, CellBuffer& buffer) {
    return value == 0 ? std::string_view{} : decimal(value, buffer);
}

int measure(const CharAdvances& advances, std::string_view text) {
    int width = 0;
    // The unsigned type matters: a character from 128 up would become a negative index where char
    // is signed.
    for (unsigned char c : text) width += advances[c];
    return width;
}

// The width of a number's decimal form, digit by digit; 0 for 0, which shows no text.
int numberWidth(const CharAdvances& advances, long value) {
    if (value == 0) return 0;
    int width = value < 0 ? advances['-'] : 0;
    // Negating in unsigned arithmetic also works for the lowest long, whose negative does not fit
    // a long. 1995 is taken apart as 5, 9, 9, 1, which adds up to the same width as in reading
    // order.
    for (unsigned long v = value < 0 ? 0ul - static_cast<unsigned long>(value)
                                     : static_cast<unsigned long>(value);
         v != 0; v /= 10)
        width += advances['0' + v % 10];
    return width;
}

// The second key decides only between films equal in the first. The check in rebuild relies on
// this being the order sortFilms produces.
int compareRows(const FilmRecord& a, const FilmRecord& b, const TableSettings& settings) {
    int first = compareFilms(a, b, settings.sortKey);
    return first != 0 ? first : compareFilms(a, b, settings.secondSortKey);
}

void widen(int& width, int w) {
    if (w > width) width = w;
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
            return film.text(textFieldOf(column));
    }
}

void TableRows::rebuild(FilmCollection& films, const TableSettings& settings,
                        const CharAdvances& advances) {
    rows_.clear();
    rows_.reserve(films.size());
    // Prepared once for the whole pass, so that patterns are not parsed or folded again for each
    // film.
    const PreparedFilters filters(settings);
    std::array<int, kTableColumnCount> widths{};
    // Whether the films come in the sort order already (the collection keeps title order,
    // the default sort key); checked while each film is at hand, it spares the sort.
    bool inOrder = true;
    for (std::size_t i = 0; i < films.size(); ++i) {
        prefetchAhead(films, i);
        FilmRecord& film = films.at(i);
        if (!filters.passes(film)) continue;
        // Comparing each film with the row before it is enough to prove the whole list sorted.
        // Equal films count as ordered, just as a stable sort would leave them, and after the
        // first break no more comparisons are made.
        if (inOrder && !rows_.empty() && compareRows(*rows_.back(), film, settings) > 0)
            inOrder = false;
        // Added before measuring, so that size() is this row's number. A later sort moves the
        // films but not the numbers 1 to n, so the measured width still holds.
        rows_.push_back(&film);
        // The texts cellText gives, measured without writing the numbers out.
        widen(widths[columnIndex(TableColumn::RunningNumber)],
              numberWidth(advances, static_cast<long>(rows_.size())));
        widen(widths[columnIndex(TableColumn::CassetteNumber)],
              numberWidth(advances, film.cassetteNumber));
        widen(widths[columnIndex(TableColumn::Position)], numberWidth(advances, film.position));
        // Relies on the text columns following Title in the order of TextField.
        for (int t = 0; t < kTextFieldCount; ++t)
            widen(widths[columnIndex(TableColumn::Title) + t],
                  measure(advances, film.text(static_cast<TextField>(t))));
        widen(widths[columnIndex(TableColumn::Year)], numberWidth(advances, film.year));
        widen(widths[columnIndex(TableColumn::RunningTime)],
              numberWidth(advances, film.runningTime));
    }
    if (!inOrder) sort(settings);
    // A column without any text stays at 0 instead of getting the extra 10, and printing leaves it
    // out if it is optional; a width of 120 becomes 130. The upper limit keeps the value from
    // wrapping in 16 bits.
    for (int c = 0; c < kTableColumnCount; ++c)
        widths_[c] =
            static_cast<std::uint16_t>(std::min(widths[c] > 0 ? widths[c] + 10 : 0, 0xFFFF));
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
