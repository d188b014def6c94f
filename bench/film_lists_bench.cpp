// Printing the occupancy list of a generated collection into a PDF file through the program's
// print system (Qt's PDF writer), with the cassettes' figures (second argument 1, as by
// default) and without them (0). Target: 65,535 films in at most 10 s. The counters give the
// pages, the file size, the resident memory before printing and the process's peak resident
// memory before and after: printing must not hold the pages, so the peak grows by little.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "db/film_collection.hpp"
#include "print/film_print_job.hpp"
#include "print/qt_print_spooler.hpp"
#include "support/film_generator.hpp"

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

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "film_lists_bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("CUPS_SERVER", "/nonexistent/spulora-cups.sock", 1);  // the PDF queue only
    static QGuiApplication app(argc, argv);
    return app;
}

void OccupancyListToPdf(benchmark::State& state) {
    application();
    FilmCollection films;
    testsupport::fillCollection(films, static_cast<std::size_t>(state.range(0)), kSeed);
    const std::string pdf =
        (std::filesystem::temp_directory_path() / "spulora-occupancy-bench.pdf").string();
    auto spooler = std::make_shared<QtPrintSpooler>();
    spooler->setPdfFileNameProvider([pdf] { return pdf; });
    PrinterDevice device(spooler);
    device.selectDefaultQueue();
    PrintSettings settings;
    settings.occupancyCassette = 1;
    settings.occupancyPageNumbers = 1;
    settings.occupancySpace = static_cast<std::uint8_t>(state.range(1));

    const double residentBefore = residentMegabytes();
    const double peakBefore = peakMegabytes();
    int pages = 0;
    for (auto _ : state) {
        if (printFilmList(device, films, FilmListKind::occupancy, settings) !=
            PrintOutcome::printed) {
            state.SkipWithError("printing failed");
            return;
        }
        pages = device.pageCounter();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1e6;
    state.counters["rss_MB_before"] = residentBefore;
    state.counters["peak_MB_before"] = peakBefore;
    state.counters["peak_MB_after"] = peakMegabytes();
    std::filesystem::remove(pdf);
}
BENCHMARK(OccupancyListToPdf)
    ->Args({1000, 1})
    ->Args({65535, 1})
    ->Args({65535, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spulora
