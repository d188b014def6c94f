#pragma once

namespace spulora::window {

// Runs a bare main window until it is closed. Replaced by the window layer proper.
int runBareMainWindow(int argc, char** argv);

}  // namespace spulora::window
