#pragma once

#include "window/menu.hpp"

namespace spulora::window {

class Window;

// Shows `menu` at the mouse pointer, kept on the screen, with no item preselected; returns the
// chosen item's id, or 0 when the user dismissed it. While an item is highlighted the main
// window's status line shows that id's hint, if its hint table has one; the empty hint returns
// when the menu closes. Goes through the modal runner, so tests answer it by menu.id.
int popupMenu(const Menu& menu, Window* owner);

}  // namespace spulora::window
