#pragma once

#include <vector>

#include "db/cassette_space.hpp"
#include "db/film_collection.hpp"
#include "print/film_lists.hpp"
#include "print/print_job.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"

namespace spulora {

// The data sheets of the films, in their order: the long list font at 14 pt, margins of
// 20 mm, an empty line before and after each sheet; a sheet continues on the next page when
// the page is full. The films and settings must outlive the drawing.
PrintDrawing filmSheetsDrawing(std::vector<const FilmRecord*> films, const PrintSettings& settings);

// A list of all films: the short and the long list in title order, the occupancy list in
// cassette order, each with its font, heading and options from settings; page numbers sit in
// a bottom margin of 25 mm instead of 20. An empty collection draws nothing. The collection's
// order is never changed. The occupancy list shows each cassette's used and free minutes on
// tapes of tapeLength minutes when the settings ask for them. The collection and settings must
// outlive the drawing.
PrintDrawing filmListDrawing(const FilmCollection& films, FilmListKind kind,
                             const PrintSettings& settings, int tapeLength = kDefaultTapeLength);

// One print job of filmSheetsDrawing on the device's chosen queue, followed by the monitor.
PrintOutcome printFilmSheets(PrinterDevice& device, const std::vector<const FilmRecord*>& films,
                             const PrintSettings& settings, JobMonitor* monitor = nullptr);

// One print job of filmListDrawing; an empty collection prints nothing (and opens no printer).
PrintOutcome printFilmList(PrinterDevice& device, const FilmCollection& films, FilmListKind kind,
                           const PrintSettings& settings, int tapeLength = kDefaultTapeLength,
                           JobMonitor* monitor = nullptr);

}  // namespace spulora
