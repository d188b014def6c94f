#pragma once

#include <utility>
#include <vector>

#include "window/frame_window.hpp"
#include "window/menu.hpp"

// The main window's menu bar (MENU 5000), its status-line hints, its help panels (help
// subtable 5100) and its accelerator table (ACCELTABLE 5000).
namespace spulora::resources {

const window::Menu& mainMenu();
// The empty entry 65535 first, then one entry per menu item and submenu.
const std::vector<window::StatusHint>& mainMenuHints();
// Menu item or submenu id to help panel.
const std::vector<std::pair<int, int>>& mainMenuHelpPanels();
const std::vector<window::Accelerator>& mainAccelerators();

}  // namespace spulora::resources
