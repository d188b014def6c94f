#include "print/print_job.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "print/film_print_job.hpp"
#include "print/print_progress.hpp"
#include "print/recording_spooler.hpp"
#include "support/film_generator.hpp"
#include "table/table_layout.hpp"

// Print jobs page by page: the page count, a job stopped at a page, and the recorded pages of
// the preview against the printed ones, all through the recording print system.
namespace spulora {
namespace {

std::shared_ptr<RecordingSpooler> oneQueue() {
    auto spooler = std::make_shared<RecordingSpooler>();
    spooler->queueList = {{"Q", "", "DRV.Model"}};
    spooler->defaultQueueValue = "Q";
    return spooler;
}

// Every drawing call of a job, page by page (texts, lines, fonts; page breaks split).
std::vector<std::vector<PrintOp>> pagesOf(const RecordedJob& job) {
    std::vector<std::vector<PrintOp>> pages;
    for (const PrintOp& op : job.ops) {
        if (op.kind == PrintOp::Kind::StartDocument || op.kind == PrintOp::Kind::NewFrame) {
            pages.emplace_back();
        } else if (!pages.empty() && op.kind != PrintOp::Kind::EndDocument) {
            pages.back().push_back(op);
        }
    }
    return pages;
}

std::string describe(const PrintOp& op) {
    return std::to_string(static_cast<int>(op.kind)) + " " + std::to_string(op.x) + "," +
           std::to_string(op.y) + " " + op.text + op.faceName + " " + std::to_string(op.boxHeight);
}

std::vector<std::string> describe(const std::vector<PrintOp>& ops) {
    std::vector<std::string> out;
    for (const PrintOp& op : ops) out.push_back(describe(op));
    return out;
}

// A monitor that stops the job when a given number of pages is finished, and counts.
struct StopAt : JobMonitor {
    int stopAt;
    int pagesSeen = 0;
    int count = -1;
    bool hasEnded = false;
    explicit StopAt(int page) : stopAt(page) {}
    void started(std::function<int()> countPages) override { count = countPages(); }
    bool pageFinished(int pages) override {
        pagesSeen = pages;
        return pages != stopAt;
    }
    void ended() override { hasEnded = true; }
};

class PrintJobs : public ::testing::Test {
protected:
    PrintJobs() {
        device.selectDefaultQueue();
        device.prepare();
        testsupport::fillCollection(films, 300, 7);
        settings.occupancyRunningTime = 1;  // right-aligned texts: widths must agree
        settings.occupancyPageNumbers = 1;  // centred page numbers too
        settings.occupancySubtitle = "Alle Kassetten";
        for (std::size_t i = 0; i < films.size(); ++i) rows.push_back(&films.at(i));
    }

    // The occupancy list, a few sheets with lists in small print, and two copies of a table.
    std::vector<std::pair<std::string, PrintDrawing>> drawings() {
        sheets.clear();
        for (std::size_t i = 0; i < 30; ++i) sheets.push_back(&films.at(i));
        return {{"occupancy", filmListDrawing(films, FilmListKind::occupancy, settings)},
                {"sheets", filmSheetsDrawing(sheets, settings)},
                {"table", tableDrawing({rows, tableSettings, widths, 11}, settings.longListFont(),
                                       {2, 4, 2})}};
    }

