/*
 * Drives the main window through its menus, popups and dialogs and checks the open tables and what
 * reaches a recording print system. The fixture installs the recorder before the window starts,
 * then fills the document. Each test queues its answers to the dialogs and popups first, because
 * the click or menu choice that follows runs them to their end. A table takes the default settings
 * when it opens, so a test that needs others sets them beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "print/recording_spooler.hpp"
#include "resources/ids.hpp"
#include "table/table_window.hpp"

namespace spulora::test {
namespace {

using window::ChildWindowProbe;
using window::DialogProbe;
using window::MouseButton;
using window::PopupProbe;

// The main window's table settings command and the table's print entry, with ten films of the
// years 1999 down to 1990 and a recording print system with one queue.
class TableCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        spooler->queueList = {{"Q", "", "DRV.Model"}};
        spooler->defaultQueueValue = "Q";
        installPrintSpooler(spooler);
        start();
        for (int n = 1; n <= 10; ++n) {
            FilmRecord film;
            film.setText(TextField::Title, "Film " + std::to_string(n));
            film.year = static_cast<std::int16_t>(2000 - n);
            main->document().insertFilm(film);
        }
        // The films went straight into the document, not through a command, so the command states
        // are brought up to date before a menu entry is chosen.
        main->updateCommandStates();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        installPrintSpooler(nullptr);
    }

    TableWindow& openTable() {
        frame->chooseMenu(ids::kCmdTable);
        auto* table = dynamic_cast<TableWindow*>(main->desktop().children().back());
        ChildWindowProbe probe(*table);
        // Twenty row pitches for ten films leave free space below the rows, which the click beside
        // the rows needs.
        probe.resizeClient({600, 20 * TableWindow::kRowPitch});
        probe.paintNow();
        return *table;
    }

    std::shared_ptr<RecordingSpooler> spooler = std::make_shared<RecordingSpooler>();
};

TEST_F(TableCommandsTest, TableSettingsCommandSetsTheDefaultsOfNewTablesOnly) {
    TableWindow& before = openTable();
    user.on(ids::kTableSettingsDialog, [](DialogProbe& d) {
        d.turnTo(ids::kTableSettingsNotebook, 11);
        d.page(ids::kTableSettingsNotebook, 11).type(101, "1995-");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdTableSettings);
    TableSettings expected;
    expected.filters[9].text = "1995-";
    EXPECT_EQ(main->tableSettings(), expected);
    EXPECT_EQ(before.rows().size(), 10u);
    // The years run from 1999 for film 1 down to 1990 for film 10, so "1995-" keeps films 1 to 5.
    // The table opened earlier still holds all ten.
    EXPECT_EQ(openTable().rows().size(), 5u);
}

TEST_F(TableCommandsTest, PrintEntryPrintsTheTableAsShownOnTheDocumentsPrinter) {
    main->tableSettings().sortKey = SortKey::byYear;
    TableWindow& table = openTable();
    user.onPopup(ids::kTablePopupBesideRows, [](PopupProbe& p) { p.choose(ids::kTablePrint); });
    user.on(ids::kTablePrintDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kTablePrintLastPage), "1");
        d.press(ids::kOk);
    });
    // y counts upward from the bottom edge, so this point lies in the free space under the ten
    // rows and brings up the popup for a click beside them. By year, film 10 of 1990 comes first.
    ChildWindowProbe(table).click(MouseButton::right, {2, 2});
    ASSERT_EQ(spooler->jobs.size(), 1u);
    std::vector<std::string> titles;
    for (const PrintOp& op : spooler->lastJob().texts()) {
        if (op.text.starts_with("Film")) titles.push_back(op.text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Film 10", "Film 9", "Film 8", "Film 7", "Film 6",
                                                "Film 5", "Film 4", "Film 3", "Film 2", "Film 1"}));
}

// "~Vorschau" in the film menu shows the sheet of the film under the click; "~Drucken" there
// prints it.
TEST_F(TableCommandsTest, FilmPreviewShowsTheSheetAndPrintsIt) {
    TableWindow& table = openTable();
    user.onPopup(ids::kTablePopupOnNumber, [](PopupProbe& p) { p.choose(ids::kTablePreviewFilm); });
    user.on(ids::kPrintPreviewDialog, [](DialogProbe& p) {
        EXPECT_EQ(p.text(ids::kPreviewPageText), "Seite 1 von 1");
        p.press(ids::kPrintButton);
    });
    // The running number of the top row: "Film 1" in title order.
    ChildWindowProbe(table).click(
        MouseButton::right,
        {2, table.clientSize().height - TableWindow::kRowPitch + TableWindow::kLineUnit});
    ASSERT_EQ(spooler->jobs.size(), 1u);
    std::vector<std::string> texts;
    for (const PrintOp& op : spooler->lastJob().texts()) texts.push_back(op.text);
    // The whole text is compared, so "Film 10" would not pass for "Film 1".
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Film 1"), texts.end());
}

}  // namespace
}  // namespace spulora::test
