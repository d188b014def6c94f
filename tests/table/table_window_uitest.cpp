#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "db/clipboard_form.hpp"
#include "db/cp850_literal.hpp"
#include "print/recording_spooler.hpp"
#include "resources/ids.hpp"
#include "table/table_window.hpp"
#include "window/clipboard.hpp"

namespace spulora::test {
namespace {

using namespace spulora::literals;
using window::ChildWindowProbe;
using window::DialogProbe;
using window::KeyEvent;
using window::MouseButton;
using window::Orientation;
using window::PopupProbe;
using window::ScrollAction;
using window::VirtualKey;

using Titles = std::vector<std::string>;

class TableWindowTest : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        installPrintSpooler(nullptr);
    }

    // Films "Film 01" … as if loaded: cassette n, year 2000 - n (the reverse order).
    void startWith(int count) {
        start();
        for (int n = 1; n <= count; ++n) {
            FilmRecord film;
            std::string title = (n < 10 ? "Film 0" : "Film ") + std::to_string(n);
            film.setText(TextField::Title, title);
            film.cassetteNumber = static_cast<std::int16_t>(n);
            film.year = static_cast<std::int16_t>(2000 - n);
            main->document().insertFilm(film);
        }
        main->updateCommandStates();
    }

    // A new table, 10 rows high, painted once.
    TableWindow& openTable() {
        frame->chooseMenu(ids::kCmdTable);
        if (main->desktop().children().empty()) throw std::logic_error("no table opened");
        auto* table = dynamic_cast<TableWindow*>(main->desktop().children().back());
        EXPECT_NE(table, nullptr);
        ChildWindowProbe probe(*table);
        probe.resizeClient({600, 10 * TableWindow::kRowPitch});
        probe.paintNow();
        return *table;
    }

    static Titles titles(TableWindow& table) {
        Titles out;
        for (const FilmRecord* f : table.rows()) out.emplace_back(f->title());
        return out;
    }

    // The y of the middle of row k of the window (1: the top row).
    static int rowY(TableWindow& table, int k) {
        return table.clientSize().height - TableWindow::kRowPitch * k + TableWindow::kLineUnit;
    }

    // A right click that expects popup menu `menuId` and chooses `item` (0: dismiss).
    void popup(TableWindow& table, window::Point at, int menuId, int item) {
        user.onPopup(menuId, [item](PopupProbe& p) {
            if (item == 0) {
                p.dismiss();
            } else {
                p.choose(item);
            }
        });
        ChildWindowProbe(table).click(MouseButton::right, at);
    }
};

TEST_F(TableWindowTest, TablesAreNumberedFromOnePerRunAndStartFromTheMainSettings) {
    startWith(3);
    main->tableSettings().sortKey = SortKey::byCassetteNumber;
    TableWindow& first = openTable();
    main->tableSettings().sortKey = SortKey::byYear;
    TableWindow& second = openTable();
    EXPECT_EQ(frame->childTitles(), (std::vector<std::string>{"Tabelle -1-", "Tabelle -2-"}));
    EXPECT_EQ(titles(first), (Titles{"Film 01", "Film 02", "Film 03"}));
    EXPECT_EQ(titles(second), (Titles{"Film 03", "Film 02", "Film 01"}));
    EXPECT_EQ(first.firstRow(), 1);
    EXPECT_EQ(first.scrollX(), 0);
}

