#include "app/main_window.hpp"
#include "resources/toolbar_bitmaps.hpp"

// The toolbar in the frame's top bar: one button per shown command.
namespace spulora {

void MainWindow::buildToolbar() {
    for (const ToolbarPlace& place : toolbarLayout(toolbarSettings_)) {
        addToolButton(place.command, resources::toolbarBitmap(place.bitmap),
                      {place.x, kToolButtonY, kToolButtonSize, kToolButtonSize});
    }
}

void MainWindow::destroyToolbar() {
    removeToolButtons();
}

}  // namespace spulora