    std::shared_ptr<RecordingSpooler> spooler = oneQueue();
    PrinterDevice device{spooler};
    FilmCollection films;
    PrintSettings settings;
    std::vector<const FilmRecord*> sheets;
    std::vector<FilmRecord*> rows;
    TableSettings tableSettings;
    ColumnWidths widths{30, 30, 30, 200, 0, 0, 0, 0, 0, 0, 0, 0};
};

TEST_F(PrintJobs, ThePreviewHasThePrintedPagesWithTheirTextsAtTheirPlaces) {
    for (const auto& [name, drawing] : drawings()) {
        SCOPED_TRACE(name);
        ASSERT_EQ(runPrintJob(device, drawing), PrintOutcome::printed);
        const auto printed = pagesOf(spooler->lastJob());
        const RecordedPages preview = recordPages(device, drawing);
        ASSERT_EQ(preview.outcome, PrintOutcome::printed);
        ASSERT_EQ(preview.pages.pageCount(), static_cast<int>(printed.size()));
        ASSERT_GT(printed.size(), 1u);
        for (int page = 0; page < preview.pages.pageCount(); ++page) {
            EXPECT_EQ(describe(preview.pages.opsOf(page)),
                      describe(printed[static_cast<std::size_t>(page)]))
                << "page " << page + 1;
        }
        EXPECT_EQ(countPages(device, drawing), preview.pages.pageCount());
    }
    // Neither the count nor the preview opened a job of the print system.
    EXPECT_EQ(spooler->jobs.size(), 3u);
}

TEST_F(PrintJobs, AStoppedJobDrawsNothingMoreAndIsDiscarded) {
    const PrintDrawing drawing = filmListDrawing(films, FilmListKind::occupancy, settings);
    const int pages = countPages(device, drawing);
    ASSERT_GE(pages, 4);
    for (const int stop : {1, 3, pages}) {
        SCOPED_TRACE(stop);
        StopAt monitor(stop);
        EXPECT_EQ(runPrintJob(device, drawing, &monitor), PrintOutcome::cancelled);
        EXPECT_EQ(monitor.count, pages);
        EXPECT_EQ(monitor.pagesSeen, stop);
        EXPECT_TRUE(monitor.hasEnded);
        const RecordedJob& job = spooler->lastJob();
        EXPECT_TRUE(job.discarded);
        EXPECT_FALSE(job.finished);
        EXPECT_EQ(pagesOf(job).size(), static_cast<std::size_t>(stop));
        EXPECT_TRUE(device.jobStopped());
        EXPECT_FALSE(device.jobOpen());
    }
    // The next job on the device starts afresh.
    EXPECT_EQ(runPrintJob(device, drawing), PrintOutcome::printed);
    EXPECT_TRUE(spooler->lastJob().finished);
    EXPECT_EQ(pagesOf(spooler->lastJob()).size(), static_cast<std::size_t>(pages));
}

TEST_F(PrintJobs, AStoppedPreviewKeepsNoPagesAndCopiesOfTablesCountEveryPage) {
    const PrintDrawing drawing = drawings()[2].second;
    // Pages 2 to 4 of 300 rows (58 a page), twice.
    EXPECT_EQ(countPages(device, drawing), 6);
    StopAt monitor(4);
    const RecordedPages stopped = recordPages(device, drawing, &monitor);
    EXPECT_EQ(stopped.outcome, PrintOutcome::cancelled);
    EXPECT_EQ(monitor.count, 6);
    EXPECT_TRUE(spooler->jobs.empty());
}

TEST_F(PrintJobs, NothingIsLaidOutWithoutAQueue) {
    spooler->pageUnavailable = true;
    PrinterDevice unprepared(spooler);
    unprepared.selectDefaultQueue();
    const PrintDrawing drawing = drawings()[0].second;
    EXPECT_EQ(countPages(unprepared, drawing), 0);
    EXPECT_EQ(recordPages(unprepared, drawing).outcome, PrintOutcome::failed);
}

// A clock that moves by the next of its steps each time it is read (the last step repeats),
// and a view that writes down what it is asked to show.
struct Steps {
    std::chrono::steady_clock::time_point now{};
    std::vector<int> steps;  // milliseconds
    std::size_t next = 0;
    explicit Steps(std::vector<int> s) : steps(std::move(s)) {
        installProgressClock([this] {
            now += std::chrono::milliseconds(steps[std::min(next++, steps.size() - 1)]);
            return now;
        });
    }
    ~Steps() { installProgressClock(nullptr); }
};

struct ViewLog : ProgressView {
    std::vector<std::string> shown;
    int opens = 0;
    int closes = 0;
    int stopAfter = -1;  // shows before the user presses "~Abbruch"
    void open() override { ++opens; }
    bool show(int page, int pageCount) override {
        shown.push_back(progressText(page, pageCount));
        return stopAfter < 0 || static_cast<int>(shown.size()) < stopAfter;
    }
    void close() override { ++closes; }
};

TEST_F(PrintJobs, ProgressShowsAfterHalfASecondAndStopsTheJobWhenAsked) {
    const PrintDrawing drawing = filmListDrawing(films, FilmListKind::occupancy, settings);
    const int pages = countPages(device, drawing);
    ASSERT_EQ(pages, 7);
    const std::string last = "Seite 7 von 7";
    struct Case {
        std::vector<int> steps;  // the clock moves this much when the job opens, at each page
        int stopAfter;
        std::vector<std::string> shown;
        PrintOutcome outcome;
    };
    const Case cases[] = {
        // Quick pages: the job ends before half a second; nothing is shown.
        {{20}, -1, {}, PrintOutcome::printed},
        // 200 ms a page: the dialog opens when page 4 is begun and follows every page.
        {{200},
         -1,
         {"Seite 4 von 7", "Seite 5 von 7", "Seite 6 von 7", last, last},
         PrintOutcome::printed},
        // A slow first page, then 60 ms a page: every second page is shown.
        {{0, 600, 60},
         -1,
         {"Seite 2 von 7", "Seite 4 von 7", "Seite 6 von 7", last},
         PrintOutcome::printed},
        // "~Abbruch" at the second showing.
        {{200}, 2, {"Seite 4 von 7", "Seite 5 von 7"}, PrintOutcome::cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.back());
        Steps clock{c.steps};
        ViewLog view;
        view.stopAfter = c.stopAfter;
        PrintProgress progress(view);
        EXPECT_EQ(runPrintJob(device, drawing, &progress), c.outcome);
        EXPECT_EQ(view.shown, c.shown);
        EXPECT_EQ(view.opens, c.shown.empty() ? 0 : 1);
        EXPECT_EQ(view.closes, view.opens);
        EXPECT_EQ(spooler->lastJob().discarded, c.outcome == PrintOutcome::cancelled);
    }
}

}  // namespace
}  // namespace spulora
