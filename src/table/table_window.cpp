/*
 * Draws one window's filtered and sorted film table, scrolls it, and runs the commands of its
 * popup menu. Painting, clicks and printing go through ensureRows, which rebuilds the rows only
 * when this window's rowsValid_ or the shared tableDataValid flag says they are stale. onPaint
 * also records the grid's lower edge and total width, which later clicks are tested against, and
 * it alone sets the scroll bars. y grows upward from the bottom of the window, so the top row has
 * the largest y. Film changes run through links_.runFilmChange, while filter, sort and column
 * changes touch only this window's settings_.
 */
#include "table/table_window.hpp"

#include <algorithm>

#include "db/text_helpers.hpp"
#include "dialogs/film_clipboard.hpp"
#include "dialogs/film_display_dialog.hpp"
#include "dialogs/film_entry_dialog.hpp"
#include "dialogs/print_commands.hpp"
#include "resources/ids.hpp"
#include "resources/table_menus.hpp"
#include "table/table_dialogs.hpp"
#include "table/table_print_dialog.hpp"
#include "window/popup_menu.hpp"

namespace spulora {

using window::Orientation;
using window::ScrollAction;
using window::VirtualKey;

namespace {

constexpr int kLineWidth = 20;  // a horizontal line step, in pixels
constexpr int kWheelRows = 3;   // rows per wheel notch
constexpr int kTextIndent = 5;  // from a column's left edge to its text
constexpr int kGridColour = 7;  // neutral

}  // namespace

// Adding 8 before dividing by 16 rounds to the nearest pixel: 246 / 16 gives height 15 and 326 /
// 16 gives width 20.
window::Font TableWindow::tableFont() {
    // A character box of 318/16 by 238/16 pixels: 14 pt scaled by 0.8, wider than high.
    return {"Tms Rmn", (238 + 8) / 16, (318 + 8) / 16};
}

// The links hold plain pointers, so the document, flags and default lists must outlive the window.
TableWindow::TableWindow(std::string_view title, TableWindowLinks links,
                         const TableSettings& settings, const PrintSettings& printSettings)
    : ChildWindow(title, true),
      links_(std::move(links)),
      settings_(settings),
      printSettings_(printSettings) {}

const FilmSelection& TableWindow::rows() {
    ensureRows();
    return rows_.rows();
}

const ColumnWidths& TableWindow::columnWidths() {
    ensureRows();
    return rows_.widths();
}

// rebuildRows sets only rowsValid_, so while the shared flag is 0 each call here rebuilds again.
void TableWindow::ensureRows() {
    if (!rowsValid_ || *links_.tableDataValid == 0) rebuildRows();
}

void TableWindow::rebuildRows() {
    rows_.rebuild(*links_.document, settings_, window::fontAdvances(tableFont()));
    rowsValid_ = true;
    // The new rows may be fewer or narrower than the old ones, so both scroll positions are
    // brought back into range. With 10 visible rows, a fall from 50 films to 12 moves the top row
    // from 41 to 3.
    fitVerticalScroll();
    fitHorizontalScroll();
}

// With 50 rows and 10 visible the result is 41. A window lower than one row counts as one row,
// since otherwise the result would lie one past the last row. An empty table gives 1, which keeps
// the clamp ranges valid.
int TableWindow::lastFirstRow() const {
    return std::max(1, static_cast<int>(rows_.count()) - std::max(1, visibleRows_) + 1);
}

void TableWindow::fitVerticalScroll() {
    firstRow_ = std::clamp(firstRow_, 1, lastFirstRow());
}

// A table 900 pixels wide in a 600 pixel window gives -300; a table that fits gives 0. The width
// is taken from the current settings, not from totalWidth_, which may be older.
int TableWindow::lastScrollX() const {
    return -std::max(0, rows_.shownWidth(settings_) - clientSize().width);
}

void TableWindow::fitHorizontalScroll() {
    scrollX_ = std::clamp(scrollX_, lastScrollX(), 0);
}

void TableWindow::onPaint(window::PaintSurface& surface) {
    const int height = surface.size().height;
    const int width = surface.size().width;
    // Set before ensureRows, because a rebuild limits the top row by the number of visible rows.
    visibleRows_ = height / kRowPitch;
    ensureRows();
    const int count = static_cast<int>(rows_.count());
    totalWidth_ = rows_.shownWidth(settings_);
    gridBottom_ = height;
    rowsToDraw_ = 0;
    // Only an empty table fails this test. gridBottom_ then stays at the window height, so a click
    // anywhere in the window counts as beside the rows.
    if (firstRow_ <= count) {
        // One row more than fits whole is drawn, to fill the strip left at the bottom. At height
        // 100 four rows fit and five are drawn if there are enough, which puts gridBottom_ at -10.
        rowsToDraw_ = std::min(visibleRows_ + 1, count - firstRow_ + 1);
        gridBottom_ = height - kRowPitch * rowsToDraw_;
        const ColumnWidths& widths = rows_.widths();
        // The grid lines and the texts both use this test, so they skip the same columns and stay
        // aligned.
        auto shown = [&](int c) {
            return widths[c] != 0 && isColumnShown(settings_, tableColumn(c));
        };

        surface.setColor(window::Color::palette(kGridColour));
        int x = scrollX_;
        surface.drawLine({x, gridBottom_}, {x, height});
        for (int c = 0; c < kTableColumnCount; ++c) {
            if (!shown(c)) continue;
            x += widths[c];
            // x advances even for columns outside the window, because it must end at the right
            // edge of the table for lineEnd.
            if (x >= 0 && x <= width) surface.drawLine({x, gridBottom_}, {x, height});
        }
        const int lineEnd = std::clamp(x, 0, width);
        // One line more than there are rows, to close the grid at both top and bottom.
        for (int i = 0; i <= rowsToDraw_; ++i) {
            int y = gridBottom_ + kRowPitch * i;
            surface.drawLine({0, y}, {lineEnd, y});
        }

        surface.setFont(tableFont());
        CellBuffer buffer;
        for (int r = firstRow_; r < firstRow_ + rowsToDraw_; ++r) {
            const FilmRecord* film = rows_.film(static_cast<std::size_t>(r));
            // A missing film leaves its row blank; the rows below keep their places.
            if (film == nullptr) continue;
            // The text stands 5 pixels above the row's lower line. At height 400 the top row has
            // its lower line at 378 and its baseline at 383.
            const int baseline = height - kRowPitch * (r - firstRow_ + 1) + kLineUnit / 2;
            int left = scrollX_;
            for (int c = 0; c < kTableColumnCount && left <= width; ++c) {
                if (!shown(c)) continue;
                const int textX = left + kTextIndent;
                if (textX <= width && left + widths[c] >= 0) {
                    // The buffer is reused from cell to cell, so each text is drawn before the
                    // next one is fetched.
                    std::string_view text =
                        cellText(*film, tableColumn(c), static_cast<std::size_t>(r), buffer);
                    if (!trimBlanks(text).empty()) surface.drawText({textX, baseline}, text);
                }
                left += widths[c];
            }
        }
    }
    updateVerticalScrollBar();
    updateHorizontalScrollBar();
}

// The bar counts from 0 and rows from 1; scrollVertically adds the 1 back.
void TableWindow::updateVerticalScrollBar() {
    setScrollBar(Orientation::vertical, firstRow_ - 1, visibleRows_,
                 static_cast<int>(rows_.count()));
}

// scrollX_ is 0 or negative and the bar position is its opposite; scrollHorizontally turns the
// sign back.
void TableWindow::updateHorizontalScrollBar() {
    setScrollBar(Orientation::horizontal, -scrollX_, clientSize().width, totalWidth_);
}

void TableWindow::onSize(window::Size client) {
    visibleRows_ = client.height / kRowPitch;
    markTouched();
    // Stale rows are not measured here, since rebuildRows fits both positions itself.
    if (rowsValid_) {
        fitVerticalScroll();
        fitHorizontalScroll();
    }
}

void TableWindow::onScroll(Orientation which, ScrollAction action, int position) {
    if (which == Orientation::vertical) {
        scrollVertically(action, position);
    } else {
        scrollHorizontally(action, position);
    }
}

// The top row stays between 1 and the row that shows the last row at the bottom of the
// window: the table never scrolls into an empty window.
void TableWindow::scrollVertically(ScrollAction action, int position) {
    int first = firstRow_;
    switch (action) {
        case ScrollAction::lineBack:
            // Line steps move the existing picture through scrollRowsBy; page and slider steps
            // below repaint the whole window.
            scrollRowsBy(-1);
            return;
        case ScrollAction::lineForward:
            scrollRowsBy(1);
            return;
        case ScrollAction::pageBack:
            first = firstRow_ - visibleRows_;
            break;
        case ScrollAction::pageForward:
            first = firstRow_ + visibleRows_;
            break;
        case ScrollAction::sliderTracking:
        case ScrollAction::sliderReleased:
            first = position + 1;  // the table follows the slider while it is dragged
            break;
    }
    first = std::clamp(first, 1, lastFirstRow());
    if (first == firstRow_) return;
    markTouched();
    firstRow_ = first;
    invalidate();
}

void TableWindow::scrollRowsBy(int rows) {
    int first = std::clamp(firstRow_ + rows, 1, lastFirstRow());
    if (first == firstRow_) return;
    markTouched();
    // Going to later rows moves the picture up, which is positive y: three rows down the table is
    // +66 pixels.
    scrollContents(0, (first - firstRow_) * kRowPitch);
    firstRow_ = first;
}

void TableWindow::scrollHorizontally(ScrollAction action, int position) {
    const int page = clientSize().width;
    switch (action) {
        case ScrollAction::lineBack:
            // Going back raises scrollX_ towards 0 and so brings the columns on the left into
            // view.
            scrollXTo(scrollX_ + kLineWidth, true);
            break;
        case ScrollAction::lineForward:
            scrollXTo(scrollX_ - kLineWidth, true);
            break;
        case ScrollAction::pageBack:
            scrollXTo(scrollX_ + page, false);
            break;
        case ScrollAction::pageForward:
            scrollXTo(scrollX_ - page, false);
            break;
        case ScrollAction::sliderTracking:
        case ScrollAction::sliderReleased:
            scrollXTo(-position, false);
            break;
    }
}

void TableWindow::scrollXTo(int x, bool movePicture) {
    x = std::clamp(x, lastScrollX(), 0);
    if (x == scrollX_) return;
    markTouched();
    // The distance is taken after the clamp, so the picture moves only as far as the table does. A
    // step of 20 from -290 with a limit of -300 moves it by -10.
    int moved = x - scrollX_;
    scrollX_ = x;
    if (movePicture) {
        scrollContents(moved, 0);
    } else {
        invalidate();
    }
}

bool TableWindow::onKey(const window::KeyEvent& key) {
    // A key pressed together with any modifier is left unhandled.
    if (key.modifiers != window::noModifier) return false;
    switch (key.key) {
        case VirtualKey::up:
            scrollVertically(ScrollAction::lineBack, 0);
            return true;
        case VirtualKey::down:
            scrollVertically(ScrollAction::lineForward, 0);
            return true;
        case VirtualKey::pageUp:
            scrollVertically(ScrollAction::pageBack, 0);
            return true;
        case VirtualKey::pageDown:
            scrollVertically(ScrollAction::pageForward, 0);
            return true;
        case VirtualKey::left:
            scrollHorizontally(ScrollAction::lineBack, 0);
            return true;
        case VirtualKey::right:
            scrollHorizontally(ScrollAction::lineForward, 0);
            return true;
        case VirtualKey::home:
            scrollRowsBy(1 - firstRow_);
            return true;
        case VirtualKey::end:
            scrollRowsBy(lastFirstRow() - firstRow_);
            return true;
        default:
            return false;
    }
}

void TableWindow::onWheel(int notches, unsigned modifiers) {
    if (modifiers & window::shift) {
        // A notch moves the table 60 pixels sideways; positive notches go towards the first
        // column.
        scrollXTo(scrollX_ + notches * kWheelRows * kLineWidth, true);
        return;
    }
    // Away from the user shows earlier rows.
    scrollRowsBy(-notches * kWheelRows);
}

void TableWindow::onMouseClick(window::MouseButton button, window::Point at) {
    if (button != window::MouseButton::right) return;
    markTouched();
    // Kept because the command chosen later finds its column and its film from this point.
    clickPosition_ = at;
    ensureRows();
    const ColumnWidths& widths = rows_.widths();
    int menuId = ids::kTablePopupBesideRows;
    // Below gridBottom_ lies the empty space under the last row. The grid edge and total width
    // date from the last paint, so they match what the user clicked on.
    if (at.y >= gridBottom_) {
        if (isColumnShown(settings_, TableColumn::RunningNumber) && at.x >= scrollX_ &&
            at.x < scrollX_ + widths[columnIndex(TableColumn::RunningNumber)]) {
            menuId = ids::kTablePopupOnNumber;
        } else if (at.x < scrollX_ + totalWidth_) {
            menuId = ids::kTablePopupOnCell;
        }
    }
    window::Menu menu = resources::tablePopupMenu(menuId);
    // Sort commands are spaced 10 apart and keys start at 1, so key 3 is the first id plus 20.
    menu.check(ids::kTableFirstSortKey + 10 * (static_cast<int>(settings_.sortKey) - 1));
    int chosen = window::popupMenu(menu, this);
    if (chosen != 0) onPopupCommand(chosen);
}

FilmRecord* TableWindow::filmUnderClick() {
    ensureRows();
    // Counts whole row pitches down from the top pixel. At height 400, y from 399 to 378 is the
    // top row and 377 begins the next. The result can lie past the last row, so callers must test
    // for null.
    int row = firstRow_ + (clientSize().height - 1 - clickPosition_.y) / kRowPitch;
    return rows_.film(static_cast<std::size_t>(row));
}

void TableWindow::onPopupCommand(int id) {
    // Filter commands are also 10 apart: the first id is filter 1 and the first id plus 100 is
    // filter 11.
    if (id >= ids::kTableFirstFilter && id < ids::kTableFirstFilter + 10 * kTableFilterCount &&
        id % 10 == 0) {
        editFilter(filterColumn((id - ids::kTableFirstFilter) / 10 + 1));
        return;
    }
    if (id >= ids::kTableFirstSortKey && id < ids::kTableFirstSortKey + 90 && id % 10 == 0) {
        sortBy(static_cast<SortKey>((id - ids::kTableFirstSortKey) / 10 + 1));
        return;
    }
    switch (id) {
        case ids::kTableCurrentColumn: {
            ensureRows();
            auto column = columnAt(settings_, rows_.widths(), scrollX_, clickPosition_.x);
            // The running number has no filter, and beside the table there is no column; both
            // cases do nothing.
            if (column && *column != TableColumn::RunningNumber) editFilter(*column);
            return;
        }
        case ids::kTableColumns:
            editColumns();
            return;
        case ids::kTablePrint:
            printTable(links_.document->printer(), {rows(), settings_, columnWidths(), kLineUnit},
                       printSettings_, this);
            return;
        default:
            break;
    }
    // The commands from here on need a film, so a click on no row ends here. Those above work
    // without one.
    FilmRecord* film = filmUnderClick();
    if (film == nullptr) return;
    switch (id) {
        case ids::kTableShowFilm:
            showFilmDialog(*film, this);
            break;
        case ids::kTableEditFilm:
            editFilm(*film);
            break;
        case ids::kTableDeleteFilm:
            deleteFilm(*film);
            break;
        case ids::kTableCopyFilm:
            copyFilmToClipboard(*film);
            break;
        case ids::kTablePrintFilm:
            printFilmSheetOf(links_.document->printer(), *film, printSettings_, this);
            break;
        case ids::kTablePreviewFilm:
            previewFilmSheetOf(links_.document->printer(), *film, printSettings_, this);
            break;
        default:
            break;
    }
}

void TableWindow::editColumns() {
    // Widths are measured for every column, shown or not: no rebuild.
    if (!editColumnsDialog(settings_, this)) return;
    // Hiding columns can leave the table narrower than its scroll offset allows.
    fitHorizontalScroll();
    invalidate();
}

void TableWindow::editFilter(TableColumn column) {
    if (!editFilterDialog(settings_.filter(column), column, this)) return;
    // The dialog has changed the filter inside settings_, so a different set of films may pass and
    // sorting alone would not do. The rebuild waits for the next use of the rows.
    rowsValid_ = false;
    invalidate();
}

void TableWindow::sortBy(SortKey key) {
    // Set before ensureRows, so that a rebuild at this point already sees the new key. Otherwise
    // the existing rows are only reordered, and the top row number stays while the film in it may
    // change.
    settings_.sortKey = key;
    ensureRows();
    rows_.sort(settings_);
    invalidate();
}

void TableWindow::editFilm(FilmRecord& film) {
    // The dialog edits this copy, so cancelling leaves the film untouched and reports no change.
    // The function passed on refers to local variables and must be run before runFilmChange
    // returns.
    FilmRecord working(film);
    links_.runFilmChange([&] {
        if (!editFilmDialog(working, *links_.defaults, this)) return false;
        links_.document->changeFilm(film, working);
        return true;
    });
}

// The reference must not be used once the film is dropped.
void TableWindow::deleteFilm(FilmRecord& film) {
    links_.runFilmChange([&] {
        links_.document->dropFilms({&film});
        return true;
    });
}

// Only marks the tables, passing over other kinds of child window; it neither rebuilds nor
// repaints them.
void invalidateTableRows(window::Desktop& desktop) {
    for (window::ChildWindow* child : desktop.children())
        if (auto* table = dynamic_cast<TableWindow*>(child)) table->invalidateRows();
}

// Closing is never refused. The rows are given up along with their validity, so any later use
// would rebuild them instead of reading the emptied list.
bool TableWindow::onCloseQuery() {
    rows_.clear();
    rowsValid_ = false;
    return true;
}

}  // namespace spulora
