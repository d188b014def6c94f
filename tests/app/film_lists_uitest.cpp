/*
 * Drives the film list, occupancy list, print and preview commands through the real main window,
 * with scripted dialogs and a print system that records jobs instead of printing. A test first
 * queues what the user will do in the dialogs, then chooses the menu command; the queued handlers
 * run inside that call, so a handler may refer to the test's locals. Afterwards the test reads the
 * recorded jobs and the document. Scripts for the same dialog are used in the order they were
 * queued, and the base TearDown checks that none is left over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "print/print_progress.hpp"
#include "print/recording_spooler.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora::test {
namespace {

using window::DialogProbe;
using window::KeyEvent;
using window::VirtualKey;
using Lines = std::vector<std::string>;

// Cassette 0 stands for a film without a numbered cassette; the occupancy list puts such a film
// first, with no heading above it.
struct Film {
    const char* title;
    std::int16_t cassette = 0;
    std::int16_t position = 0;
};

// The main window with films as if loaded, on a recording print system with two queues.
class FilmLists : public MainWindowTest {
protected:
    // The print system is installed before the window starts, so a printer lookup during start-up
    // already meets the two queues. The films go in after start(), straight into the document.
    void SetUp() override {
        spooler->queueList = {{"Q1", "Erster", "DRV.Model"}, {"Q2", "Zweiter", "DRV.Model"}};
        spooler->defaultQueueValue = "Q1";
        installPrintSpooler(spooler);
        start();
        // Inserted out of title order on purpose: the document sorts them, so titles() gives
        // Alien, Brazil, Casablanca, Dune. On cassette 2 the positions run against the alphabet,
        // Casablanca at 1 and Alien at 2, which lets a test tell cassette order from title order.
        for (const Film& f : std::initializer_list<Film>{
                 {"Casablanca", 2, 1}, {"Alien", 2, 2}, {"Brazil", 0, 0}, {"Dune", 1, 5}}) {
            FilmRecord film;
            film.setText(TextField::Title, f.title);
            film.cassetteNumber = f.cassette;
            film.position = f.position;
            main->document().insertFilm(film);
        }
        // insertFilm on the document bypasses the window's own change path, and start() worked out
        // the command states while the document was empty. Without this call the commands that
        // need a film could still be disabled when a test chooses them.
        main->updateCommandStates();
    }
    // The base class first checks that the scripted dialogs were all shown. The print system is
    // then taken out, because the installed one is shared beyond this object and would otherwise
    // reach the next test.
    void TearDown() override {
        MainWindowTest::TearDown();
        installPrintSpooler(nullptr);
    }
    // Reads the document's own order, which tests compare before and after a command to show that
    // listing by cassette did not rearrange the films.
    Lines titles() {
        Lines out;
        for (std::size_t i = 0; i < main->document().size(); ++i)
            out.emplace_back(main->document().at(i).title());
        return out;
    }
    // Looks only at the most recent job, so it must be called after the job of interest and before
    // the next one. Empty text operations are dropped; the rest stay in the order they were
    // printed.
    Lines printedTexts() {
        Lines out;
        for (const PrintOp& op : spooler->lastJob().texts())
            if (!op.text.empty()) out.push_back(op.text);
        return out;
    }
    // Queues one film dialog that must show this title and is then closed with OK. Several calls
    // form a sequence, so the order of the calls is the order in which the films must be opened.
    // The title is captured by value because the handler runs after this method has returned.
    void expectFilmShown(const std::string& title) {
        user.on(ids::kFilmDisplayDialog, [title](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kFilmTitle), title);
            d.press(ids::kOk);
        });
    }

    // Films "Film 1" ... on cassettes 100 and upwards, three to a cassette, beside the four.
    void addFilms(int count) {
        // Film 1 gets cassette 100 position 2, film 2 gets 100/3, film 3 gets 101/1. With 150
        // films the last is 150/1, so the first cassette holds two of them, the last holds one,
        // and those between hold three.
        for (int n = 1; n <= count; ++n) {
            FilmRecord film;
            film.setText(TextField::Title, "Film " + std::to_string(n));
            film.cassetteNumber = static_cast<std::int16_t>(100 + n / 3);
            film.position = static_cast<std::int16_t>(n % 3 + 1);
            main->document().insertFilm(film);
        }
    }

    // Shared with the installed print system, so the test can set its answers beforehand and read
    // its jobs afterwards.
    std::shared_ptr<RecordingSpooler> spooler = std::make_shared<RecordingSpooler>();
    // Alphabetical, unlike the order in which SetUp inserts the films.
    const Lines titleOrder{"Alien", "Brazil", "Casablanca", "Dune"};
    // The films have no running time: they take no tape.
    const std::string heading1 =
        "\xC4\xC4 Kassette 1: 0 min belegt, 240 min frei, 1 Film ohne Laufzeit";
    // The first three bytes, two \xC4 and a space, belong to the list box only. The printed list
    // draws lines instead, so the print test compares with substr(3).
    const std::string heading2 =
        "\xC4\xC4 Kassette 2: 0 min belegt, 240 min frei, 2 Filme ohne Laufzeit";
};

// The preview shows the list chosen in dialog 19 page by page; closing it returns to the
// dialog, "~Drucken" there prints that list.
TEST_F(FilmLists, PreviewShowsTheChosenListAndPrintsFromIt) {
    addFilms(150);  // the occupancy list takes four pages
    // Builds the script for one visit to the preview; the flag only decides how it ends. Both
    // visits check the same starting state, page 1 and "Seitenbreite", so the second also shows
    // that the last page and the 200 % zoom of the first visit are not carried over.
    const auto previewScript = [](bool print) {
        return [print](DialogProbe& p) {
            EXPECT_EQ(p.title(), "Druckvorschau");
            EXPECT_EQ(p.text(ids::kPreviewPageText), "Seite 1 von 4");
            EXPECT_FALSE(p.isEnabled(ids::kPreviewPreviousPage));
            EXPECT_EQ(
                p.items(ids::kPreviewZoom)[static_cast<std::size_t>(p.selected(ids::kPreviewZoom))],
                "Seitenbreite");
            p.press(ids::kPreviewNextPage);
            p.press(ids::kPreviewNextPage);
            EXPECT_EQ(p.text(ids::kPreviewPageText), "Seite 3 von 4");
            p.press(ids::kPreviewLastPage);
            EXPECT_EQ(p.text(ids::kPreviewPageText), "Seite 4 von 4");
            EXPECT_FALSE(p.isEnabled(ids::kPreviewNextPage));
            p.press(ids::kPreviewFirstPage);
            EXPECT_EQ(p.text(ids::kPreviewPageText), "Seite 1 von 4");
            // 100 % is an A4 sheet at 96 dots per inch; 200 % twice that.
            p.selectText(ids::kPreviewZoom, "100 %");
            // A4 is 210 by 297 mm: 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded
            // to 794 and 1123.
            const window::Size actual = p.dialog().pictureSize(ids::kPreviewPicture);
            EXPECT_EQ(actual.width, 794);
            EXPECT_EQ(actual.height, 1123);
            p.selectText(ids::kPreviewZoom, "200 %");
            // 2 * 793.7 = 1587.4 gives 1587. Doubling the already rounded 794 would give 1588, so
            // the zoom has to be applied before rounding.
            EXPECT_EQ(p.dialog().pictureSize(ids::kPreviewPicture).width, 1587);
            p.press(print ? ids::kPrintButton : ids::kPreviewClose);
        };
    };
    // The first preview is closed and must leave this dialog open with no job made; the second
    // prints, which also ends this dialog. The preview scripts run nested inside the two presses.
    user.on(ids::kPrintListDialog, [&](DialogProbe& d) {
        d.click(ids::kPrintOccupancy);
        d.press(ids::kPreviewButton);
        EXPECT_FALSE(d.isDismissed());
        EXPECT_TRUE(spooler->jobs.empty());
        d.press(ids::kPreviewButton);
        EXPECT_TRUE(d.isDismissed());
    });
    // Queued in the order of use: the visit that closes comes first, the visit that prints second.
    user.on(ids::kPrintPreviewDialog, previewScript(false));
    user.on(ids::kPrintPreviewDialog, previewScript(true));
    frame->chooseMenu(ids::kCmdPrintList);
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_TRUE(spooler->lastJob().finished);
    // A new frame separates two pages, so four pages need three.
    EXPECT_EQ(spooler->lastJob().opsOf(PrintOp::Kind::NewFrame).size(), 3u);
    EXPECT_EQ(printedTexts().front(), "Belegungsliste");
    EXPECT_EQ(main->modifiedFlag(), 0);
}

// A clock that moves 200 ms each time the print progress reads it: once when the job opens
// and once for each page.
struct SlowPages {
    // Starts at zero and is advanced before it is returned, so the first reading is 200 ms and the
    // second 400 ms.
    std::chrono::steady_clock::time_point now{};
    SlowPages() {
        // The clock function keeps a pointer to this object, so the object must stay where it is
        // and must not be copied while the clock is in use.
        installProgressClock([this] { return now += std::chrono::milliseconds(200); });
    }
    // Installs a clock that stands still, so that no function pointing to the destroyed object
    // remains and later jobs see no time pass.
    ~SlowPages() {
        installProgressClock([] { return std::chrono::steady_clock::time_point{}; });
    }
};

// A long job shows "Seite n von N" and a bar; "~Abbruch" stops it: nothing is printed, the
// films keep their order, no error is shown.
TEST_F(FilmLists, ALongJobShowsItsProgressAndAbbruchStopsIt) {
    addFilms(150);
    // Taken after the extra films are in, so it holds all 154 titles.
    const Lines before = titles();
    // Must exist before the menu command is chosen and live until the job has ended.
    SlowPages clock;
    user.on(ids::kPrintListDialog, [](DialogProbe& d) {
        d.click(ids::kPrintOccupancy);
        d.press(ids::kOk);
    });
    // Gathers the page text from inside the dialog. Comparing the whole list afterwards also
    // proves that the dialog really opened, and only once.
    std::vector<std::string> shown;
    user.on(ids::kPrintProgressDialog, [&](DialogProbe& p) {
        EXPECT_EQ(p.title(), "Drucken");
        shown.push_back(p.text(ids::kProgressText));
        EXPECT_EQ(p.dialog().progressValue(ids::kProgressBar), 4);
        EXPECT_EQ(p.dialog().progressMaximum(ids::kProgressBar), 4);
        p.press(ids::kCancel);
    });
    frame->chooseMenu(ids::kCmdPrintList);
    // The dialog opens as the fifth page begins, 600 ms after the job opened.
    EXPECT_EQ(shown, (Lines{"Seite 4 von 4"}));
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_TRUE(spooler->lastJob().discarded);
    EXPECT_FALSE(spooler->lastJob().finished);
    // Two new frames mean that three pages had been laid out: the job was stopped before the frame
    // of the fourth page was made.
    EXPECT_EQ(spooler->lastJob().opsOf(PrintOp::Kind::NewFrame).size(), 2u);
    EXPECT_EQ(titles(), before);
    EXPECT_EQ(main->modifiedFlag(), 0);
}

TEST_F(FilmLists, FilmListShowsAllTitlesAndTheChosenFilm) {
    // These match the rows opened below: row 0 by the button, row 1 by the button, row 3 by a
    // double click. Row 2, Casablanca, is never opened.
    expectFilmShown("Alien");
    expectFilmShown("Brazil");
    expectFilmShown("Dune");
    user.on(ids::kFilmListDialog, [&](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filmliste");
        EXPECT_EQ(d.items(ids::kFilmList), titleOrder);
        EXPECT_FALSE(d.dialog().hasControl(ids::kSort));
        EXPECT_EQ(d.selected(ids::kFilmList), 0);
        d.press(ids::kShowButton);  // the first line is selected from the start
        d.select(ids::kFilmList, 1);
        d.press(ids::kShowButton);
        d.doubleClick(ids::kFilmList, 3);
        EXPECT_FALSE(d.isDismissed());
        // F1 opens no dialog here; the request is recorded and checked after the list has closed.
        d.key(KeyEvent::virtualKey(VirtualKey::f1));
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdFilmList);
    ASSERT_EQ(user.helpRequests().size(), 1u);
    EXPECT_EQ(user.helpRequests()[0].panel, 6005);
}

// Each numbered cassette is headed by a line with its free tape; a heading shows no film.
TEST_F(FilmLists, OccupancyListShowsCassetteOrderAndLeavesTitleOrder) {
    expectFilmShown("Casablanca");
    expectFilmShown("Dune");
    user.on(ids::kFilmListDialog, [this](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Belegungsliste");
        EXPECT_EQ(d.items(ids::kFilmList),
                  (Lines{"Brazil", heading1, "Dune", heading2, "Casablanca", "Alien"}));
        // Rows 4 and 2 are Casablanca and Dune, the two films expected above. Rows 3 and 1 are
        // headings, tried once by double click and once by the button; no film dialog is queued
        // for them.
        d.doubleClick(ids::kFilmList, 4);
        d.doubleClick(ids::kFilmList, 3);
        d.select(ids::kFilmList, 1);
        d.press(ids::kShowButton);
        d.select(ids::kFilmList, 2);
        d.press(ids::kShowButton);
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdOccupancyList);
    EXPECT_EQ(titles(), titleOrder);
    EXPECT_EQ(main->modifiedFlag(), 0);
}

TEST_F(FilmLists, AnEmptyCollectionOpensNoList) {
    // SetUp last updated the command states while four films were loaded, and the test does not
    // update them after clearing. No list dialog is scripted, and none may be shown.
    main->document().clearAll();
    frame->chooseMenu(ids::kCmdFilmList);
    frame->chooseMenu(ids::kCmdOccupancyList);
    EXPECT_TRUE(user.shownDialogs().empty());
}

TEST_F(FilmLists, PrintDialogPrintsTheChosenKind) {
    // Accepts the dialog as it opens, so the short list must be what is printed by default, on the
    // default queue Q1, shown by its description "Erster".
    user.on(ids::kPrintListDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filmliste drucken");
        EXPECT_EQ(d.text(ids::kPrintListPrinter), "Erster");
        EXPECT_TRUE(d.isChecked(ids::kPrintShortList));
        EXPECT_FALSE(d.isChecked(ids::kPrintOccupancy));
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrintList);
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_EQ(printedTexts(), (Lines{"Filmliste", "Alien", "Brazil", "Casablanca", "Dune"}));

    user.on(ids::kPrintListDialog, [](DialogProbe& d) {
        d.click(ids::kPrintOccupancy);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrintList);
    ASSERT_EQ(spooler->jobs.size(), 2u);
    // The headings are printed without their leading three bytes. The order is that of the list on
    // screen: the film without a cassette, then cassettes 1 and 2 by position.
    EXPECT_EQ(printedTexts(), (Lines{"Belegungsliste", "Brazil", heading1.substr(3), "Dune",
                                     heading2.substr(3), "Casablanca", "Alien"}));
    // Four separators; those above the two numbered cassettes in two parts around the figures.
    EXPECT_EQ(spooler->lastJob().opsOf(PrintOp::Kind::LineTo).size(), 6u);
    EXPECT_EQ(titles(), titleOrder);

    user.on(ids::kPrintListDialog, [](DialogProbe& d) {
        d.click(ids::kPrintLongList);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrintList);
    ASSERT_EQ(spooler->jobs.size(), 3u);
    const Lines texts = printedTexts();
    // The label is printed once per film, so four of them show that the long list covers all four
    // films.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Filmtitel:"), 4);
}

TEST_F(FilmLists, APrinterChosenBeforeCancelStaysChosen) {
    // The printer dialog opens from within this one, so its script, queued next, runs during the
    // first press. Row 1 is the second queue, Q2.
    user.on(ids::kPrintListDialog, [](DialogProbe& d) {
        d.press(ids::kChoosePrinterButton);
        EXPECT_EQ(d.text(ids::kPrintListPrinter), "Zweiter");
        d.press(ids::kCancel);
    });
    user.on(ids::kPrinterDialog, [](DialogProbe& d) {
        d.select(ids::kPrinterList, 1);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrintList);
    EXPECT_TRUE(spooler->jobs.empty());
    // Cancel drops the print job but not the choice of printer, which is kept in the document.
    EXPECT_EQ(main->document().printer().queueName(), "Q2");

    user.on(ids::kPrintListDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kPrintListPrinter), "Zweiter");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrintList);
    ASSERT_EQ(spooler->jobs.size(), 1u);
    // The dialog shows the queue's description, "Zweiter", while the job is addressed by its name,
    // "Q2".
    EXPECT_EQ(spooler->lastJob().params.logicalAddress, "Q2");
}

TEST_F(FilmLists, APrinterThatFailsShowsDialog55AndKeepsTitleOrder) {
    // Makes opening the job fail, so no job is recorded. The occupancy list is chosen because it
    // is the one whose order differs from the document's, which must survive the failure too.
    spooler->openFails = true;
    user.on(ids::kPrintListDialog, [](DialogProbe& d) {
        d.click(ids::kPrintOccupancy);
        d.press(ids::kOk);
    });
    user.on(ids::kPrinterFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    frame->chooseMenu(ids::kCmdPrintList);
    EXPECT_TRUE(spooler->jobs.empty());
    EXPECT_EQ(titles(), titleOrder);
}

}  // namespace
}  // namespace spulora::test
