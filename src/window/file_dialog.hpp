#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window/modal_runner.hpp"

namespace spulora::window {

// The extension a save dialog adds: "VDB" for the pattern "*.VDB"; empty for an open dialog
// or a pattern that names no single extension.
std::string defaultExtension(const FileDialogRequest& request);
// The path with ".<extension>" added when its file name has no "." at all.
std::string withDefaultExtension(std::string nativePath, std::string_view extension);

// Runs the standard open or save-as file dialog (through the modal runner); gives the chosen
// file's native path, or nothing when the user cancelled. A save dialog adds its default
// extension to a name that has none.
std::optional<std::string> runFileDialog(const FileDialogRequest& request, Window* owner = nullptr);

// Hands an existing file to the desktop's program for its type (through the modal runner); the
// caller checks that the path names a regular file. False when the desktop did not take it.
bool openWithDesktop(const std::string& nativePath);

}  // namespace spulora::window
