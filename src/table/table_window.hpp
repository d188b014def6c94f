#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "dialogs/defaults_list.hpp"
#include "document/film_document.hpp"
#include "print/print_settings.hpp"
#include "table/table_rows.hpp"
#include "table/table_settings.hpp"
#include "window/child_window.hpp"
#include "window/desktop.hpp"

namespace spulora {

// What a table window shares with the main window that creates it.
struct TableWindowLinks {
    FilmDocument* document = nullptr;
    std::uint8_t* modifiedFlag = nullptr;
    // Cleared while the films change: every table rebuilds its rows at its next paint.
    std::uint8_t* tableDataValid = nullptr;
    const DefaultsLists* defaults = nullptr;
    // Runs a change of films as every film command does: on a reported change the document
    // counts as modified, every table rebuilds and the commands follow the document.
    std::function<void(const std::function<bool()>&)> runFilmChange;
};

// A table of the films on the desktop: the films that pass the window's own filters, in its
// sort order, one row each, with the columns it shows. Its settings are a copy that only its
// popup menu changes. Rows are built when a paint needs them after a change of the films or
// the filters, not on every paint.
class TableWindow : public window::ChildWindow {
public:
    // Row pitch and text font of every table, in pixels.
    static constexpr int kLineUnit = 11;
    static constexpr int kRowPitch = 2 * kLineUnit;
    static window::Font tableFont();

    TableWindow(std::string_view title, TableWindowLinks links, const TableSettings& settings,
                const PrintSettings& printSettings);

    // What a print of the table needs: the document (with its printer), the table's settings,
    // its print settings, its rows in display order (rebuilt first when the films or the
    // filters changed) and its column widths.
    FilmDocument& document() { return *links_.document; }
    const TableSettings& settings() const { return settings_; }
    const PrintSettings& printSettings() const { return printSettings_; }
    const FilmSelection& rows();
    const ColumnWidths& columnWidths();

    // The films changed: the rows are rebuilt before they are used again.
    void invalidateRows() { rowsValid_ = false; }

    // The scroll state: the row at the top (from 1) and the horizontal offset (0 or less).
    int firstRow() const { return firstRow_; }
    int scrollX() const { return scrollX_; }
    int visibleRows() const { return visibleRows_; }
    // Sum of the widths of the shown columns, as of the last paint.
    int totalWidth() const { return totalWidth_; }

protected:
    void onPaint(window::PaintSurface& surface) override;
    void onSize(window::Size client) override;
    void onScroll(window::Orientation which, window::ScrollAction action, int position) override;
    void onMouseClick(window::MouseButton button, window::Point at) override;
    bool onKey(const window::KeyEvent& key) override;
    void onWheel(int notches, unsigned modifiers) override;
    bool onCloseQuery() override;

private:
    void ensureRows();
    void rebuildRows();
    // The top row that shows the last row at the bottom of the window (at least 1).
    int lastFirstRow() const;
    // How far the table may move left: until its right edge meets the window's.
    int lastScrollX() const;
    void fitVerticalScroll();
    void fitHorizontalScroll();
    void onPopupCommand(int id);
    void scrollVertically(window::ScrollAction action, int position);
    void scrollHorizontally(window::ScrollAction action, int position);
    // Moves the top row by `rows` (negative: up), within 1 … rowCount, moving the picture.
    void scrollRowsBy(int rows);
    void scrollXTo(int x, bool movePicture);
    void updateVerticalScrollBar();
    void updateHorizontalScrollBar();
    void editColumns();
    void editFilter(TableColumn column);
    void sortBy(SortKey key);
    FilmRecord* filmUnderClick();
    void editFilm(FilmRecord& film);
    void deleteFilm(FilmRecord& film);
    void markTouched() { *links_.tableDataValid = 1; }

    TableWindowLinks links_;
    TableSettings settings_;
    PrintSettings printSettings_;
    TableRows rows_;
    bool rowsValid_ = false;
    int firstRow_ = 1;
    int scrollX_ = 0;
    int visibleRows_ = 0;
    int rowsToDraw_ = 0;
    int totalWidth_ = 0;
    int gridBottom_ = 0;  // lowest y of the grid at the last paint
    window::Point clickPosition_;
};

// Every table window on the desktop rebuilds its rows before it uses them again: they may
// refer to films that are gone.
void invalidateTableRows(window::Desktop& desktop);

}  // namespace spulora
