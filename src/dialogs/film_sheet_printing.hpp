#pragma once

#include "db/film_record.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"

namespace spulora::window {
class Window;
}

// The data sheet of one film from a pop-up menu (the table's film menu, the name assistants).
namespace spulora {

// Prints it on the printer, with the progress dialog; dialog 55 when the printer fails.
void printFilmSheetOf(PrinterDevice& printer, const FilmRecord& film,
                      const PrintSettings& settings, window::Window* owner);

// Its print preview; "~Drucken" there prints it as printFilmSheetOf does.
void previewFilmSheetOf(PrinterDevice& printer, const FilmRecord& film,
                        const PrintSettings& settings, window::Window* owner);

}  // namespace spulora
