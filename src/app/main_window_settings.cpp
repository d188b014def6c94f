#include "app/main_window.hpp"

// The settings file "Spulora.INI": read once when the main window is constructed, written
// once when it may close.
namespace spulora {

void MainWindow::readSettings() {}

void MainWindow::writeSettings() {}

}  // namespace spulora
