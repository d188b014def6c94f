/*
 * Passes file dialogs and desktop opening on to the modal runner, and completes the name a save
 * dialog returns. The dialog runs first; its path is then extended from the request's pattern, and
 * a cancelled dialog stays empty.
 */
#include "window/file_dialog.hpp"

namespace spulora::window {

std::string defaultExtension(const FileDialogRequest& request) {
    if (request.kind != FileDialogRequest::Kind::save) return {};
    const std::string& pattern = request.initialName;
    const std::size_t slash = pattern.rfind('/');
    std::string_view name(pattern);
    if (slash != std::string::npos) name.remove_prefix(slash + 1);
    if (!name.starts_with("*.")) return {};
    name.remove_prefix(2);
    // "*.VDB" gives "VDB"; "*.*", "*.tar.gz" and "*.A *.B" name no single extension and give an
    // empty string.
    if (name.empty() || name.find_first_of("*?. ") != std::string_view::npos) return {};
    return std::string(name);
}

std::string withDefaultExtension(std::string nativePath, std::string_view extension) {
    const std::size_t slash = nativePath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Dots in directories do not count: "/a.b/report" with "VDB" becomes "/a.b/report.VDB", while
    // "/a/x.txt" and a path ending in "/" stay unchanged.
    if (extension.empty() || nameStart == nativePath.size() ||
        nativePath.find('.', nameStart) != std::string::npos) {
        return nativePath;
    }
    nativePath += '.';
    nativePath += extension;
    return nativePath;
}

std::optional<std::string> runFileDialog(const FileDialogRequest& request, Window* owner) {
    std::optional<std::string> chosen = modalRunner().runFileDialog(request, owner);
    if (chosen) *chosen = withDefaultExtension(std::move(*chosen), defaultExtension(request));
    return chosen;
}

bool openWithDesktop(const std::string& nativePath) {
    return modalRunner().openWithDesktop(nativePath);
}

}  // namespace spulora::window
