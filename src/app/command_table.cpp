#include "app/main_window.hpp"
#include "dialogs/message_dialog.hpp"
#include "prefs/print_settings_dialog.hpp"
#include "print/printer_dialog.hpp"
#include "resources/ids.hpp"
#include "table/table_settings_dialog.hpp"

// Every command id of the main window and the one handler it reaches. An entry without a
// handler is a command whose menu item exists but does nothing yet.
namespace spulora {

const std::vector<MainWindow::Command>& MainWindow::commandTable() {
    // Window arrangement and help: the window layer's own handling.
    constexpr CommandHandler frameCommand = [](MainWindow& w, int id) {
        w.FrameWindow::onCommand(id);
    };
    constexpr CommandHandler filmCommand = [](MainWindow& w, int id) { w.runFilmCommand(id); };
    constexpr CommandHandler printoutCommand = [](MainWindow& w, int id) {
        editPrintSettings(w.printSettings(), printSettingsFirstPage(id), &w);
    };
    static const std::vector<Command> table{
        // "~Datei"
        {ids::kCmdNew, [](MainWindow& w, int) { w.newFile(); }},
        {ids::kCmdOpen, [](MainWindow& w, int) { w.openFile(); }},
        {ids::kCmdSave, [](MainWindow& w, int) { w.save(); }},
        {ids::kCmdSaveAs, [](MainWindow& w, int) { w.saveAs(); }},
        {ids::kCmdAutoMode, [](MainWindow& w, int) { w.toggleAutoMode(); }},
        {ids::kCmdBackupMode, [](MainWindow& w, int) { w.toggleBackupMode(); }},
        {ids::kCmdPrintList, nullptr},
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
        {ids::kCmdFilmList, nullptr},
        {ids::kCmdOccupancyList, nullptr},
        {ids::kCmdTable, [](MainWindow& w, int) { w.openTable(); }},
        // "Da~tenbank"
        {ids::kCmdSearch, nullptr},
        {ids::kCmdQueryNew, nullptr},
        {ids::kCmdQueryEdit, nullptr},
        {ids::kCmdQueryDelete, nullptr},
        {ids::kCmdQuery1, nullptr},
        {ids::kCmdQuery1 + 1, nullptr},
        {ids::kCmdQuery1 + 2, nullptr},
        {ids::kCmdQuery4, nullptr},
        // "Ass~istenten"
        {ids::kCmdNumbering, nullptr},
        {ids::kCmdActorAssistant, nullptr},
        {ids::kCmdCrewAssistant, nullptr},
        // "~Einstellungen"
        {ids::kCmdDefaultsSound, nullptr},
        {ids::kCmdDefaultsPicture, nullptr},
        {ids::kCmdDefaultsCountry, nullptr},
        {ids::kCmdToolbarFile, nullptr},
        {ids::kCmdToolbarFile + 1, nullptr},
        {ids::kCmdToolbarFile + 2, nullptr},
        {ids::kCmdToolbarFile + 3, nullptr},
        {ids::kCmdToolbarHelp, nullptr},
        {ids::kCmdPrintoutFilm, printoutCommand},
        {ids::kCmdPrintoutFilmList, printoutCommand},
        {ids::kCmdPrintoutOccupancy, printoutCommand},
        {ids::kCmdTableSettings,
         [](MainWindow& w, int) { editTableSettings(w.tableSettings(), &w); }},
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
    return table;
}

}  // namespace spulora
