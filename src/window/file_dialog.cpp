#include "window/file_dialog.hpp"

namespace spulora::window {

std::optional<std::string> runFileDialog(const FileDialogRequest& request, Window* owner) {
    return modalRunner().runFileDialog(request, owner);
}

}  // namespace spulora::window
