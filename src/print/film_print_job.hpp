#pragma once

#include <vector>

#include "db/cassette_space.hpp"
#include "db/film_collection.hpp"
#include "print/film_lists.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"

namespace spulora {

enum class PrintOutcome {
    printed,
    failed,     // the printer could not be opened, or the print system refused the job
    cancelled,  // the user declined a question of the print system (the PDF file name)
};

// One print job with the data sheets of the films, in their order, on the device's chosen
// queue: the long list font at 14 pt, margins of 20 mm, an empty line before and after each
// sheet; a sheet continues on the next page when the page is full.
PrintOutcome printFilmSheets(PrinterDevice& device, const std::vector<const FilmRecord*>& films,
                             const PrintSettings& settings);

// One print job with a list of all films: the short and the long list in title order, the
// occupancy list in cassette order, each with its font, heading and options from settings;
// page numbers sit in a bottom margin of 25 mm instead of 20. An empty collection prints
// nothing (and opens no printer). The collection's order is never changed. The occupancy
// list shows each cassette's used and free minutes on tapes of tapeLength minutes when the
// settings ask for them.
PrintOutcome printFilmList(PrinterDevice& device, const FilmCollection& films, FilmListKind kind,
                           const PrintSettings& settings, int tapeLength = kDefaultTapeLength);

}  // namespace spulora
