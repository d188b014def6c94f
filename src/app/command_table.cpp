/*
 * Ties each menu command id to a function that gets the main window and the id. Commands with a
 * handler of their own ignore the id; related commands share a handler and pass the id on, so that
 * the called function can tell them apart. The functions capture nothing and keep no state, so one
 * table serves any main window. It is grouped by menu, in the order of the headings inside it.
 */
#include "document/film_list_commands.hpp"
#include "app/main_window.hpp"
#include "dialogs/message_dialog.hpp"
#include "prefs/defaults_dialog.hpp"
#include "prefs/print_settings_dialog.hpp"
#include "prefs/tape_length_dialog.hpp"
#include "prefs/toolbar_dialog.hpp"
#include "print/printer_dialog.hpp"
#include "resources/ids.hpp"
#include "table/table_settings_dialog.hpp"

// Every command id of the main window and the one handler it reaches. An entry without a
// handler is a command whose menu item exists but does nothing yet.
namespace spulora {

// The handlers are written inside a member function because lambdas there may use the private
// members of MainWindow; moved out to free functions they would lose that access.
const std::vector<MainWindow::Command>& MainWindow::commandTable() {
    // Window arrangement and help: the window layer's own handling.
    constexpr CommandHandler frameCommand = [](MainWindow& w, int id) {
        // The qualified name calls the base class's version directly. A plain w.onCommand(id)
        // could reach an override in MainWindow, come back to this table and never end.
        w.FrameWindow::onCommand(id);
    };
    // Shared by eight commands from two menus, "~Bearbeiten" and "~Ausgabe"; runFilmCommand()
    // tells them apart by the id.
    constexpr CommandHandler filmCommand = [](MainWindow& w, int id) { w.runFilmCommand(id); };
    constexpr CommandHandler printoutCommand = [](MainWindow& w, int id) {
        // Three commands open this same dialog; the id only selects the page it starts with.
        editPrintSettings(w.printSettings(), printSettingsFirstPage(id), &w);
    };
    constexpr CommandHandler defaultsCommand = [](MainWindow& w, int id) {
        // The four defaults commands work the same way: one dialog, with the first page derived
        // from the id.
        editDefaultsLists(w.defaultsLists(), defaultsFirstPage(id), &w);
    };
    constexpr CommandHandler toolbarCommand = [](MainWindow& w, int id) {
        // Shared by five toolbar commands. When the dialog reports false, the present toolbar
        // stays untouched and is not rebuilt.
        if (!editToolbarSettings(w.toolbarSettings(), toolbarFirstPage(id), &w)) return;
        // The order matters: the old toolbar goes before the new one is built, and the command
        // states are updated last so that they reach the new toolbar and not the one just
        // destroyed.
        w.destroyToolbar();
        w.buildToolbar();
        w.updateCommandStates();
    };
    // Built once, at the first call, and then shared. Entries such as kCmdQuery1 + 1 or
    // kCmdToolbarFile + 3 stand for ids without a name of their own, so the numbers following
    // those two constants must stay reserved for these commands when ids are added or renumbered.
    static const std::vector<Command> table{
        // "~Datei"
        {ids::kCmdNew, [](MainWindow& w, int) { w.newFile(); }},
        {ids::kCmdOpen, [](MainWindow& w, int) { w.openFile(); }},
        {ids::kCmdSave, [](MainWindow& w, int) { w.save(); }},
        {ids::kCmdSaveAs, [](MainWindow& w, int) { w.saveAs(); }},
        {ids::kCmdImport, [](MainWindow& w, int) { w.importFilms(); }},
        {ids::kCmdExport, [](MainWindow& w, int) { w.exportFilms(); }},
        {ids::kCmdAutoMode, [](MainWindow& w, int) { w.toggleAutoMode(); }},
        {ids::kCmdBackupMode, [](MainWindow& w, int) { w.toggleBackupMode(); }},
        {ids::kCmdPrintList,
         [](MainWindow& w, int) {
             // Document, settings and tape length are fetched from the window when the command
             // runs, not when the table is built, so later changes to them count.
             printLists(w.document(), w.printSettings(), w.tapeLength(), &w);
         }},
        {ids::kCmdPrinterSetup,
         [](MainWindow& w, int) { choosePrinter(w.document().printer(), &w); }},
        {ids::kCmdExit, [](MainWindow& w, int) { w.exit(); }},
        // "~Bearbeiten"
        {ids::kCmdUndo, [](MainWindow& w, int) { w.undo(); }},
        {ids::kCmdRedo, [](MainWindow& w, int) { w.redo(); }},
        {ids::kCmdEnterFilm, filmCommand},
        {ids::kCmdEditFilm, filmCommand},
        {ids::kCmdDeleteFilm, filmCommand},
        {ids::kCmdCopyFilm, filmCommand},
        {ids::kCmdPasteFilm, filmCommand},
        // "~Ausgabe"
        {ids::kCmdInformation, filmCommand},
        {ids::kCmdShowFilm, filmCommand},
        {ids::kCmdPrintFilm, filmCommand},
        {ids::kCmdFilmList, [](MainWindow& w, int) { showFilmList(w.document(), &w); }},
        {ids::kCmdOccupancyList,
         [](MainWindow& w, int) { showOccupancyList(w.document(), w.tapeLength(), &w); }},
        {ids::kCmdTable, [](MainWindow& w, int) { w.openTable(); }},
        // "Da~tenbank"
        {ids::kCmdSearch, [](MainWindow& w, int) { w.search(); }},
        {ids::kCmdQueryNew, [](MainWindow& w, int id) { w.runQueryCommand(id); }},
        {ids::kCmdQueryEdit, [](MainWindow& w, int id) { w.runQueryCommand(id); }},
        {ids::kCmdQueryDelete, [](MainWindow& w, int id) { w.runQueryCommand(id); }},
        {ids::kCmdQuery1, [](MainWindow& w, int id) { w.runQueryCommand(id); }},
        {ids::kCmdQuery1 + 1, [](MainWindow& w, int id) { w.runQueryCommand(id); }},
        {ids::kCmdQuery1 + 2, [](MainWindow& w, int id) { w.runQueryCommand(id); }},
        {ids::kCmdQuery4, [](MainWindow& w, int id) { w.runQueryCommand(id); }},
        // "Ass~istenten"
        {ids::kCmdNumbering, [](MainWindow& w, int id) { w.runAssistant(id); }},
        {ids::kCmdActorAssistant, [](MainWindow& w, int id) { w.runAssistant(id); }},
        {ids::kCmdCrewAssistant, [](MainWindow& w, int id) { w.runAssistant(id); }},
        {ids::kCmdFindSpace, [](MainWindow& w, int) { w.findSpace(); }},
        // "~Einstellungen"
        {ids::kCmdDefaultsSound, defaultsCommand},
        {ids::kCmdDefaultsPicture, defaultsCommand},
        {ids::kCmdDefaultsCountry, defaultsCommand},
        {ids::kCmdDefaultsCategory, defaultsCommand},
        {ids::kCmdToolbarFile, toolbarCommand},
        {ids::kCmdToolbarFile + 1, toolbarCommand},
        {ids::kCmdToolbarFile + 2, toolbarCommand},
        {ids::kCmdToolbarFile + 3, toolbarCommand},
        {ids::kCmdToolbarHelp, toolbarCommand},
        {ids::kCmdPrintoutFilm, printoutCommand},
        {ids::kCmdPrintoutFilmList, printoutCommand},
        {ids::kCmdPrintoutOccupancy, printoutCommand},
        {ids::kCmdTableSettings,
         [](MainWindow& w, int) { editTableSettings(w.tableSettings(), &w); }},
        {ids::kCmdTapeLength, [](MainWindow& w, int) { editTapeLength(w.tapeLength(), &w); }},
        // "~Fenster"
        {ids::kCmdTile, frameCommand},
        {ids::kCmdCascade, frameCommand},
        {ids::kCmdCloseAllWindows, frameCommand},
        {ids::kCmdNextWindow, frameCommand},
        {ids::kCmdPreviousWindow, frameCommand},
        {ids::kCmdCloseWindow, frameCommand},
        // "~Hilfe"
        {ids::kCmdHelpContents, frameCommand},
        {ids::kCmdHelpIndex, frameCommand},
        {ids::kCmdExtendedHelp, frameCommand},
        {ids::kCmdHelpOnHelp, frameCommand},
        {ids::kCmdAbout, [](MainWindow& w, int) { showAbout(&w); }},
    };
    // The table is static, so the reference stays valid after the return and callers need no copy.
    return table;
}

}  // namespace spulora
