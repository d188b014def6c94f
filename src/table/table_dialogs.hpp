#pragma once

#include <string_view>

#include "table/table_settings.hpp"
#include "window/window.hpp"

namespace spulora::window {
class Dialog;
}

namespace spulora {

// Dialog 801 "Einstellungen Tabelle": which columns the table shows (check boxes 100 to 110
// for flags 1 to 11). On "~Ok" the flags are stored and the result is true; otherwise the
// settings stay as they were.
bool editColumnsDialog(TableSettings& settings, window::Window* owner);

// Dialog 800, titled with the filter's name: the filter text (at most 40 characters, kept as
// typed), case sensitivity (offered only when the filter has the case option) and include or
// exclude. On "~Ok" the filter takes the values and the result is true; the number filter of
// a number column that fits no number form is named in a message and the dialog stays open.
bool editFilterDialog(ColumnFilter& filter, TableColumn column, window::Window* owner);

// Whether a filter text can be used for its column: any text for a text column; for a number
// column none (blanks only) or a number criterion. Otherwise message 2201 names the filter.
bool acceptFilterText(std::string_view text, const ColumnFilter& filter, TableColumn column,
                      window::Window* owner);

// The filter controls shared by dialog 800 and the filter pages of the table settings: the
// text, the case check box (enabled only with the case option) and include or exclude.
void showFilterControls(window::Dialog& dialog, const ColumnFilter& filter);
// Text as typed, caseSensitive and include from the controls; name and case option stay.
void readFilterControls(const window::Dialog& dialog, ColumnFilter& filter);

}  // namespace spulora
