#include "print/film_lists.hpp"

#include <algorithm>
#include <string>

#include "db/cassette_space.hpp"
#include "print/film_sheet.hpp"

namespace spulora {

namespace {

constexpr int kTitleColumn = 130;  // right of the left margin, with the cassette column
constexpr int kGroupLines = 4;     // lines of a cassette kept together on a page
// A cassette's figures stand in its separator at half size, their digits centred on the
// rule's height, so they keep clear of the lines above and below and every line keeps its
// place. They end left of the running-time column (whose "<minutes> min." has no descender to
// touch them), and the rule leaves them a gap.
constexpr double kFiguresScale = 0.5;  // printFigures halves widths measured at 1.0
constexpr int kFiguresDrop = 6;        // baseline below the rule
constexpr int kFiguresInset = 250;     // from their end to the right margin
constexpr int kFiguresGap = 20;        // from the rule on either side
constexpr int kColumnGap = 20;         // between a cut title and the running time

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

// The figures of a cassette in its separator on the current line; with `ruled` the separator
// is drawn there first (moving the line down), leaving the figures a gap.
void printFigures(PrinterDevice& device, std::string_view figures, bool ruled) {
    // Measured in the list's font and halved: each change of scale makes a new font, and the
    // rule must be drawn at the list's scale (its half step follows the scale).
    const int width = static_cast<int>(device.textWidth(figures) * kFiguresScale);
    const int end = device.pageSize().width - kFiguresInset;
    const int start = std::max(end - width, 0);
    if (ruled) device.drawRuleBelow(start - kFiguresGap, end + kFiguresGap);
    device.setFontScale(kFiguresScale);
    device.printAt(device.marginToDeviceX(start), device.lineY() - kFiguresDrop, figures);
    device.setFontScale(1.0);
}

// The separator above a cassette's films, with its figures (none: a plain rule). When the
// half step starts a new page, the figures stand at the top of that page without a rule.
void drawSeparator(PrinterDevice& device, std::string_view figures) {
    if (figures.empty()) {
        device.drawRuleBelow();
    } else {
        printFigures(device, figures, true);
    }
}

}  // namespace

std::vector<FilmRecord*> titleOrder(FilmCollection& films) {
    return references<FilmRecord>(films);
}

std::vector<const FilmRecord*> titleOrder(const FilmCollection& films) {
    return references<const FilmRecord>(films);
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
                        ListColumns columns, int tapeLength) {
    if (films.empty()) return;
    auto figures = [&](std::size_t first) {
        if (tapeLength <= 0 || films[first]->cassetteNumber == 0) return std::string();
        return spaceSummary(spaceOfRun(films, first), tapeLength);
    };
    drawSeparator(device, figures(0));
    auto cassette = films.front()->cassetteNumber;
    for (std::size_t i = 0; i < films.size(); ++i) {
        if (films[i]->cassetteNumber != cassette) {
            cassette = films[i]->cassetteNumber;
            // The separator closes the cassette before and opens this one; when this one
            // moves to a new page, that page starts with a separator of its own, which takes
            // the figures. Whether it moves is known before anything is drawn: the fit test
            // walks the rows below the separator still to come.
            const std::string text = figures(i);
            if (device.nextRowHalfLine() && groupFits(device, films, i)) {
                drawSeparator(device, text);
            } else {
                device.drawRuleBelow();
                if (!groupFits(device, films, i)) {
                    device.newPage();
                    drawSeparator(device, text);
                } else if (!text.empty()) {
                    printFigures(device, text, false);  // the half step started this page
                }
            }
        }
        printListLine(device, *films[i], columns);
    }
    device.drawRuleBelow();
}

}  // namespace spulora
