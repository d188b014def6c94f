#include "window/file_dialog.hpp"

namespace spulora::window {

std::optional<std::string> runFileDialog(const FileDialogRequest& request, Window* owner) {
    return modalRunner().runFileDialog(request, owner);
}

bool openWithDesktop(const std::string& nativePath) {
    return modalRunner().openWithDesktop(nativePath);
}

}  // namespace spulora::window