TEST_F(TableWindowTest, PageAndLineScrollingStopWithTheLastRowAtTheBottom) {
    startWith(30);
    TableWindow& table = openTable();
    ChildWindowProbe probe(table);
    ASSERT_EQ(table.visibleRows(), 10);
    auto scroll = [&](ScrollAction a) {
        probe.scroll(Orientation::vertical, a);
        probe.paintNow();
    };
    scroll(ScrollAction::pageBack);
    EXPECT_EQ(table.firstRow(), 1);
    scroll(ScrollAction::lineBack);
    EXPECT_EQ(table.firstRow(), 1);
    scroll(ScrollAction::pageForward);
    EXPECT_EQ(table.firstRow(), 11);
    EXPECT_EQ(probe.scrollPosition(Orientation::vertical), 10);  // rows above the window
    probe.releaseSlider(Orientation::vertical, 15);
    EXPECT_EQ(table.firstRow(), 16);
    // Rows 21 to 30 fill the window: no further row, page or slider move leaves an empty one.
    for (ScrollAction a :
         {ScrollAction::pageForward, ScrollAction::lineForward, ScrollAction::pageForward}) {
        scroll(a);
        EXPECT_EQ(table.firstRow(), 21);
    }
    probe.releaseSlider(Orientation::vertical, 100);
    EXPECT_EQ(table.firstRow(), 21);
    probe.key(KeyEvent::virtualKey(VirtualKey::down));
    EXPECT_EQ(table.firstRow(), 21);
    probe.wheel(-5);
    EXPECT_EQ(table.firstRow(), 21);
    // A higher window shows more of the earlier rows, the last row still at the bottom.
    probe.resizeClient({600, 15 * TableWindow::kRowPitch});
    probe.paintNow();
    EXPECT_EQ(table.firstRow(), 16);
    // A filter keeping 5 films, which all fit: the next rebuild shows them from the first.
    user.on(ids::kTableFilterDialog, [](DialogProbe& d) {
        d.type(ids::kFilterText, "-5");
        d.press(ids::kOk);
    });
    popup(table, {590, 5}, ids::kTablePopupBesideRows, ids::kTableFirstFilter);  // beside
    probe.paintNow();
    EXPECT_EQ(table.rows().size(), 5u);
    EXPECT_EQ(table.firstRow(), 1);
}

TEST_F(TableWindowTest, ScrollBarsShowTheVisibleShareAndTheTableFollowsTheSlider) {
    startWith(30);
    TableWindow& table = openTable();
    ChildWindowProbe probe(table);
    EXPECT_TRUE(probe.isScrollBarActive(Orientation::vertical));
    EXPECT_EQ(probe.scrollVisiblePercent(Orientation::vertical), 33);  // 10 of 30 rows
    probe.dragSlider(Orientation::vertical, 7);
    EXPECT_EQ(table.firstRow(), 8);  // before the slider is let go
    probe.paintNow();
    probe.dragSlider(Orientation::vertical, 20);
    EXPECT_EQ(table.firstRow(), 21);
    probe.releaseSlider(Orientation::vertical, 20);
    probe.paintNow();
    EXPECT_EQ(probe.scrollPosition(Orientation::vertical), 20);
    // A window as high as 40 rows shows all 30 from the first: the bar is inactive.
    probe.resizeClient({600, 40 * TableWindow::kRowPitch});
    probe.paintNow();
    EXPECT_EQ(table.firstRow(), 1);
    EXPECT_FALSE(probe.isScrollBarActive(Orientation::vertical));
    EXPECT_EQ(probe.scrollVisiblePercent(Orientation::vertical), 100);

    // The columns fit: the horizontal bar is inactive, and neither keys nor the wheel push the
    // table to the left.
    ASSERT_LT(table.totalWidth(), 600);
    EXPECT_FALSE(probe.isScrollBarActive(Orientation::horizontal));
    probe.key(KeyEvent::virtualKey(VirtualKey::right));
    probe.wheel(-1, window::shift);
    EXPECT_EQ(table.scrollX(), 0);
    // Narrower than the columns: active, the slider as long as the visible share, and dragging
    // it moves the table along.
    probe.resizeClient({100, 10 * TableWindow::kRowPitch});
    probe.paintNow();
    const int total = table.totalWidth();
    EXPECT_TRUE(probe.isScrollBarActive(Orientation::horizontal));
    EXPECT_EQ(probe.scrollVisiblePercent(Orientation::horizontal), 100 * 100 / total);
    probe.dragSlider(Orientation::horizontal, 30);
    EXPECT_EQ(table.scrollX(), -30);
}

TEST_F(TableWindowTest, HorizontalScrollingStaysWithinTheTable) {
    startWith(3);
    TableWindow& table = openTable();
    ChildWindowProbe probe(table);
    probe.resizeClient({100, 10 * TableWindow::kRowPitch});
    probe.paintNow();
    const int total = table.totalWidth();
    ASSERT_GT(total, 120);
    probe.scroll(Orientation::horizontal, ScrollAction::lineBack);
    EXPECT_EQ(table.scrollX(), 0);
    probe.scroll(Orientation::horizontal, ScrollAction::lineForward);
    EXPECT_EQ(table.scrollX(), -20);
    probe.paintNow();
    probe.scroll(Orientation::horizontal, ScrollAction::pageForward);
    EXPECT_EQ(table.scrollX(), std::max(-120, 100 - total));
    // At most until the right edge of the table meets the window's.
    for (int i = 0; i < 20; ++i) probe.scroll(Orientation::horizontal, ScrollAction::pageForward);
    EXPECT_EQ(table.scrollX(), 100 - total);
    probe.paintNow();
    probe.releaseSlider(Orientation::horizontal, 50);
    EXPECT_EQ(table.scrollX(), -50);
    // Wide enough again: back to the left edge.
    probe.resizeClient({total + 50, 10 * TableWindow::kRowPitch});
    EXPECT_EQ(table.scrollX(), 0);
}

