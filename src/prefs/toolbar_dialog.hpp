#pragma once

#include "prefs/toolbar_settings.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// The page a command opens first: 17611 "~Datei" page 1 to 17615 "~Hilfe" page 5.
int toolbarFirstPage(int command);

// Dialog 601 "Symbolleiste bearbeiten" on a copy of the five groups, page firstPage (1 to 5)
// first. "~Ende" hands the copy back and returns true; anything else changes nothing.
bool editToolbarSettings(ToolbarSettings& settings, int firstPage, window::Window* owner);

}  // namespace spulora
