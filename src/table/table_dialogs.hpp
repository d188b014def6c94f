#pragma once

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
// exclude. On "~Ok" the filter takes the values and the result is true.
bool editFilterDialog(ColumnFilter& filter, window::Window* owner);

// The filter controls shared by dialog 800 and the filter pages of the table settings: the
// text, the case check box (enabled only with the case option) and include or exclude.
void showFilterControls(window::Dialog& dialog, const ColumnFilter& filter);
// Text as typed, caseSensitive and include from the controls; name and case option stay.
void readFilterControls(const window::Dialog& dialog, ColumnFilter& filter);

}  // namespace spulora