TEST_F(TableWindowTest, WheelAndKeysScrollTheRows) {
    startWith(30);
    TableWindow& table = openTable();
    ChildWindowProbe probe(table);
    probe.wheel(-1);
    EXPECT_EQ(table.firstRow(), 4);
    probe.wheel(2);
    EXPECT_EQ(table.firstRow(), 1);
    probe.key(KeyEvent::virtualKey(VirtualKey::pageDown));
    EXPECT_EQ(table.firstRow(), 11);
    probe.key(KeyEvent::virtualKey(VirtualKey::down));
    EXPECT_EQ(table.firstRow(), 12);
    probe.key(KeyEvent::virtualKey(VirtualKey::end));
    EXPECT_EQ(table.firstRow(), 21);
    probe.key(KeyEvent::virtualKey(VirtualKey::home));
    EXPECT_EQ(table.firstRow(), 1);
    probe.resizeClient({100, 10 * TableWindow::kRowPitch});  // narrower than the columns
    probe.paintNow();
    ASSERT_GE(table.totalWidth(), 160);
    probe.wheel(-1, window::shift);
    EXPECT_EQ(table.scrollX(), -60);
    probe.wheel(2, window::shift);
    EXPECT_EQ(table.scrollX(), 0);
}

TEST_F(TableWindowTest, ThePopupMenuDependsOnWhereTheClickFalls) {
    startWith(3);
    TableWindow& table = openTable();
    const ColumnWidths& widths = table.columnWidths();
    const int numberWidth = widths[columnIndex(TableColumn::RunningNumber)];
    user.onPopup(ids::kTablePopupOnNumber, [](PopupProbe& p) {
        EXPECT_FALSE(p.has(ids::kTableCurrentColumn));
        EXPECT_TRUE(p.has(ids::kTableShowFilm));
        EXPECT_TRUE(p.isChecked(ids::kTableFirstSortKey + 20));  // title
        p.dismiss();
    });
    ChildWindowProbe(table).click(MouseButton::right, {2, rowY(table, 1)});
    popup(table, {numberWidth + 2, rowY(table, 3)}, ids::kTablePopupOnCell, 0);
    popup(table, {numberWidth + 2, rowY(table, 4)}, ids::kTablePopupBesideRows, 0);
    popup(table, {table.totalWidth() + 5, rowY(table, 1)}, ids::kTablePopupBesideRows, 0);

    // Without the running number the first data column starts at 0; its filter opens.
    user.on(ids::kTableColumnsDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isChecked(ids::kFirstColumnFlag));
        d.click(ids::kFirstColumnFlag);
        d.press(ids::kOk);
    });
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnNumber, ids::kTableColumns);
    ChildWindowProbe(table).paintNow();
    EXPECT_EQ(table.columnWidths()[columnIndex(TableColumn::RunningNumber)], numberWidth);
    user.on(ids::kTableFilterDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Kassettennummer");
        EXPECT_FALSE(d.isEnabled(ids::kFilterCaseSensitive));
        EXPECT_TRUE(d.isChecked(ids::kFilterInclude));
        d.type(ids::kFilterText, "2");
        d.press(ids::kOk);
    });
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnCell, ids::kTableCurrentColumn);
    EXPECT_EQ(titles(table), (Titles{"Film 02"}));
}

TEST_F(TableWindowTest, AnEmptyTableOffersOnlyTheTableMenu) {
    // The last film deleted from the table itself: the table stays, empty.
    startWith(1);
    TableWindow& table = openTable();
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnNumber, ids::kTableDeleteFilm);
    ChildWindowProbe(table).paintNow();
    EXPECT_TRUE(table.rows().empty());
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdTable));
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupBesideRows, ids::kTableFirstSortKey);
    popup(table, {2, 2}, ids::kTablePopupBesideRows, 0);
}

