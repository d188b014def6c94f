#pragma once

// Private to the window layer: the toolkit's file dialog as the program shows it, shared by
// the program's runner and the scripted user's file dialog probe.

#include <QFileDialog>
#include <optional>
#include <string>

#include "window/modal_runner.hpp"

namespace spulora::window {

// Title, button text, open or save, the folder and the name or pattern of the request; a save
// dialog with a pattern "*.EXT" adds ".EXT" to a typed name without extension before it asks
// whether an existing file may be replaced.
void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
// The native path of the file chosen in an accepted dialog.
std::optional<std::string> chosenFile(const QFileDialog& dialog);

}  // namespace spulora::window
