/*
 * Creates, loads and saves the collection while keeping the file name, the title and the modified
 * flag in step. saveTo() does the writing for every way of saving; saveFile() puts the question
 * about foreign changes before it. newFile() and openFile() first pass confirmDiscard(), where
 * false means that the command must stop. The modified flag is cleared only after a successful
 * save or when the films are being replaced.
 */
#include "app/file_names.hpp"
#include "db/utf8.hpp"
#include "app/main_window.hpp"
#include "db/cp850_literal.hpp"
#include "dialogs/database_save.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"
#include "window/file_dialog.hpp"

// The file commands of the main window: new, open, save, save as, and the two switches.
namespace spulora {

using namespace spulora::literals;

namespace {

constexpr std::string_view kFilePattern = "*.VDB";

}  // namespace

bool MainWindow::saveTo(const std::string& fileName) {
    setStatusColor(window::Color::palette(7));
    setStatusText("Speichere " + displayFileName(fileName));
    FileStamp written;
    bool saved = saveFilmsAs(document_, fileName, backupMode_, this, &written);
    // Remembered only after success, so that changedOnDisk() later compares with this write and
    // does not take the program's own save for a foreign change.
    if (saved) document_.rememberFile(fileName, written);
    setStatusText("");
    return saved;
}

bool MainWindow::saveFile() {
    // Another program changed the file since it was loaded or saved: the user decides.
    if (document_.changedOnDisk(currentFileName_)) {
        std::string text = "Warnung: Die Datei " + displayFileName(currentFileName_) +
                           " wurde seit dem Laden von einem anderen Programm geändert."_cp;
        // Overwriting leaves the switch and goes on to the normal save below; each other answer
        // returns from here.
        switch (TextDialog(ids::kFileChangedDialog, this, text).run()) {
            case ids::kOverwriteButton:
                break;
            case ids::kSaveElsewhereButton: {
                auto name = askSaveFileName(this);
                // The new name is taken over only after the save worked; a cancelled or failed one
                // keeps the old name and the modified flag.
                if (!name || !saveTo(*name)) return false;
                currentFileName_ = *name;
                showTitleWithFileName();
                modifiedFlag_ = 0;
                return true;
            }
            default:
                return false;
        }
    }
    if (!saveTo(currentFileName_)) return false;
    modifiedFlag_ = 0;
    return true;
}

bool MainWindow::askCurrentFileName() {
    // A cancelled dialog empties the current name, so call this only while there is none, as both
    // callers do.
    currentFileName_ = askSaveFileName(this).value_or("");
    if (currentFileName_.empty()) return false;
    // The title shows the file that F2 writes, whatever happens to the save and the command.
    showTitleWithFileName();
    return true;
}

// True means the caller may go on, because the films were saved or the user gave them up; a
// cancelled or failed save gives false.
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
    // Automatic mode saves without the question and asks only for a missing file name.
    if (!autoMode_) return promptToSave();
    if (currentFileName_.empty() && !askCurrentFileName()) return false;
    return saveFile();
}

void MainWindow::newFile() {
    if (!confirmDiscard()) return;
    // Windows close before the document is emptied, so none stays open over films that are gone.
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
    // Cancelling here leaves the open films and windows alone.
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
        // After a failed load no file name remains, so the next save asks for one and cannot write
        // over the earlier file.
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
    auto name = askSaveFileName(this);
    if (!name) return;
    if (saveTo(*name)) {
        modifiedFlag_ = 0;
        currentFileName_ = *name;
    }
    // The title is renewed after a failed save too, and then shows the old name, which is still
    // the current one.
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
