#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "db/film_collection.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"

// The three printed lists of the whole collection and the occupancy order they share with the
// screen list. The layouts print from the device's current line on a started document.
namespace spulora {

enum class FilmListKind { shortList = 1, longList = 2, occupancy = 3 };

// References to the films in collection (title) order.
std::vector<FilmRecord*> titleOrder(FilmCollection& films);
std::vector<const FilmRecord*> titleOrder(const FilmCollection& films);

// The films ordered by cassette, then by position, both ascending; films with equal numbers
// keep their collection (title) order. The collection itself is not touched.
std::vector<const FilmRecord*> occupancyOrder(const FilmCollection& films);

// Optional columns of the short list and the occupancy list.
struct ListColumns {
    bool cassette = false;     // cassette number at the margin, the title 130 to its right
    bool runningTime = false;  // "<minutes> min." right-aligned; nothing for a time of 0
};

// The title centred at scale 2.0 and the subtitle at 1.4, each followed by an empty line
// (one line between them); an empty text is left out. Ends at scale 1.0.
void printListHeading(PrinterDevice& device, std::string_view title, std::string_view subtitle);

// One line per film, in the given order.
void printShortList(PrinterDevice& device, std::span<const FilmRecord* const> films,
                    ListColumns columns);

// Each film's data sheet between two empty lines, with the film-data switches of settings.
void printLongList(PrinterDevice& device, std::span<const FilmRecord* const> films,
                   const PrintSettings& settings);

// The films (in occupancy order) as lines of the short list, each cassette between separator
// lines. A cassette's first four lines (fewer films: all lines and the closing separator)
// stay together: when they do not fit, the cassette starts a new page with a separator.
// With a tapeLength (minutes at SP) above 0, the separator above each cassette's films
// carries the cassette's used and free minutes in small print; films without a cassette get
// none. The figures change no line's position.
void printOccupancyList(PrinterDevice& device, std::span<const FilmRecord* const> films,
                        ListColumns columns, int tapeLength = 0);

}  // namespace spulora
