#pragma once

#include "window/modal_runner.hpp"

// Help requests of the program. They go through the modal runner: the program shows them in
// the application's help window (nothing happens while help is not set up); tests record them.
namespace spulora::window {

void showHelp(const HelpRequest& request);
inline void showHelpPanel(int panel) {
    showHelp({HelpRequest::Kind::panel, panel});
}

}  // namespace spulora::window
