/*
 * Hands a help request unchanged to the runner that modalRunner() returns.
 */
#include "window/help.hpp"

namespace spulora::window {

void showHelp(const HelpRequest& request) {
    modalRunner().showHelp(request);
}

}  // namespace spulora::window
