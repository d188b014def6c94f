#pragma once

#include "print/print_settings.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// The notebook page a print output command opens first: 17621 "~Filmdaten" page 1, 17622
// "Film~liste" page 2, 17623 "~Belegungsliste" page 4; 1 for any other id.
int printSettingsFirstPage(int command);

// Dialog 603 "Ausdruck einstellen" on a working copy of the settings, showing page firstPage
// (1 to 4) first. "~Ok" hands the copy back and returns true; otherwise nothing changes.
bool editPrintSettings(PrintSettings& settings, int firstPage, window::Window* owner);

}  // namespace spulora
