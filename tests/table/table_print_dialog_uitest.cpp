/*
 * Runs the table print dialog with scripted answers and compares the job that reaches a recording
 * spooler, or the absence of one, with the choice made. The fixture holds the printer, the rows
 * and the print settings; a test queues a handler for each dialog it expects and then calls
 * print(), which returns when the dialogs are done. Handlers may change the spooler while a dialog
 * is open, which is how a printer gets another page size or fails halfway through. Expected page
 * numbers follow from the rows per page: rows div rows per page, plus one.
 */
#include "table/table_print_dialog.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "print/recording_spooler.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;

// A table row is four line units high, here 44, and the 2570 high text area of A4 thus holds 58
// rows.
constexpr int kLineUnit = 11;

// Two queues on A4 (58 table rows a page), the first the default; a table of 200 rows, which
// offers 4 pages.
struct TablePrintFixture {
    // The spooler must stay declared before the printer, which is built from it; members are
    // initialised in the order of their declaration.
    std::shared_ptr<RecordingSpooler> spooler = twoQueues();
    PrinterDevice printer{spooler};
    // A deque leaves its elements in place when another is added at the end, so the pointers in
    // rows stay valid while the fixture fills up. A vector could move the films.
    std::deque<FilmRecord> films;
    std::vector<FilmRecord*> rows;
    TableSettings settings;
    std::array<std::uint16_t, kTableColumnCount> widths{30, 30, 30, 200, 0, 0, 0, 0, 0, 0, 0, 0};
    PrintSettings printSettings;
    window::ScriptedUser user;

    static std::shared_ptr<RecordingSpooler> twoQueues() {
        auto spooler = std::make_shared<RecordingSpooler>();
        // The second queue's name is split into two literals because a hex escape takes in every
        // hex digit that follows, and the "f" of the next part is one.
        spooler->queueList = {{"LASER", "Laser im Flur", "LASERJET.HP LaserJet 4"},
                              {"GROSS",
                               "Gro\xE1"
                               "format",
                               "PLOT.A3"}};
        spooler->defaultQueueValue = "LASER";
        return spooler;
    }

    explicit TablePrintFixture(int rowCount = 200) {
        printer.selectDefaultQueue();
        for (int i = 1; i <= rowCount; ++i) {
            films.emplace_back().setText(TextField::Title, "Film " + std::to_string(i));
            rows.push_back(&films.back());
        }
    }

    void print() {
        printTable(printer, {rows, settings, widths, kLineUnit}, printSettings, nullptr);
    }

    // The running numbers printed, "|" for a page break, "]" for the end of a document.
    std::vector<std::string> printedRows() {
        std::vector<std::string> out;
        for (const PrintOp& op : spooler->lastJob().ops) {
            if (op.kind == PrintOp::Kind::NewFrame) out.push_back("|");
            if (op.kind == PrintOp::Kind::EndDocument) out.push_back("]");
            // Device x 110 is where the running numbers stand, 10 right of the table's left line
            // at 100. Texts of the other columns have another x and drop out.
            if (op.kind == PrintOp::Kind::Text && op.x == 110) out.push_back(op.text);
        }
        return out;
    }
};

// Checks that both page buttons run from 1 to the number of pages offered, whichever values they
// show; first and last are the values shown now.
void expectPageLimits(DialogProbe& d, int first, int last, int pages) {
    for (int id : {ids::kTablePrintFirstPage, ids::kTablePrintLastPage}) {
        EXPECT_EQ(d.dialog().spinLowest(id), 1);
        EXPECT_EQ(d.dialog().spinHighest(id), pages);
    }
    EXPECT_EQ(d.text(ids::kTablePrintFirstPage), std::to_string(first));
    EXPECT_EQ(d.text(ids::kTablePrintLastPage), std::to_string(last));
}

