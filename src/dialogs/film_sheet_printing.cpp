/*
 * Prints or previews the data sheet of a single film by passing a list of one to the general film
 * sheet functions, and reports a failure in a message dialog.
 */
#include "dialogs/film_sheet_printing.hpp"

#include "dialogs/message_dialog.hpp"
#include "print/film_print_job.hpp"
#include "print/print_preview.hpp"
#include "print/print_progress_dialog.hpp"
#include "resources/ids.hpp"

namespace spulora {

void printFilmSheetOf(PrinterDevice& printer, const FilmRecord& film,
                      const PrintSettings& settings, window::Window* owner) {
    ProgressDialog progress(owner);
    // Only a failure brings a message; any other outcome returns quietly.
    if (printFilmSheets(printer, {&film}, settings, progress.monitor()) == PrintOutcome::failed) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
    }
}

void previewFilmSheetOf(PrinterDevice& printer, const FilmRecord& film,
                        const PrintSettings& settings, window::Window* owner) {
    switch (previewPrint(printer, filmSheetsDrawing({&film}, settings), owner)) {
        case PreviewChoice::print:
            // Printing from the preview reports its own failure, so nothing is checked here.
            printFilmSheetOf(printer, film, settings, owner);
            break;
        case PreviewChoice::failed:
            MessageDialog(ids::kPrinterFailedDialog, owner).run();
            break;
        case PreviewChoice::closed:
            break;
    }
}

}  // namespace spulora
