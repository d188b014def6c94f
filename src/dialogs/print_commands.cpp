#include "dialogs/print_commands.hpp"

#include "dialogs/message_dialog.hpp"
#include "print/film_print_job.hpp"
#include "print/print_progress_dialog.hpp"
#include "resources/ids.hpp"

namespace spulora {

bool printFromPreview(PreviewChoice choice, window::Window* owner) {
    if (choice == PreviewChoice::failed) MessageDialog(ids::kPrinterFailedDialog, owner).run();
    return choice == PreviewChoice::print;
}

void printFilmSheetOf(PrinterDevice& printer, const FilmRecord& film, const PrintSettings& settings,
                      window::Window* owner) {
    ProgressDialog progress(owner);
    if (printFilmSheets(printer, {&film}, settings, progress.monitor()) == PrintOutcome::failed) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
    }
}

void previewFilmSheetOf(PrinterDevice& printer, const FilmRecord& film,
                        const PrintSettings& settings, window::Window* owner) {
    if (printFromPreview(previewPrint(printer, filmSheetsDrawing({&film}, settings), owner),
                         owner)) {
        printFilmSheetOf(printer, film, settings, owner);
    }
}

}  // namespace spulora
