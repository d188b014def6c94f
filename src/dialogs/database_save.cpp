/*
 * Asks for the name of a database file and writes films to it. Choosing a name and saving are
 * separate steps: the ask functions return a name without touching the file, and saveFilmsAs does
 * the writing.
 */
#include "dialogs/database_save.hpp"

#include <filesystem>

#include "db/backup_copy.hpp"
#include "db/database_file.hpp"
#include "db/utf8.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"
#include "window/file_dialog.hpp"

namespace spulora {

namespace {

// The save file dialog of a collection; `confirmOverwrite` lets the toolkit ask about an
// existing file.
window::FileDialogRequest saveRequest(bool confirmOverwrite) {
    return {ids::kSaveFileDialog,
            window::FileDialogRequest::Kind::save,
            "Datei speichern unter",
            "Speichern",
            "*.VDB",
            confirmOverwrite};
}

}  // namespace

std::optional<std::string> askSaveFileName(window::Window* owner) {
    return window::runFileDialog(saveRequest(true), owner);
}

std::optional<std::string> askResultFileName(const std::string& openFileName,
                                             window::Window* owner) {
    // The toolkit's own overwrite question is off because the loop asks it, after ruling out the
    // open file.
    window::FileDialogRequest request = saveRequest(false);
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
            // Only the message gets the converted name; the returned one keeps its native bytes.
            std::string text = "Warnung: Die Datei " + displayFileName(chosen.filename().string()) +
                               " existiert bereits.";
            if (TextDialog(ids::kOverwriteFileDialog, owner, text).run() != ids::kYes) continue;
        }
        return name;
    }
}

bool saveFilmsAs(const FilmCollection& films, const std::string& fileName, bool backup,
                 window::Window* owner, FileStamp* written) {
    // Must precede saving, since afterwards the name holds the new films.
    if (backup) makeBackupCopy(fileName);
    if (saveDatabase(films, fileName, written)) return true;
    MessageDialog(ids::kSaveFailedDialog, owner).run();
    return false;
}

}  // namespace spulora
