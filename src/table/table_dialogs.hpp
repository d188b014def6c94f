#pragma once

#include "table/table_settings.hpp"
#include "window/window.hpp"

namespace spulora {

// Dialog 801 "Einstellungen Tabelle": which columns the table shows (check boxes 100 to 110
// for flags 1 to 11). On "~Ok" the flags are stored and the result is true; otherwise the
// settings stay as they were.
bool editColumnsDialog(TableSettings& settings, window::Window* owner);

// Dialog 800, titled with the filter's name: the filter text (at most 40 characters, kept as
// typed), case sensitivity (offered only when the filter has the case option) and include or
// exclude. On "~Ok" the filter takes the values and the result is true.
bool editFilterDialog(ColumnFilter& filter, window::Window* owner);

}  // namespace spulora
