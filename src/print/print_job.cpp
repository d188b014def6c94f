/*
 * Runs a drawing callback on a printer device as a real job, as a mere page count, or into a page
 * book. Counting and recording work on a copy, so the caller's device keeps its state. drawJob
 * holds the part that real and recorded jobs share: the monitor, the drawing, the closing and the
 * outcome.
 */
#include "print/print_job.hpp"

namespace spulora {

namespace {

// Draws on a device whose job is open, followed by the monitor; closes the job.
PrintOutcome drawJob(PrinterDevice& device, const PrinterDevice& start, const PrintDrawing& drawing,
                     JobMonitor* monitor) {
    if (monitor != nullptr) {
        // Counts from start because device already has its job open. Both captures are references,
        // so the function must not be called after drawJob's caller has returned.
        monitor->started([&start, &drawing] { return countPages(start, drawing); });
        device.setPageObserver([monitor](int pages) { return monitor->pageFinished(pages); });
    }
    drawing(device);
    const bool taken = device.close();
    if (monitor != nullptr) monitor->ended();
    // Asked before taken is looked at, so a stopped job is reported as cancelled whatever close
    // returned.
    if (device.jobStopped()) return PrintOutcome::cancelled;
    return taken ? PrintOutcome::printed : PrintOutcome::failed;
}

}  // namespace

PrintOutcome runPrintJob(PrinterDevice& device, const PrintDrawing& drawing, JobMonitor* monitor) {
    const PrinterDevice start = device;  // the state the drawing starts from, for the count
    if (!device.beginJob()) {
        return device.jobCancelled() ? PrintOutcome::cancelled : PrintOutcome::failed;
    }
    return drawJob(device, start, drawing, monitor);
}

int countPages(const PrinterDevice& device, const PrintDrawing& drawing) {
    PrinterDevice copy = device;
    if (!copy.beginJob(copy.measuringCanvas())) return 0;
    drawing(copy);
    copy.close();
    return copy.jobPages();
}

RecordedPages recordPages(const PrinterDevice& device, const PrintDrawing& drawing,
                          JobMonitor* monitor) {
    RecordedPages recorded;
    PrinterDevice copy = device;
    std::unique_ptr<PrintCanvas> measure = copy.measuringCanvas();
    if (!measure ||
        !copy.beginJob(std::make_unique<PageRecorder>(std::move(measure), recorded.pages))) {
        return recorded;
    }
    recorded.outcome = drawJob(copy, device, drawing, monitor);
    return recorded;
}

}  // namespace spulora