TEST(TablePrintDialog, OpensOnAllPagesOfTheChosenPrinterAndCancelPrintsNothing) {
    TablePrintFixture table;
    table.user.on(ids::kTablePrintDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Tabelle drucken");
        EXPECT_EQ(d.text(ids::kTablePrintPrinter), "Laser im Flur");
        EXPECT_TRUE(d.isChecked(ids::kTablePrintAll));
        EXPECT_FALSE(d.isChecked(ids::kTablePrintPages));
        expectPageLimits(d, 1, 4, 4);
        EXPECT_EQ(d.text(ids::kTablePrintCopies), "1");
        EXPECT_EQ(d.dialog().spinLowest(ids::kTablePrintCopies), 1);
        EXPECT_EQ(d.dialog().spinHighest(ids::kTablePrintCopies), 99);
        // The spin buttons take nothing beyond their limits.
        d.type(ids::kTablePrintLastPage, "7");
        EXPECT_EQ(d.text(ids::kTablePrintLastPage), "4");
        d.press(ids::kCancel);
    });
    table.print();
    EXPECT_TRUE(table.spooler->jobs.empty());
    table.user.expectAllShown();
}

// Printed with "~Ok", or from the preview of the same choice, which shows the pages of both
// copies.
TEST(TablePrintDialog, PrintsTheChosenPagesInEveryCopy) {
    // Both ways must give the same job. The preview counts 4 pages, 2 chosen pages times 2 copies.
    for (const bool fromPreview : {false, true}) {
        SCOPED_TRACE(fromPreview);
        TablePrintFixture table;
        table.user.on(ids::kTablePrintDialog, [&](DialogProbe& d) {
            d.click(ids::kTablePrintPages);
            d.type(ids::kTablePrintFirstPage, "2");
            d.type(ids::kTablePrintLastPage, "3");
            d.type(ids::kTablePrintCopies, "2");
            d.press(fromPreview ? ids::kPreviewButton : ids::kOk);
        });
        if (fromPreview) {
            table.user.on(ids::kPrintPreviewDialog, [](DialogProbe& p) {
                EXPECT_EQ(p.text(ids::kPreviewPageText), "Seite 1 von 4");
                p.press(ids::kPrintButton);
            });
        }
        table.print();
        ASSERT_EQ(table.spooler->jobs.size(), 1u);
        std::vector<std::string> copy;
        // Page 2 starts after the 58 rows of page 1, so it holds rows 59 to 116, and page 3 holds
        // 117 to 174. Each copy is a document of its own, so "]" and not "|" stands between the
        // copies.
        for (int i = 59; i <= 116; ++i) copy.push_back(std::to_string(i));
        copy.push_back("|");
        for (int i = 117; i <= 174; ++i) copy.push_back(std::to_string(i));
        copy.push_back("]");
        std::vector<std::string> expected = copy;
        expected.insert(expected.end(), copy.begin(), copy.end());
        EXPECT_EQ(table.printedRows(), expected);
        EXPECT_TRUE(table.spooler->lastJob().finished);
        table.user.expectAllShown();
    }
}

TEST(TablePrintDialog, AllPagesWinOverChangedPageSpinButtons) {
    // 60 rows offer 60 div 58 + 1 = 2 pages, so a first page of 2 is within the limits. Had the
    // changed button counted, just rows 59 and 60 would have been printed.
    TablePrintFixture table(60);
    table.user.on(ids::kTablePrintDialog, [](DialogProbe& d) {
        d.type(ids::kTablePrintFirstPage, "2");
        d.press(ids::kOk);
    });
    table.print();
    const std::vector<std::string> rows = table.printedRows();
    ASSERT_EQ(rows.size(), 62u);  // 60 rows, one page break, one end
    EXPECT_EQ(rows.front(), "1");
    // Indexes 0 to 57 hold the 58 numbers of the first page, so its page break stands at 58.
    EXPECT_EQ(rows[58], "|");
    table.user.expectAllShown();
}

