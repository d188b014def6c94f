/*
 * Sets up the main window, dispatches its commands and keeps the command states in step with the
 * open document. The constructor reads the settings, setupFrame then builds menus and bars, and
 * setupWindow picks and loads the film file. Commands arrive in onCommand and reach their handlers
 * through the command table; undo and redo run inside runFilmChange, which maintains the modified
 * flag and the table rows.
 */
#include "app/main_window.hpp"

#include "app/file_names.hpp"
#include "db/utf8.hpp"
#include "dialogs/film_references.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"
#include "resources/main_menu.hpp"
#include "resources/program_icon.hpp"
#include "resources/table_menus.hpp"
#include "table/table_window.hpp"

namespace spulora {
namespace {

// The commands that need at least one film, in the order they are switched.
constexpr int kFilmCommands[] = {
    ids::kCmdSave,      ids::kCmdSaveAs,    ids::kCmdPrintList,      ids::kCmdInformation,
    ids::kCmdShowFilm,  ids::kCmdPrintFilm, ids::kCmdFilmList,       ids::kCmdOccupancyList,
    ids::kCmdTable,     ids::kCmdEditFilm,  ids::kCmdDeleteFilm,     ids::kCmdCopyFilm,
    ids::kCmdSearch,    ids::kCmdNumbering, ids::kCmdActorAssistant, ids::kCmdCrewAssistant,
    ids::kCmdFindSpace,
    ids::kCmdExport,
};

// The main menu's entries followed by those of the table windows' popup menus.
template <typename T>
std::vector<T> withTablePopupEntries(std::vector<T> main, const std::vector<T>& popup) {
    main.insert(main.end(), popup.begin(), popup.end());
    return main;
}

}  // namespace

MainWindow::MainWindow(std::string_view title) : FrameWindow(title), title_(cut255(title)) {
    // Has to come first: the toolbar layout and the choice of the file to load both use values
    // read here.
    readSettings();
    // Relative file and picture references of the films lie beside the open file.
    setCollectionFileSource([this] { return currentFileName_; });
}

MainWindow::~MainWindow() {
    // The source set in the constructor captures this window and reads its file name, so it must
    // not outlive the window.
    setCollectionFileSource(nullptr);
}

void MainWindow::setupFrame() {
    setMenuBar(resources::mainMenu());
    setAccelerators(resources::mainAccelerators());
    setIcon(resources::programIcon());
    setTopBarHeight(48);
    setBottomBarHeight(30);
    setBarColor(window::Color::palette(15));
    setToolButtonHook([this](int command, bool pressed) {
        showStatusHint(pressed ? command : ids::kNoMenuHint);
    });
    buildToolbar();
    setStatusField(5, 3, 0, 24);
    setStatusText("");
}

void MainWindow::setupWindow(const std::vector<std::string>& arguments) {
    // A file name from the settings file counts only in automatic mode: a name that was not
    // loaded must not become the target of the next save.
    if (!arguments.empty()) {
        // A file named on the command line wins over the one from the settings, in automatic mode
        // too.
        currentFileName_ = arguments.front();
    } else if (!autoMode_) {
        currentFileName_.clear();
    }
    if (!currentFileName_.empty() && !document_.load(currentFileName_)) {
        currentFileName_.clear();
        MessageDialog(ids::kLoadFailedDialog, this).run();
    }
    if (!currentFileName_.empty()) showTitleWithFileName();
    checkCommand(ids::kCmdAutoMode, autoMode_);
    checkCommand(ids::kCmdBackupMode, backupMode_);
    updateCommandStates();
    setStatusHints(withTablePopupEntries(resources::mainMenuHints(), resources::tablePopupHints()));
    setMenuHelpPanels(
        withTablePopupEntries(resources::mainMenuHelpPanels(), resources::tablePopupHelpPanels()));
}

bool MainWindow::canClose() {
    if (!confirmExit()) return false;
    // Settings that cannot be written are reported but do not keep the window open; if the user
    // declines to leave, they are not written at all.
    if (!writeSettings()) MessageDialog(ids::kSettingsNotSavedDialog, this).run();
    return true;
}

void MainWindow::refreshChildWindows() {
    invalidateTableRows(desktop());
    desktop().invalidateAll();
}

void MainWindow::updateCommandStates() {
    setFilmCommandsEnabled(!document_.isEmpty());
    updateHistoryCommands();
    enableCommand(ids::kCmdEnterFilm);
    enableCommand(ids::kCmdPasteFilm);
}

void MainWindow::setFilmCommandsEnabled(bool enabled) {
    for (int command : kFilmCommands) enableCommand(command, enabled);
    // The query commands look at the document itself, not at `enabled`.
    updateQueryCommands();
}

void MainWindow::updateQueryCommands() {
    int defined = 0;
    for (int slot = 0; slot < int(kQuerySlotCount); ++slot) {
        // Running a query needs both a filled slot and at least one film. With only slot 2 filled
        // and films present, kCmdQuery1 + 2 is enabled; New stays enabled while a slot is free,
        // and Edit and Delete work without films.
        enableCommand(ids::kCmdQuery1 + slot, isQueryDefined(slot) && !document_.isEmpty());
        if (isQueryDefined(slot)) ++defined;
    }
    enableCommand(ids::kCmdQueryNew, defined < int(kQuerySlotCount));
    enableCommand(ids::kCmdQueryEdit, defined > 0);
    enableCommand(ids::kCmdQueryDelete, defined > 0);
}

void MainWindow::updateHistoryCommands() {
    enableCommand(ids::kCmdUndo, !document_.history().undoStack().isEmpty());
    enableCommand(ids::kCmdRedo, !document_.history().redoStack().isEmpty());
}

void MainWindow::runFilmChange(const std::function<bool()>& change) {
    // Cleared before the change runs, because table windows share this cell. It is set back to 1
    // below only if nothing changed; after a real change it stays 0 here, and onCommand sets it
    // again at the next command.
    tableDataValid_ = 0;
    if (change()) {
        modifiedFlag_ = 1;
        refreshChildWindows();
        setFilmCommandsEnabled(!document_.isEmpty());
    } else {
        tableDataValid_ = 1;
    }
    updateHistoryCommands();
}

void MainWindow::onCommand(int id) {
    tableDataValid_ = 1;
    for (const Command& command : commandTable()) {
        if (command.id != id) continue;
        // A command listed without a handler is silently ignored, as is an id that is not in the
        // table.
        if (command.handler != nullptr) command.handler(*this, id);
        return;
    }
}

void MainWindow::showTitleWithFileName() {
    // Built from title_, which stays bare, so a new file name replaces the previous one instead of
    // being appended to it.
    setTitle(title_ + " - [" + shortenedPath(displayFileName(currentFileName_), 20) + "]");
}

void MainWindow::showPlainTitle() {
    setTitle(title_);
}

void MainWindow::undo() {
    runFilmChange([this] { return document_.undo(this); });
    // runFilmChange switches these commands only after a change; this call also covers an undo
    // that took nothing back.
    setFilmCommandsEnabled(!document_.isEmpty());
}

void MainWindow::redo() {
    runFilmChange([this] { return document_.redo(this); });
    setFilmCommandsEnabled(!document_.isEmpty());
}

void MainWindow::exit() {
    close();
}

}  // namespace spulora
