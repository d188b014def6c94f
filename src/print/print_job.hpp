#pragma once

#include <functional>

#include "print/page_book.hpp"
#include "print/printer_device.hpp"

// A print command's job, run on paper, counted or kept for the preview: one drawing, the same
// layout code for all three.
namespace spulora {

enum class PrintOutcome {
    printed,
    failed,     // the printer could not be opened, or the print system refused the job
    cancelled,  // the user declined a question of the print system (the PDF file name) or
                // stopped the job
};

// Everything a print command draws on an open job, from its font and margins to its last
// endDocument. It must draw the same pages each time it runs on the same device state.
using PrintDrawing = std::function<void(PrinterDevice&)>;

// Follows a running job page by page (the progress dialog).
class JobMonitor {
public:
    virtual ~JobMonitor() = default;
    // The job is open. countPages lays the job out once more, drawing nothing, and gives its
    // pages: it costs a layout, so call it only when the figure is wanted.
    virtual void started(std::function<int()> countPages) = 0;
    // pagesFinished pages are done; false stops the job.
    virtual bool pageFinished(int pagesFinished) = 0;
    // The job is closed (printed, failed or stopped).
    virtual void ended() = 0;
};

// Prints the drawing as one job on the device's prepared queue: opens the job (the PDF queue
// asks for its file here), draws and closes it. A monitor follows the pages and may stop the
// job, which is then discarded: nothing reaches the print system, no file is left.
PrintOutcome runPrintJob(PrinterDevice& device, const PrintDrawing& drawing,
                         JobMonitor* monitor = nullptr);

// The pages of the drawing on the device's prepared queue, laid out on the queue's measuring
// canvas of a copy of the device; nothing is printed. 0 when no job can be laid out.
int countPages(const PrinterDevice& device, const PrintDrawing& drawing);

struct RecordedPages {
    PrintOutcome outcome = PrintOutcome::failed;
    PageBook pages;
};

// The pages of the drawing on the device's prepared queue, kept for the preview: laid out
// on a copy of the device, measured as the queue measures, exactly as runPrintJob would
// print them. The monitor may stop it (outcome cancelled).
RecordedPages recordPages(const PrinterDevice& device, const PrintDrawing& drawing,
                          JobMonitor* monitor = nullptr);

}  // namespace spulora
