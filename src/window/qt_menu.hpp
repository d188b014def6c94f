#pragma once

// Private to the window layer: menus as data turned into Qt menus.

#include <QAction>
#include <QMenu>
#include <vector>

#include "window/menu.hpp"

namespace spulora::window {

// Adds the items to `menu`; every action and submenu action carries its id as data.
void fillQtMenu(QMenu* menu, const std::vector<MenuItem>& items);
// The action with that id in the menu or its submenus (a submenu's own action included).
QAction* findQtAction(const QList<QAction*>& actions, int id);
int actionId(const QAction* action);
// Sets the check mark; unchecked items show no check box at all, as the classic menus did.
void setActionChecked(QAction* action, bool on);

}  // namespace spulora::window
