#pragma once

#include "db/film_record.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"

namespace spulora {

// Prints one film as a data sheet from the device's current line on: labels at the left
// margin with the values 500 to their right, and indented lists at scale 0.8 for categories,
// cast and crew (two columns), files and pictures. Which single fields appear follows the
// film-data switches of the settings; title and lists without a switch always print.
// The caller sets the left margin to 200 first; the sheet leaves it at 200 and the font
// scale at 1.0.
void printFilmSheet(PrinterDevice& device, const FilmRecord& film, const PrintSettings& settings);

}  // namespace spulora