TEST_F(TableWindowTest, NumberFiltersTakeBlanksAndNameTheFieldOfAnInvalidOne) {
    startWith(12);  // years 1999 down to 1988
    TableWindow& table = openTable();
    user.on(ids::kTableFilterDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Jahr");
        d.type(ids::kFilterText, "1990 x");
        d.press(ids::kOk);
        EXPECT_FALSE(d.isDismissed());
        EXPECT_EQ(d.focused(), ids::kFilterText);
        d.type(ids::kFilterText, "1995 ");
        d.press(ids::kOk);
    });
    user.on(ids::kInvalidNumberDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1),
                  "Fehler: Die Angabe im Feld \"Jahr\" ist ung\x81ltig.");
        d.press(ids::kOk);
    });
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnNumber, ids::kTableFirstFilter + 90);
    EXPECT_EQ(titles(table), Titles{"Film 05"});
    EXPECT_EQ(table.settings().filters[9].text, "1995 ");  // as typed
    // Blanks alone hold no number: no filter.
    user.on(ids::kTableFilterDialog, [](DialogProbe& d) {
        d.type(ids::kFilterText, "  ");
        d.press(ids::kOk);
    });
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnNumber, ids::kTableFirstFilter + 90);
    EXPECT_EQ(table.rows().size(), 12u);
}

TEST_F(TableWindowTest, FilterDialogKeepsTheTextAsTypedAndCanExclude) {
    startWith(12);
    TableWindow& table = openTable();
    user.on(ids::kTableFilterDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filmtitel");
        EXPECT_TRUE(d.isEnabled(ids::kFilterCaseSensitive));
        EXPECT_EQ(d.textLimit(ids::kFilterText), 40);
        d.type(ids::kFilterText, "film 1");
        d.click(ids::kFilterExclude);
        d.press(ids::kOk);
    });
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnNumber, ids::kTableFirstFilter + 20);
    EXPECT_EQ(table.rows().size(), 9u);  // all but Film 10, 11, 12
    EXPECT_EQ(table.settings().filters[2].text, "film 1");
    EXPECT_EQ(table.settings().filters[2].include, 0);
    // The main window's settings stay as they were.
    EXPECT_EQ(main->tableSettings().filters[2].text, "");

    user.on(ids::kTableFilterDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilterText), "film 1");
        EXPECT_TRUE(d.isChecked(ids::kFilterExclude));
        d.type(ids::kFilterText, "zzz");
        d.press(ids::kCancel);
    });
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnNumber, ids::kTableFirstFilter + 20);
    EXPECT_EQ(table.rows().size(), 9u);
}

TEST_F(TableWindowTest, SortingKeepsTheWidthsAndChecksTheNewKey) {
    startWith(3);
    TableWindow& table = openTable();
    ColumnWidths before = table.columnWidths();
    popup(table, {2, 2}, ids::kTablePopupBesideRows, ids::kTableFirstSortKey + 70);  // year
    EXPECT_EQ(titles(table), (Titles{"Film 03", "Film 02", "Film 01"}));
    EXPECT_EQ(table.columnWidths(), before);
    user.onPopup(ids::kTablePopupBesideRows, [](PopupProbe& p) {
        EXPECT_TRUE(p.isChecked(ids::kTableFirstSortKey + 70));
        EXPECT_FALSE(p.isChecked(ids::kTableFirstSortKey + 20));
        p.dismiss();
    });
    ChildWindowProbe(table).click(MouseButton::right, {2, 2});
}

TEST_F(TableWindowTest, DeletingFromOneTableRemovesTheFilmFromEveryTable) {
    startWith(3);
    TableWindow& first = openTable();
    TableWindow& second = openTable();
    popup(second, {2, 2}, ids::kTablePopupBesideRows, ids::kTableFirstSortKey + 70);  // year
    ASSERT_EQ(titles(second).front(), "Film 03");
    popup(second, {2, rowY(second, 1)}, ids::kTablePopupOnNumber, ids::kTableDeleteFilm);
    EXPECT_EQ(main->modifiedFlag(), 1);
    EXPECT_EQ(main->document().history().undoStack().top()->kind(), UndoKind::remove);
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
    ChildWindowProbe(first).paintNow();
    ChildWindowProbe(second).paintNow();
    EXPECT_EQ(titles(first), (Titles{"Film 01", "Film 02"}));
    EXPECT_EQ(titles(second), (Titles{"Film 02", "Film 01"}));
}

