#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/cassette_space.hpp"
#include "dialogs/defaults_list.hpp"
#include "document/film_document.hpp"
#include "prefs/toolbar_settings.hpp"
#include "print/print_settings.hpp"
#include "search/query_definition.hpp"
#include "table/table_settings.hpp"
#include "window/frame_window.hpp"

namespace spulora {

// The main window: owns the open database, its file name and every setting of a program run,
// and dispatches every command of the menu, the accelerators and the toolbar.
class MainWindow : public window::FrameWindow {
public:
    explicit MainWindow(std::string_view title);
    ~MainWindow() override;

    // Before the frame is shown, in this order. setupWindow loads the file named by the first
    // argument (or, in automatic mode, the last file).
    void setupFrame();
    void setupWindow(const std::vector<std::string>& arguments);
    // Asked before the frame closes: the save-or-discard decision, then the settings file.
    bool canClose();

    FilmDocument& document() { return document_; }
    // The cells shared with the table windows: unsaved changes, and rows to rebuild.
    std::uint8_t& modifiedFlag() { return modifiedFlag_; }
    std::uint8_t& tableDataValid() { return tableDataValid_; }
    const std::string& currentFileName() const { return currentFileName_; }  // native
    bool autoMode() const { return autoMode_; }
    bool backupMode() const { return backupMode_; }
    ToolbarSettings& toolbarSettings() { return toolbarSettings_; }
    PrintSettings& printSettings() { return printSettings_; }
    DefaultsLists& defaultsLists() { return defaultsLists_; }
    // The settings new table windows start with.
    TableSettings& tableSettings() { return tableSettings_; }
    // Minutes at SP of one cassette: the free tape of the occupancy list and the assistant.
    int& tapeLength() { return tapeLength_; }
    bool isQueryDefined(int slot) const { return queries_[slot] != nullptr; }

    // Command states.
    void refreshChildWindows();
    void updateCommandStates();
    void setFilmCommandsEnabled(bool enabled);
    void updateQueryCommands();
    // "~Rückgängig" and "~Widerrufen" follow the undo and redo histories.
    void updateHistoryCommands();
    // Runs a command that may change films: the table rows count as invalid while it runs; if
    // `change` reports a change, the document counts as modified and the tables repaint. The
    // command states follow the document in either case.
    void runFilmChange(const std::function<bool()>& change);

    void buildToolbar();
    void destroyToolbar();

    // File operations shared with other commands.
    bool saveFile();
    bool confirmDiscard();
    // The decision at exit: true when the program may end.
    bool confirmExit();

    // Every command id and the one handler it reaches (command_table.cpp). The id tells
    // handlers that serve several commands which one came.
    using CommandHandler = void (*)(MainWindow&, int commandId);
    struct Command {
        int id = 0;
        CommandHandler handler = nullptr;  // none: the command is not connected yet
    };
    static const std::vector<Command>& commandTable();

protected:
    void onCommand(int id) override;
    bool onCloseQuery() override { return canClose(); }

private:
    // Settings file; values found there replace the defaults.
    void readSettings();
    bool writeSettings();  // false when the file could not be written

    void showTitleWithFileName();
    void showPlainTitle();
    // The save-as dialog run directly on currentFileName: a cancel leaves it empty.
    bool askCurrentFileName();
    bool saveTo(const std::string& fileName);
    // The prompt of dialog 6 with what follows each answer.
    bool promptToSave();

    // Commands.
    void newFile();
    void openFile();
    void save();
    void saveAs();
    void toggleAutoMode();
    void toggleBackupMode();
    void undo();
    void redo();
    // The film commands 17203 to 17207, 17301, 17302 and 17305 (film_commands.cpp).
    void runFilmCommand(int id);
    // "~Tabelle": a new table window on the desktop (table_commands.cpp).
    void openTable();
    // "~Suchen" and the query commands 17402 to 17408 (search_commands.cpp).
    void search();
    void runQueryCommand(int id);
    // 17501 to 17503 (assistant_commands.cpp).
    void runAssistant(int id);
    // 17504 "Platz ~finden": enters a film with its undo record, so the histories stay.
    void findSpace();
    void exit();

    String255 title_;
    FilmDocument document_;
    std::uint8_t modifiedFlag_ = 0;
    std::string currentFileName_;
    bool autoMode_ = false;
    bool backupMode_ = false;
    QuerySlots queries_;
    ToolbarSettings toolbarSettings_;
    PrintSettings printSettings_;
    DefaultsLists defaultsLists_;
    TableSettings tableSettings_;
    int tapeLength_ = kDefaultTapeLength;
    std::uint16_t tableWindowCounter_ = 0;
    std::uint8_t tableDataValid_ = 1;
};

}  // namespace spulora