// Another printer with a larger page offers fewer pages and resets the range; it stays the
// document's printer although the print is cancelled.
TEST(TablePrintDialog, AnotherPrinterOffersItsOwnPagesAndStaysChosen) {
    TablePrintFixture table;
    auto spooler = table.spooler;
    table.user.on(ids::kTablePrintDialog, [](DialogProbe& d) {
        d.type(ids::kTablePrintFirstPage, "3");
        d.press(ids::kChoosePrinterButton);
        EXPECT_EQ(d.text(ids::kTablePrintPrinter),
                  "Gro\xE1"
                  "format");
        // A3: a text area 3800 high holds 86 rows, so 200 rows offer 3 pages.
        expectPageLimits(d, 1, 3, 3);
        d.press(ids::kCancel);
    });
    table.user.on(ids::kPrinterDialog, [spooler](DialogProbe& d) {
        // The page grows only now, while the printer dialog is open, so the print dialog has
        // already opened with the four pages of A4. A printable height of 4000 less 200 for the
        // table margins leaves 3800, and 3800 div 44 is 86 rows; 200 div 86 + 1 gives the 3 pages.
        spooler->page.formWidth = 2970;
        spooler->page.formHeight = 4200;
        spooler->page.printableWidth = 2770;
        spooler->page.printableHeight = 4000;
        d.select(ids::kPrinterList, 1);
        d.press(ids::kOk);
    });
    table.print();
    EXPECT_TRUE(table.spooler->jobs.empty());
    EXPECT_EQ(table.printer.queueName(), "GROSS");
    table.user.expectAllShown();
}

// A printer chosen in the dialog that cannot be prepared: dialog 55, the dialog stays open
// with its pages; after "~Abbruch" the print finds the printer unusable again and says so.
TEST(TablePrintDialog, APrinterThatCannotBePreparedIsReportedAndTheDialogStays) {
    TablePrintFixture table;
    auto spooler = table.spooler;
    table.user.on(ids::kTablePrintDialog, [](DialogProbe& d) {
        d.press(ids::kChoosePrinterButton);
        EXPECT_FALSE(d.isDismissed());
        expectPageLimits(d, 1, 4, 4);
        d.press(ids::kCancel);
    });
    table.user.on(ids::kPrinterDialog, [spooler](DialogProbe& d) {
        // Set here and not before print(), so that the first printer is still usable when the
        // print dialog opens and only the newly chosen one fails.
        spooler->pageUnavailable = true;
        d.select(ids::kPrinterList, 1);
        d.press(ids::kOk);
    });
    // One handler for each showing: the first answers the report over the open print dialog, the
    // second the report that follows its cancel.
    table.user.on(ids::kPrinterFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    table.user.on(ids::kPrinterFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    table.print();
    EXPECT_TRUE(table.spooler->jobs.empty());
    EXPECT_EQ(table.user.shownDialogs(),
              (std::vector<int>{ids::kTablePrintDialog, ids::kPrinterDialog,
                                ids::kPrinterFailedDialog, ids::kPrinterFailedDialog}));
    table.user.expectAllShown();
}

TEST(TablePrintDialog, EveryPrinterFailureShowsDialog55) {
    {
        TablePrintFixture table;
        table.spooler->queueList.clear();
        // The fixture's printer has already selected a queue, so a new device without one takes
        // its place once the list is empty. The print dialog then never appears, only the failure.
        table.printer = PrinterDevice(table.spooler);
        table.user.on(ids::kPrinterFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        table.print();
        EXPECT_EQ(table.user.shownDialogs(), std::vector<int>{ids::kPrinterFailedDialog});
        table.user.expectAllShown();
    }
    {
        TablePrintFixture table;
        // Here the printer is usable and the dialog opens as usual; the failure comes after "~Ok",
        // when the job is to be opened, and no job is recorded.
        table.spooler->openFails = true;
        table.user.on(ids::kTablePrintDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        table.user.on(ids::kPrinterFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        table.print();
        EXPECT_TRUE(table.spooler->jobs.empty());
        table.user.expectAllShown();
    }
}

}  // namespace
}  // namespace spulora
