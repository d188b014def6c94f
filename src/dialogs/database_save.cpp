#include "dialogs/database_save.hpp"

#include <filesystem>

#include "db/backup_copy.hpp"
#include "db/codepage850.hpp"
#include "db/database_file.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"
#include "window/file_dialog.hpp"

namespace spulora {

std::optional<std::string> askSaveFileName(window::Window* owner) {
    return window::runFileDialog({ids::kSaveFileDialog, window::FileDialogRequest::Kind::save,
                                  "Datei speichern unter", "Speichern", "*.VDB"},
                                 owner);
}

std::optional<std::string> askResultFileName(const std::string& openFileName,
                                             window::Window* owner) {
    window::FileDialogRequest request{ids::kSaveFileDialog,
                                      window::FileDialogRequest::Kind::save,
                                      "Datei speichern unter",
                                      "Speichern",
                                      "*.VDB",
                                      false};
    for (;;) {
        std::optional<std::string> name = window::runFileDialog(request, owner);
        if (!name) return std::nullopt;
        std::filesystem::path chosen(*name);
        request.initialName = (chosen.parent_path() / "*.VDB").string();
        if (!openFileName.empty() && isSameFile(*name, openFileName)) {
            MessageDialog(ids::kResultOnOpenFileDialog, owner).run();
            continue;
        }
        if (fileStamp(*name)) {
            std::string shown = chosen.filename().string();
            std::string text = "Warnung: Die Datei " + cp850::fromUtf8(shown).value_or(shown) +
                               " existiert bereits.";
            if (TextDialog(ids::kOverwriteFileDialog, owner, text).run() != ids::kYes) continue;
        }
        return name;
    }
}

bool saveFilmsAs(const FilmCollection& films, const std::string& fileName, bool backup,
                 window::Window* owner, FileStamp* written) {
    if (backup) makeBackupCopy(fileName);
    if (saveDatabase(films, fileName, written)) return true;
    MessageDialog(ids::kSaveFailedDialog, owner).run();
    return false;
}

}  // namespace spulora
