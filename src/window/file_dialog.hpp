#pragma once

#include <optional>
#include <string>

#include "window/modal_runner.hpp"

namespace spulora::window {

// Runs the standard open or save-as file dialog (through the modal runner); gives the chosen
// file's native path, or nothing when the user cancelled.
std::optional<std::string> runFileDialog(const FileDialogRequest& request, Window* owner = nullptr);

// Hands an existing file to the desktop's program for its type (through the modal runner); the
// caller checks that the path names a regular file. False when the desktop did not take it.
bool openWithDesktop(const std::string& nativePath);

}  // namespace spulora::window
