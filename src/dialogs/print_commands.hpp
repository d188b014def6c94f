#pragma once

#include <functional>

#include "db/film_record.hpp"
#include "print/print_job.hpp"
#include "print/print_preview.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"

namespace spulora::window {
class Window;
}

// What the print commands do around a job and its preview.
namespace spulora {

// Runs a print job under the progress dialog (the job is given the dialog's monitor); dialog
// 55 when the printer fails. The job's outcome.
PrintOutcome printWithProgress(const std::function<PrintOutcome(JobMonitor*)>& job,
                               window::Window* owner);

// A preview's answer as a print command takes it: true for "~Drucken" there; dialog 55 when
// the printer could not be prepared or opened.
bool printFromPreview(PreviewChoice choice, window::Window* owner);

// The data sheet of one film from a pop-up menu (the table's film menu, the name
// assistants): printed on the printer with the progress dialog (dialog 55 when the printer
// fails), or first shown in the preview, whose "~Drucken" prints it the same way.
void printFilmSheetOf(PrinterDevice& printer, const FilmRecord& film, const PrintSettings& settings,
                      window::Window* owner);
void previewFilmSheetOf(PrinterDevice& printer, const FilmRecord& film,
                        const PrintSettings& settings, window::Window* owner);

}  // namespace spulora
