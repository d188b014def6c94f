/*
 * Names the copy beside the database file and makes it, swallowing failures through an error code
 * instead of an exception.
 */
#include "db/backup_copy.hpp"

#include <filesystem>
#include <system_error>

namespace spulora {

std::string backupFileName(std::string_view nativeName) {
    auto dot = nativeName.rfind('.');
    auto slash = nativeName.rfind('/');
    // "A.VF2" has its dot at 1 and 1 + 4 reaches the size 5, so it is cut; "A.data" stays whole.
    bool hasExtension = dot != std::string_view::npos && dot + 4 >= nativeName.size() &&
                        (slash == std::string_view::npos || dot > slash);
    std::string out(hasExtension ? nativeName.substr(0, dot) : nativeName);
    out += ".BAK";
    return out;
}

void makeBackupCopy(const std::string& nativeName) {
    std::error_code ignored;
    std::filesystem::copy_file(nativeName, backupFileName(nativeName),
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace spulora
