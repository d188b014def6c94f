/*
 * Joins print jobs and previews to the messages shown around them. A preview's answer goes through
 * printFromPreview, and only PreviewChoice::print leads on to the real job, which
 * printWithProgress runs with a monitor.
 */
#include "dialogs/print_commands.hpp"

#include "dialogs/message_dialog.hpp"
#include "print/film_print_job.hpp"
#include "print/print_progress_dialog.hpp"
#include "resources/ids.hpp"

namespace spulora {

PrintOutcome printWithProgress(const std::function<PrintOutcome(JobMonitor*)>& job,
                               window::Window* owner) {
    ProgressDialog progress(owner);
    const PrintOutcome outcome = job(progress.monitor());
    // The progress dialog is still in scope here and is destroyed only on return. Outcomes other
    // than failed bring up no message.
    if (outcome == PrintOutcome::failed) MessageDialog(ids::kPrinterFailedDialog, owner).run();
    return outcome;
}

bool printFromPreview(PreviewChoice choice, window::Window* owner) {
    if (choice == PreviewChoice::failed) MessageDialog(ids::kPrinterFailedDialog, owner).run();
    return choice == PreviewChoice::print;
}

void printFilmSheetOf(PrinterDevice& printer, const FilmRecord& film, const PrintSettings& settings,
                      window::Window* owner) {
    // Capturing by reference is enough, because the job has finished before printWithProgress
    // returns.
    printWithProgress(
        [&](JobMonitor* monitor) { return printFilmSheets(printer, {&film}, settings, monitor); },
        owner);
}

void previewFilmSheetOf(PrinterDevice& printer, const FilmRecord& film,
                        const PrintSettings& settings, window::Window* owner) {
    if (printFromPreview(previewPrint(printer, filmSheetsDrawing({&film}, settings), owner),
                         owner)) {
        printFilmSheetOf(printer, film, settings, owner);
    }
}

}  // namespace spulora
