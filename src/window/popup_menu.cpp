/*
 * Passes the menu and owner to the modal runner and returns its answer unchanged.
 */
#include "window/popup_menu.hpp"

#include "window/modal_runner.hpp"

namespace spulora::window {

int popupMenu(const Menu& menu, Window* owner) {
    return modalRunner().runPopupMenu(menu, owner);
}

}  // namespace spulora::window
