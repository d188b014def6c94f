/*
 * Runs whole film sheet print jobs against a recording spooler and checks both the reported
 * outcome and the operations that reached the spooler. The tests keep a handle on the spooler that
 * the device prints through, so flags set on it beforehand steer a job, and its recorded jobs can
 * be read afterwards. One sheet per film goes into a single job, which may run over several pages.
 */
#include "print/film_print_job.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "print/recording_spooler.hpp"

namespace spulora {
namespace {

FilmRecord titled(std::string_view title) {
    FilmRecord film;
    film.setText(TextField::Title, title);
    return film;
}

struct Printer {
    std::shared_ptr<RecordingSpooler> spooler = std::make_shared<RecordingSpooler>();
    std::unique_ptr<PrinterDevice> device;

    explicit Printer(bool withQueue = true) {
        // Without this block the queue list stays empty and selectDefaultQueue() has nothing to
        // pick, which the failure test relies on. The list must be filled before that call.
        if (withQueue) {
            spooler->queueList = {{"Q", "", "DRV.Model"}};
            spooler->defaultQueueValue = "Q";
        }
        device = std::make_unique<PrinterDevice>(spooler);
        device->selectDefaultQueue();
    }
};

// Each sheet sits between two empty lines, with margins of 200 and 14 pt: on the A4 page of
// the recording spooler the text area's top is at device y 2670 and the pitch is 46.
TEST(FilmPrintJob, SheetsFollowEachOtherBetweenEmptyLines) {
    Printer p;
    FilmRecord a = titled("Alien");
    FilmRecord b = titled("Brazil");
    PrintSettings settings;
    EXPECT_EQ(printFilmSheets(*p.device, {&a, &b}, settings), PrintOutcome::printed);
    ASSERT_EQ(p.spooler->jobs.size(), 1u);
    const RecordedJob& job = p.spooler->lastJob();
    EXPECT_TRUE(job.finished);
    std::vector<std::pair<int, std::string>> lines;
    for (const PrintOp& op : job.texts())
        if (!op.text.empty()) lines.emplace_back(op.y, op.text);
    const int top = 2670;
    const int pitch = 46;
    EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{{top - 2 * pitch, "Filmtitel:"},
                                                               {top - 2 * pitch, "Alien"},
                                                               {top - 5 * pitch, "Filmtitel:"},
                                                               {top - 5 * pitch, "Brazil"}}));
    EXPECT_EQ(job.opsOf(PrintOp::Kind::NewFrame).size(), 0u);
}

TEST(FilmPrintJob, ManySheetsContinueOnNewPages) {
    Printer p;
    std::vector<FilmRecord> films(40, titled("Metropolis"));
    std::vector<const FilmRecord*> refs;
    // These pointers aim into films, so that vector must not grow once they are taken.
    for (const FilmRecord& f : films) refs.push_back(&f);
    EXPECT_EQ(printFilmSheets(*p.device, refs, PrintSettings{}), PrintOutcome::printed);
    const RecordedJob& job = p.spooler->lastJob();
    // 40 sheets of three lines at pitch 46 need 5520 units, more than a text area starting at 2670
    // can hold.
    EXPECT_GE(job.opsOf(PrintOp::Kind::NewFrame).size(), 1u);
    int titles = 0;
    for (const PrintOp& op : job.texts()) titles += op.text == "Metropolis";
    EXPECT_EQ(titles, 40);
}

TEST(FilmPrintJob, FailuresAreToldFromADeclinedFileName) {
    FilmRecord a = titled("Alien");
    {
        Printer none(false);
        EXPECT_EQ(printFilmSheets(*none.device, {&a}, {}), PrintOutcome::failed);
        EXPECT_TRUE(none.spooler->jobs.empty());
    }
    {
        Printer p;
        p.spooler->openFails = true;
        EXPECT_EQ(printFilmSheets(*p.device, {&a}, {}), PrintOutcome::failed);
    }
    {
        Printer p;
        p.spooler->openCancelled = true;
        // The cancel flag stays set for the next call, which therefore runs with both flags on and
        // must still report a failure.
        EXPECT_EQ(printFilmSheets(*p.device, {&a}, {}), PrintOutcome::cancelled);
        // A queue that fails afterwards is a failure, not a second cancellation.
        p.spooler->pageUnavailable = true;
        EXPECT_EQ(printFilmSheets(*p.device, {&a}, {}), PrintOutcome::failed);
    }
    {
        Printer p;
        p.spooler->finishFails = true;
        EXPECT_EQ(printFilmSheets(*p.device, {&a}, {}), PrintOutcome::failed);
    }
}

}  // namespace
}  // namespace spulora
