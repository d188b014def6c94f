/*
 * Shortens paths for display and looks for the help file folder by folder.
 */
#include "app/file_names.hpp"

#include <filesystem>

namespace spulora {

std::string shortenedPath(std::string_view path, int limit) {
    if (limit <= 0) return {};
    if (path.size() <= static_cast<std::size_t>(limit)) return std::string(path);
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string(path);
    // With a limit of 20, "/home/user/video/FILME.VDB" (26 characters) becomes "/.../FILME.VDB".
    std::string out = path.front() == '/' ? "/.../" : ".../";
    out += path.substr(slash + 1);
    return out;
}

std::string helpFilePath(std::string_view folder) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += "Spulora.HLP";
    return out;
}

std::string findHelpFile(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        std::string path = helpFilePath(folder);
        std::error_code error;
        // The error code overload does not throw: a folder that cannot be read counts as one
        // without the file, and the search goes on.
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return folders.empty() ? helpFilePath("") : helpFilePath(folders.front());
}

}  // namespace spulora
