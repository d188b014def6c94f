/*
 * Builds menu items as plain values, and finds and changes them by id at any depth of submenus.
 */
#include "window/menu.hpp"

namespace spulora::window {
namespace {

// Depth first, and the first match wins if an id occurs twice. One template serves const and
// mutable menus, the pointer type following from Items.
template <typename Items>
auto* findIn(Items& items, int id) {
    for (auto& item : items) {
        // Separators keep the default id 0, so a search for 0 must not stop at them.
        if (item.kind != MenuItem::Kind::separator && item.id == id) return &item;
        if (auto* found = findIn(item.items, id)) return found;
    }
    // All returns must deduce the same type, which a bare nullptr would break.
    return static_cast<decltype(&items.front())>(nullptr);
}

}  // namespace

MenuItem* Menu::find(int itemId) {
    return findIn(items, itemId);
}
const MenuItem* Menu::find(int itemId) const {
    return findIn(items, itemId);
}

void Menu::enable(int itemId, bool on) {
    if (MenuItem* item = find(itemId)) item->enabled = on;
}

void Menu::check(int itemId, bool on) {
    if (MenuItem* item = find(itemId)) item->checked = on;
}

namespace menu {

MenuItem item(int id, std::string text, std::string accelText) {
    MenuItem out;
    out.id = id;
    out.text = std::move(text);
    out.accelText = std::move(accelText);
    return out;
}

MenuItem separator() {
    MenuItem out;
    out.kind = MenuItem::Kind::separator;
    return out;
}

MenuItem submenu(int id, std::string text, std::vector<MenuItem> items) {
    MenuItem out;
    out.kind = MenuItem::Kind::submenu;
    out.id = id;
    out.text = std::move(text);
    out.items = std::move(items);
    return out;
}

MenuItem disabled(MenuItem item) {
    item.enabled = false;
    return item;
}

}  // namespace menu
}  // namespace spulora::window
