#pragma once

#include <utility>
#include <vector>

#include "window/frame_window.hpp"
#include "window/menu.hpp"

// The popup menus of the table windows (5002, 5003, 5004), their status-line hints and the
// help panels of their entries.
namespace spulora::resources {

const window::Menu& tablePopupMenu(int menuId);
const std::vector<window::StatusHint>& tablePopupHints();
const std::vector<std::pair<int, int>>& tablePopupHelpPanels();

}  // namespace spulora::resources
