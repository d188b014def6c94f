#pragma once

#include <optional>
#include <string>

#include "window/modal_runner.hpp"

namespace spulora::window {

// Runs the standard open or save-as file dialog (through the modal runner); gives the chosen
// file's native path, or nothing when the user cancelled.
std::optional<std::string> runFileDialog(const FileDialogRequest& request, Window* owner = nullptr);

}  // namespace spulora::window
