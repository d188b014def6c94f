/*
 * Builds Qt menus from MenuItem lists and finds their actions again by id. fillQtMenu recurses
 * into submenus and stores the ids as action data, which findQtAction reads back through actionId.
 */
#include "window/qt_menu.hpp"

#include "window/qt_support.hpp"

namespace spulora::window {

void fillQtMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const auto& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::separator:
                menu->addSeparator();
                break;
            case MenuItem::Kind::submenu: {
                QMenu* sub = menu->addMenu(toQtMnemonic(item.text));
                sub->menuAction()->setData(item.id);
                sub->menuAction()->setEnabled(item.enabled);
                fillQtMenu(sub, item.items);
                break;
            }
            case MenuItem::Kind::item: {
                QString text = toQtMnemonic(item.text);
                // Qt shows the part after the tab in the shortcut column; it is text only and
                // binds no key.
                if (!item.accelText.empty()) text += u'\t' + toQt(item.accelText);
                QAction* action = menu->addAction(text);
                action->setData(item.id);
                action->setEnabled(item.enabled);
                setActionChecked(action, item.checked);
                break;
            }
        }
    }
}

QAction* findQtAction(const QList<QAction*>& actions, int id) {
    for (QAction* action : actions) {
        // A separator carries no data and would otherwise match a search for id 0.
        if (action->isSeparator()) continue;
        if (actionId(action) == id) return action;
        // The submenu's own action was tested first, so it wins over an entry inside with the same
        // id.
        if (QMenu* sub = action->menu()) {
            if (QAction* found = findQtAction(sub->actions(), id)) return found;
        }
    }
    return nullptr;
}

int actionId(const QAction* action) {
    return action == nullptr ? 0 : action->data().toInt();
}

void setActionChecked(QAction* action, bool on) {
    // setChecked(true) has no effect on an action that is not checkable, so this comes first.
    action->setCheckable(on);
    action->setChecked(on);
}

}  // namespace spulora::window
