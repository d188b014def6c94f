// Printing the occupancy list of a generated collection into a PDF file through the program's
// print system (Qt's PDF writer), three ways in one run:
//
// - OccupancyListToPdf: the job as it ran before print progress existed: the layout drawn
//   straight into the PDF file, no page count, no dialog. Target: 65,535 films in at most
//   10 s. The counters give the pages, the file size, the resident memory before printing and
//   the process's peak resident memory before and after: printing must not hold the pages, so
//   the peak grows by little.
// - OccupancyListToPdfWithProgress: the job as the program runs it now: through the PDF
//   queue (a temporary file, put in place at the end), with the progress dialog, which opens
//   after half a second, counts the pages and repaints about 10 times a second. Target: at
//   most 1.2 times the first.
// - OccupancyListPreviewFirstPage: the print preview up to its first page on the screen:
//   the pages laid out and kept, the preview dialog made and its first page drawn at the
//   page's width (the scripted user closes the dialog as soon as it shows). Target: 1 s.
//
// The second argument switches the cassettes' used and free minutes in the occupancy list on
// (1, as by default) or off (0). The dialogs run on the offscreen platform.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QPageLayout>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "db/film_collection.hpp"
#include "print/film_print_job.hpp"
#include "print/print_preview.hpp"
#include "print/print_progress_dialog.hpp"
#include "print/qt_print_canvas.hpp"
#include "print/qt_print_spooler.hpp"
#include "resources/ids.hpp"
#include "support/film_generator.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

constexpr std::uint64_t kSeed = 42;

// Resident memory now, from /proc/self/statm.
double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The highest resident memory the process ever had.
double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// CUPS is pointed at a socket that does not exist: the PDF queue is the only queue.
const int kNoSystemQueues = ::setenv("CUPS_SERVER", "/nonexistent/spulora-cups.sock", 1);

// One collection for all benchmarks of a size.
const FilmCollection& collection(std::size_t count) {
    static FilmCollection films;
    if (films.size() != count) {
        films.clear();
        testsupport::fillCollection(films, count, kSeed);
    }
    return films;
}

// The occupancy list of range(0) films, cassette column and page numbers on, on the PDF
// queue. The application object lives in main (window_bench_main.cpp).
struct OccupancyJob {
    const FilmCollection& films;
    // Named after the process, so that two runs on one machine do not write one file.
    std::string pdf = (std::filesystem::temp_directory_path() /
                       ("spulora-occupancy-bench-" + std::to_string(::getpid()) + ".pdf"))
                          .string();
    std::shared_ptr<QtPrintSpooler> spooler;
    PrinterDevice device;
    PrintSettings settings;
    PrintDrawing drawing;

    explicit OccupancyJob(const benchmark::State& state)
        : films(collection(static_cast<std::size_t>(state.range(0)))),
          spooler(std::make_shared<QtPrintSpooler>()),
          device(spooler) {
        spooler->setPdfFileNameProvider([file = pdf] { return file; });
        device.selectDefaultQueue();
        device.prepare();
        settings.occupancyCassette = 1;
        settings.occupancyPageNumbers = 1;
        settings.occupancySpace = static_cast<std::uint8_t>(state.range(1));
        drawing = filmListDrawing(films, FilmListKind::occupancy, settings);
    }
    double pdfMegabytes() const {
        return static_cast<double>(std::filesystem::file_size(pdf)) / 1e6;
    }
};

void OccupancyListToPdf(benchmark::State& state) {
    OccupancyJob job(state);
    const double residentBefore = residentMegabytes();
    const double peakBefore = peakMegabytes();
    int pages = 0;
    for (auto _ : state) {
        // A4, no unprintable strips, straight into the file: the job of the PDF queue as it
        // was.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(), QPageLayout::Millimeter, QMarginsF()));
        printer->setOutputFileName(QString::fromStdString(job.pdf));
        PageInfo page{2100, 2970, true, 2100, 2970};
        auto canvas = std::make_unique<QtPrintCanvas>(std::move(printer), page,
                                                      [](bool written) { return written; });
        if (!canvas->begin() || !job.device.beginJob(std::move(canvas))) {
            state.SkipWithError("no PDF file");
            return;
        }
        job.drawing(job.device);
        if (!job.device.close()) {
            state.SkipWithError("printing failed");
            return;
        }
        pages = job.device.jobPages();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = job.pdfMegabytes();
    state.counters["rss_MB_before"] = residentBefore;
    state.counters["peak_MB_before"] = peakBefore;
    state.counters["peak_MB_after"] = peakMegabytes();
    std::filesystem::remove(job.pdf);
}

void OccupancyListToPdfWithProgress(benchmark::State& state) {
    OccupancyJob job(state);
    int pages = 0;
    for (auto _ : state) {
        ProgressDialog progress(nullptr);
        if (printFilmList(job.device, job.films, FilmListKind::occupancy, job.settings,
                          kDefaultTapeLength, progress.monitor()) != PrintOutcome::printed) {
            state.SkipWithError("printing failed");
            return;
        }
        pages = job.device.jobPages();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = job.pdfMegabytes();
    std::filesystem::remove(job.pdf);
}

void OccupancyListPreviewFirstPage(benchmark::State& state) {
    OccupancyJob job(state);
    window::ScriptedUser user;
    user.onEvery(ids::kPrintPreviewDialog,
                 [](window::DialogProbe& d) { d.press(ids::kPreviewClose); });
    user.onEvery(ids::kPrintProgressDialog, [](window::DialogProbe&) {});
    for (auto _ : state) previewPrint(job.device, job.drawing, nullptr);
}

// The parts: the page count the progress dialog asks for, and the pages kept for the preview
// (with the memory they take).
void OccupancyListPageCount(benchmark::State& state) {
    OccupancyJob job(state);
    int pages = 0;
    for (auto _ : state) pages = countPages(job.device, job.drawing);
    state.counters["pages"] = pages;
}

void OccupancyListRecordPages(benchmark::State& state) {
    OccupancyJob job(state);
    int pages = 0;
    double heapOfPages = 0;
    for (auto _ : state) {
        const std::size_t heapBefore = ::mallinfo2().uordblks;
        const RecordedPages recorded = recordPages(job.device, job.drawing);
        pages = recorded.pages.pageCount();
        heapOfPages = static_cast<double>(::mallinfo2().uordblks - heapBefore) / 1048576.0;
    }
    state.counters["pages"] = pages;
    state.counters["heap_MB_of_pages"] = heapOfPages;
}

BENCHMARK(OccupancyListPageCount)->Args({65535, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(OccupancyListRecordPages)->Args({65535, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(OccupancyListToPdf)
    ->Args({1000, 1})
    ->Args({65535, 1})
    ->Args({65535, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OccupancyListToPdfWithProgress)
    ->Args({1000, 1})
    ->Args({65535, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OccupancyListPreviewFirstPage)
    ->Args({1000, 1})
    ->Args({65535, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spulora
