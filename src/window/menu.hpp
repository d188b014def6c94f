#pragma once

#include <string>
#include <vector>

// Menus as data: the frame's menu bar and pop-up menus. Texts are code page 850 with "~" before
// the mnemonic letter; the accelerator text is shown right of the item.
namespace spulora::window {

struct MenuItem {
    enum class Kind { item, separator, submenu };
    Kind kind = Kind::item;
    int id = 0;
    std::string text;
    std::string accelText;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem> items;  // submenu members
};

struct Menu {
    int id = 0;  // resource id, for example the pop-up menu 5003; scripts answer menus by it
    std::vector<MenuItem> items;

    MenuItem* find(int itemId);
    const MenuItem* find(int itemId) const;
    void enable(int itemId, bool on = true);  // no effect for an id the menu lacks
    void check(int itemId, bool on = true);
};

namespace menu {
MenuItem item(int id, std::string text, std::string accelText = {});
MenuItem separator();
MenuItem submenu(int id, std::string text, std::vector<MenuItem> items);
MenuItem disabled(MenuItem item);
}  // namespace menu

}  // namespace spulora::window
