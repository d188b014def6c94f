#include "dialogs/database_save.hpp"

#include "db/backup_copy.hpp"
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

bool saveFilmsAs(const FilmCollection& films, const std::string& fileName, bool backup,
                 window::Window* owner) {
    if (backup) makeBackupCopy(fileName);
    if (saveDatabase(films, fileName)) return true;
    MessageDialog(ids::kSaveFailedDialog, owner).run();
    return false;
}

}  // namespace spulora