// A table keeps the addresses of its films. Deleting a film in one table while another is
// minimised (and so not painted) must make the other rebuild its rows before it uses them
// again, even after scrolling in the first set the shared cell tableDataValid back: its rows
// would otherwise still hold the deleted film, and restoring it would draw freed memory.
TEST_F(TableWindowTest, AMinimisedTableForgetsADeletedFilmBeforeItIsShownAgain) {
    startWith(3);
    TableWindow& first = openTable();
    TableWindow& second = openTable();
    ChildWindowProbe(first).minimize();
    popup(second, {2, rowY(second, 1)}, ids::kTablePopupOnNumber, ids::kTableDeleteFilm);
    // Two rows fit the window, so nothing scrolls; a right click marks the data valid.
    popup(second, {2, rowY(second, 1)}, ids::kTablePopupOnNumber, 0);
    ASSERT_EQ(main->tableDataValid(), 1) << "a right click no longer marks the data valid";
    ASSERT_EQ(main->document().size(), 2u);
    // What the first table's next paint would draw, compared by address only: no film of it
    // may be one that is gone.
    const FilmSelection& rows = first.rows();
    ASSERT_EQ(rows.size(), 2u);
    for (const FilmRecord* film : rows) {
        bool inDocument = false;
        for (std::size_t i = 0; i < main->document().size(); ++i)
            inDocument = inDocument || &main->document().at(i) == film;
        ASSERT_TRUE(inDocument) << "the table still holds a deleted film";
    }
    ChildWindowProbe(first).restore();
    ChildWindowProbe(first).paintNow();
    EXPECT_EQ(titles(first), (Titles{"Film 02", "Film 03"}));
}

TEST_F(TableWindowTest, EditingFromTheTableRecordsTheChange) {
    startWith(2);
    TableWindow& table = openTable();
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Film 02");
        d.type(ids::kFilmTitle, "Alien");
        d.press(ids::kOk);
    });
    popup(table, {2, rowY(table, 2)}, ids::kTablePopupOnNumber, ids::kTableEditFilm);
    EXPECT_EQ(main->document().history().undoStack().top()->kind(), UndoKind::edit);
    EXPECT_EQ(main->modifiedFlag(), 1);
    EXPECT_EQ(titles(table), (Titles{"Alien", "Film 01"}));

    // Cancelled: nothing changes.
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
    main->modifiedFlag() = 0;
    popup(table, {2, rowY(table, 2)}, ids::kTablePopupOnNumber, ids::kTableEditFilm);
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_EQ(main->tableDataValid(), 1);
}

TEST_F(TableWindowTest, CopyShowAndPrintTheFilmUnderTheClick) {
    auto spooler = std::make_shared<RecordingSpooler>();
    installPrintSpooler(spooler);  // no queue: printing fails
    startWith(3);
    main->document().at(2).addCategory("Western");  // "Film 03"
    TableWindow& table = openTable();
    popup(table, {2, rowY(table, 2)}, ids::kTablePopupOnNumber, ids::kTableCopyFilm);
    EXPECT_EQ(window::clipboardText().text, filmClipboardText(*table.rows()[1]));
    // The display shows what the table's columns do not: the film's categories.
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Film 03");
        EXPECT_EQ(d.items(ids::kFilmCategories), std::vector<std::string>{"Western"});
        d.press(ids::kOk);
    });
    popup(table, {2, rowY(table, 3)}, ids::kTablePopupOnNumber, ids::kTableShowFilm);
    user.on(ids::kPrinterFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    popup(table, {2, rowY(table, 1)}, ids::kTablePopupOnNumber, ids::kTablePrintFilm);
    EXPECT_TRUE(spooler->jobs.empty());
}

TEST_F(TableWindowTest, ColumnsDialogCancelChangesNothing) {
    startWith(1);
    TableWindow& table = openTable();
    user.on(ids::kTableColumnsDialog, [](DialogProbe& d) {
        for (int i = 0; i < 11; ++i) d.click(ids::kFirstColumnFlag + i);
        d.press(ids::kCancel);
    });
    popup(table, {2, 2}, ids::kTablePopupBesideRows, ids::kTableColumns);
    EXPECT_EQ(table.settings().columnShown, main->tableSettings().columnShown);
}

}  // namespace
}  // namespace spulora::test
