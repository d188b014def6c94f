#pragma once

#include "table/table_settings.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// Dialog 604 "Einstellungen Tabelle": a notebook with the columns, the sort key and the eleven
// filters of the settings new tables start with, on a working copy. "~Ok" hands the copy back
// and returns true; otherwise nothing changes. The second sort key and every filter's name and
// case option are never edited.
bool editTableSettings(TableSettings& settings, window::Window* owner);

}  // namespace spulora
