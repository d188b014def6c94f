#include "print/film_lists.hpp"

#include <algorithm>
#include <string>

#include "print/film_sheet.hpp"

namespace spulora {

namespace {

constexpr int kTitleColumn = 130;  // right of the left margin, with the cassette column
constexpr int kGroupLines = 4;     // lines of a cassette kept together on a page
constexpr int kColumnGap = 20;     // between a cut title and the running time

template <class Film, class Collection>
std::vector<Film*> references(Collection& films) {
    std::vector<Film*> out;
    out.reserve(films.size());
    for (std::size_t i = 0; i < films.size(); ++i) out.push_back(&films.at(i));
    return out;
}

template <class Film>
std::vector<Film*> byCassette(std::vector<Film*> films) {
    std::stable_sort(films.begin(), films.end(), [](const Film* a, const Film* b) {
        if (a->cassetteNumber != b->cassetteNumber) return a->cassetteNumber < b->cassetteNumber;
        return a->position < b->position;
    });
    return films;
}

void printListLine(PrinterDevice& device, const FilmRecord& film, ListColumns columns) {
    const std::string time = columns.runningTime && film.runningTime != 0
                                 ? formatNumber(film.runningTime) + " min."
                                 : std::string();
    // The running time ends at the right margin; a long title is cut before it, never printed
    // under it.
    const int timeX =
        time.empty() ? device.rightMarginX() : device.rightMarginX() - device.textWidth(time);
    const int titleEnd = time.empty() ? timeX : timeX - kColumnGap;
    int y = 0;
    if (columns.cassette) {
        y = device.printLine(film.cassetteNumber == 0 ? std::string()
                                                      : formatNumber(film.cassetteNumber));
        const int x = device.marginToDeviceX(kTitleColumn);
        device.printAt(x, y, device.partBefore(x, titleEnd, film.title()));
    } else {
        y = device.printLine(device.partBefore(device.textLeft(), titleEnd, film.title()));
    }
    if (!time.empty()) device.printAt(timeX, y, time);
}

// Whether the first lines of the cassette starting at films[first] fit below the current
// line: up to four lines, and for a smaller cassette also its closing separator.
bool groupFits(PrinterDevice& device, std::span<const FilmRecord* const> films, std::size_t first) {
    const auto cassette = films[first]->cassetteNumber;
    int lines = 0;
    for (std::size_t i = first;
         i < films.size() && lines < kGroupLines && films[i]->cassetteNumber == cassette; ++i) {
        if (!device.nextRowLine()) return false;
        ++lines;
    }
    return lines == kGroupLines || device.nextRowHalfLine();
}

}  // namespace

std::vector<FilmRecord*> titleOrder(FilmCollection& films) {
    return references<FilmRecord>(films);
}

std::vector<const FilmRecord*> titleOrder(const FilmCollection& films) {
    return references<const FilmRecord>(films);
}

std::vector<FilmRecord*> occupancyOrder(FilmCollection& films) {
    return byCassette(titleOrder(films));
}

std::vector<const FilmRecord*> occupancyOrder(const FilmCollection& films) {
    return byCassette(titleOrder(films));
}

void printListHeading(PrinterDevice& device, std::string_view title, std::string_view subtitle) {
    if (!title.empty()) {
        device.setFontScale(2.0);
        device.printLineCentered(title);
        if (subtitle.empty()) device.printLineCentered("");
    }
    if (!subtitle.empty()) {
        if (!title.empty()) {
            device.setFontScale(1.0);
            device.printLineCentered("");
        }
        device.setFontScale(1.4);
        device.printLineCentered(subtitle);
        device.printLineCentered("");
    }
    device.setFontScale(1.0);
}

void printShortList(PrinterDevice& device, std::span<const FilmRecord* const> films,
                    ListColumns columns) {
    for (const FilmRecord* film : films) printListLine(device, *film, columns);
}

void printLongList(PrinterDevice& device, std::span<const FilmRecord* const> films,
                   const PrintSettings& settings) {
    for (const FilmRecord* film : films) {
        device.printLine("");
        printFilmSheet(device, *film, settings);
        device.printLine("");
    }
}

void printOccupancyList(PrinterDevice& device, std::span<const FilmRecord* const> films,
                        ListColumns columns) {
    if (films.empty()) return;
    device.drawRuleBelow();
    auto cassette = films.front()->cassetteNumber;
    for (std::size_t i = 0; i < films.size(); ++i) {
        if (films[i]->cassetteNumber != cassette) {
            device.drawRuleBelow();
            cassette = films[i]->cassetteNumber;
            if (!groupFits(device, films, i)) {
                device.newPage();
                device.drawRuleBelow();
            }
        }
        printListLine(device, *films[i], columns);
    }
    device.drawRuleBelow();
}

}  // namespace spulora
