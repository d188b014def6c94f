#include <filesystem>
#include <system_error>

#include "app/file_names.hpp"
#include "app/main_window.hpp"
#include "dialogs/message_dialog.hpp"
#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"
#include "window/file_dialog.hpp"

// The file commands of the main window: new, open, save, save as, and the two switches.
namespace spulora {

using namespace spulora::literals;

namespace {

constexpr std::string_view kFilePattern = "*.VDB";

}  // namespace

bool MainWindow::saveTo(const std::string& fileName) {
    if (backupMode_) {
        // A missing file or a failing copy is no reason not to save.
        std::error_code ignored;
        std::filesystem::copy_file(fileName, backupFileName(fileName),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    setStatusColor(window::Color::palette(7));
    setStatusText("Speichere " + displayFileName(fileName));
    bool saved = document_.save(fileName);
    if (!saved) MessageDialog(ids::kSaveFailedDialog, this).run();
    setStatusText("");
    return saved;
}

bool MainWindow::saveFile() {
    if (!saveTo(currentFileName_)) return false;
    modifiedFlag_ = 0;
    return true;
}

std::optional<std::string> MainWindow::askSaveFileName() {
    return window::runFileDialog({ids::kSaveFileDialog, window::FileDialogRequest::Kind::save,
                                  "Datei speichern unter", "Speichern", std::string(kFilePattern)},
                                 this);
}

bool MainWindow::askCurrentFileName() {
    currentFileName_ = askSaveFileName().value_or("");
    if (currentFileName_.empty()) return false;
    // The title shows the file that F2 writes, whatever happens to the save and the command.
    showTitleWithFileName();
    return true;
}

bool MainWindow::promptToSave() {
    std::string name = currentFileName_.empty() ? "unbenannt" : displayFileName(currentFileName_);
    switch (TextDialog(ids::kSaveChangesDialog, this, name).run()) {
        case ids::kYes:
            if (currentFileName_.empty() && !askCurrentFileName()) return false;
            return saveFile();
        case ids::kNo:
            return true;
        default:
            return false;
    }
}

bool MainWindow::confirmDiscard() {
    return modifiedFlag_ == 0 || promptToSave();
}

bool MainWindow::confirmExit() {
    if (modifiedFlag_ == 0) return true;
    if (!autoMode_) return promptToSave();
    if (currentFileName_.empty() && !askCurrentFileName()) return false;
    return saveFile();
}

void MainWindow::newFile() {
    if (!confirmDiscard()) return;
    desktop().closeAll();
    document_.clearAll();
    setFilmCommandsEnabled(false);
    updateHistoryCommands();
    currentFileName_.clear();
    showPlainTitle();
    modifiedFlag_ = 0;
}

void MainWindow::openFile() {
    if (!confirmDiscard()) return;
    auto name = window::runFileDialog({ids::kOpenFileDialog, window::FileDialogRequest::Kind::open,
                                       "Datei öffnen"_cp, "Laden", std::string(kFilePattern)},
                                      this);
    if (!name) return;
    desktop().closeAll();
    modifiedFlag_ = 0;
    bool loaded = document_.load(*name);
    // A file without films can be opened: its commands are there to fill it.
    setFilmCommandsEnabled(loaded);
    updateHistoryCommands();
    if (loaded) {
        currentFileName_ = *name;
        showTitleWithFileName();
    } else {
        currentFileName_.clear();
        showPlainTitle();
        MessageDialog(ids::kLoadFailedDialog, this).run();
    }
}

void MainWindow::save() {
    if (currentFileName_.empty()) {
        saveAs();
    } else {
        saveFile();
    }
}

void MainWindow::saveAs() {
    auto name = askSaveFileName();
    if (!name) return;
    if (saveTo(*name)) {
        modifiedFlag_ = 0;
        currentFileName_ = *name;
    }
    if (!currentFileName_.empty()) showTitleWithFileName();
}

void MainWindow::toggleAutoMode() {
    autoMode_ = !autoMode_;
    checkCommand(ids::kCmdAutoMode, autoMode_);
}

void MainWindow::toggleBackupMode() {
    backupMode_ = !backupMode_;
    checkCommand(ids::kCmdBackupMode, backupMode_);
}

}  // namespace spulora
