/*
 * Checks the main window as a whole: start-up with and without a file, the menu and its tables,
 * accelerators, leaving the program, and the toolbar. The tests share one fixture under several
 * alias names, which only group them in the test report. Most call start() to build a window, then
 * act through the frame probe while the scripted user answers dialogs; a dialog's answer must be
 * queued before the action that opens it. Tests that examine only the static menu tables or the
 * help file need no window.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/main_window.hpp"
#include "app/main_window_fixture.hpp"
#include "db/codepage850.hpp"
#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"
#include "resources/main_menu.hpp"
#include "window/dialog.hpp"
#include "window/help_file.hpp"

namespace spulora::test {
namespace {

using namespace spulora::literals;
using window::alt;
using window::DialogProbe;
using window::FileDialogProbe;
using window::KeyEvent;
using window::shift;
using window::VirtualKey;

// The commands that need at least one film.
const std::vector<int> kFilmCommands = {17103, 17104, 17107, 17301, 17302, 17305, 17303, 17304,
                                        17306, 17204, 17205, 17206, 17401, 17501, 17502, 17503};

// Walks the menu tree depth first and appends to both vectors without clearing them. A submenu's
// own id goes only into `all`, since it opens a menu but runs nothing; an item that runs a command
// goes into both. Separators are left out.
void collectMenuIds(const std::vector<window::MenuItem>& items, std::vector<int>& commands,
                    std::vector<int>& all) {
    for (const auto& item : items) {
        if (item.kind == window::MenuItem::Kind::separator) continue;
        all.push_back(item.id);
        if (item.kind == window::MenuItem::Kind::submenu) {
            collectMenuIds(item.items, commands, all);
        } else {
            commands.push_back(item.id);
        }
    }
}

using MainWindowStart = MainWindowTest;

// The second argument names no existing file, yet no error dialog is scripted: only the first
// argument is loaded. The title shortens the folder, while currentFileName() keeps the full path.
TEST_F(MainWindowStart, LoadsTheFileOfTheFirstArgumentAndShowsItsShortenedPathInTheTitle) {
    std::string path = copyFixture(sampleCollection(), "archiv/SAMMLUNG.VDB");
    start({path, "ignored.VDB"});
    EXPECT_EQ(main->title(), "Spulora - [/.../SAMMLUNG.VDB]");
    EXPECT_EQ(main->currentFileName(), path);
    EXPECT_EQ(main->document().size(), 62u);
    for (int command : kFilmCommands) EXPECT_TRUE(frame->isMenuEnabled(command)) << command;
    // A loaded file alone does not enable these. 17201, "Rückgängig", needs a recorded change, and
    // 17405 to 17408, the queries, need a filled slot.
    for (int command : {17201, 17202, 17403, 17404, 17405, 17406, 17407, 17408})
        EXPECT_FALSE(frame->isMenuEnabled(command)) << command;
    for (int command : {17203, 17207, 17402}) EXPECT_TRUE(frame->isMenuEnabled(command));
    EXPECT_FALSE(frame->isMenuChecked(17105));
    EXPECT_FALSE(frame->isMenuChecked(17106));
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_EQ(main->tableDataValid(), 1);
}

// The argument is a bare name, so it is found through the current folder, which is the test folder
// while start() runs. The title shows the name as it was given.
TEST_F(MainWindowStart, AShortPathShowsUnshortened) {
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB");
    start({"FILME.VDB"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(main->title(), "Spulora - [FILME.VDB]");
}

// One name does not exist, and the other file exists but has a header that is not accepted. Both
// must end the same way: one dialog, then an empty document without a name.
TEST_F(MainWindowStart, AFileThatCannotBeLoadedShowsDialog35AndAnEmptyUntitledDocument) {
    testsupport::writeFileBytes(dir.file("KAPUTT.VDB"), "*XY9*\r\nkeine Filme\r\n");
    for (std::string name : {"FEHLT.VDB", "KAPUTT.VDB"}) {
        SCOPED_TRACE(name);
        // Queued before start() because the dialog opens during loading. Each round builds a new
        // window in place of the previous one.
        user.on(ids::kLoadFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        start({dir.file(name)});
        EXPECT_EQ(main->title(), "Spulora");
        EXPECT_EQ(main->currentFileName(), "");
        EXPECT_TRUE(main->document().isEmpty());
        for (int command : kFilmCommands) EXPECT_FALSE(frame->isMenuEnabled(command)) << command;
        frame->key(KeyEvent::virtualKey(VirtualKey::f2));  // disabled: no save-as dialog
        // Checked in every round, so that a missing dialog is reported under the file name it
        // belongs to and cannot be covered by the next round.
        user.expectAllShown();
    }
}

TEST_F(MainWindowStart, WithoutAFileOnlyEnteringAndPastingWork) {
    start();
    EXPECT_EQ(main->title(), "Spulora");
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdSave));
    EXPECT_FALSE(frame->isToolButtonEnabled(ids::kCmdSave));
    // Both ways of saving are tried although the command is disabled. The empty list of shown
    // dialogs at the end proves that neither did anything.
    frame->key(KeyEvent::virtualKey(VirtualKey::f2));
    frame->pressToolButton(ids::kCmdSave);
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdEnterFilm));
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdPasteFilm));
    EXPECT_TRUE(frame->isToolButtonEnabled(ids::kCmdEnterFilm));
    EXPECT_TRUE(user.shownDialogs().empty());
}

using MainWindowMenu = MainWindowTest;

// Multisets are used so that a duplicate is noticed as well as a gap: the count of an id must be
// exactly one. The equal sizes then rule out a table entry that no menu item uses.
TEST_F(MainWindowMenu, EveryMenuCommandReachesExactlyOneHandlerAndHasAHintAndAHelpPanel) {
    std::vector<int> commands;
    std::vector<int> all;
    collectMenuIds(resources::mainMenu().items, commands, all);
    EXPECT_EQ(commands.size(), 61u);
    std::multiset<int> table;
    for (const auto& command : MainWindow::commandTable()) table.insert(command.id);
    for (int id : commands) EXPECT_EQ(table.count(id), 1u) << id;
    EXPECT_EQ(table.size(), commands.size());

    std::multiset<int> hints;
    for (const auto& hint : resources::mainMenuHints()) hints.insert(hint.id);
    std::multiset<int> panels;
    for (const auto& [id, panel] : resources::mainMenuHelpPanels()) panels.insert(id);
    // Submenus are included here, because a highlighted submenu shows a hint and can ask for help
    // as well. Sizes are not compared: the hints also hold the entry for no item, which comes
    // first and has an empty text.
    for (int id : all) {
        EXPECT_EQ(hints.count(id), 1u) << id;
        EXPECT_EQ(panels.count(id), 1u) << id;
    }
    EXPECT_EQ(resources::mainMenuHints().front().id, ids::kNoMenuHint);
    EXPECT_EQ(resources::mainMenuHints().front().text, "");
}

TEST_F(MainWindowMenu, TheShippedHelpFileHoldsThePanelsOfTheMenuAndTheMainWindowsDialogs) {
    HelpFileLoad load = loadHelpFile(std::string(SPULORA_SAMPLE_DATA) + "/Spulora.HLP");
    // Ends the test at once if the file did not load, since looking up panels would then say
    // nothing.
    ASSERT_EQ(load.status, HelpFileLoad::Status::ok);
    for (const auto& [id, panel] : resources::mainMenuHelpPanels())
        EXPECT_NE(load.file.find(panel), nullptr) << "panel " << panel << " of menu item " << id;
    for (int panel : {1000, 6006, 6041, 6042})
        EXPECT_NE(load.file.find(panel), nullptr) << "panel " << panel;
}

TEST_F(MainWindowMenu, ShowsItsTextsWithMnemonics) {
    start();
    // The tilde stands before the letter that serves as the mnemonic: in "Ö~ffnen" it is the f.
    const std::pair<int, const char*> texts[] = {
        {17100, "~Datei"},
        {17102, "Ö~ffnen"},
        {17106, "BA~K-Datei"},
        {17201, "~Rückgängig"},
        {17207, "Ein~fügen"},
        {17304, "B~elegung"},
        {17400, "Da~tenbank"},
        {17408, "Abfrage ~4"},
        {17500, "Ass~istenten"},
        {17610, "~Symbolleiste"},
        {17614, "Da~tenbank"},
        {17623, "~Belegungsliste"},
        {12289, "Ü~berlappend"},
        {12291, "~Alle schließen"},
        {12323, "V~orheriges"},
        {12309, "~Erweiterte Hilfe"},
        {17703, "~Programm Information"},
    };
    for (const auto& [id, text] : texts) {
        // The table is written in UTF-8, while the menu holds code page 850, so the expected text
        // is converted before comparing.
        EXPECT_EQ(frame->menuText(id), cp850::fromUtf8(text).value()) << id;
    }
}

TEST_F(MainWindowMenu, StatusLineShowsTheHintOfTheHighlightedItemAndEmptiesWhenTheMenuCloses) {
    start();
    frame->highlightMenu(ids::kEditMenu);
    // Plain ASCII, so it needs no conversion; the hints with umlauts below carry the _cp suffix.
    EXPECT_EQ(frame->statusText(), "Kommandos um einzelne Filme zu bearbeiten");
    frame->highlightMenu(ids::kCmdToolbarFile + 1);
    EXPECT_EQ(frame->statusText(),
              "Die Symbole für den Menüpunkt \"Bearbeiten\" können geändert werden"_cp);
    frame->highlightMenu(ids::kCmdCloseWindow);
    EXPECT_EQ(frame->statusText(), "Aktuelles Fenster schließen"_cp);
    frame->closeMenus();
    EXPECT_EQ(frame->statusText(), "");
}

// Some of these letters are also mnemonics of menus: t in "Da~tenbank", i in "Ass~istenten". If
// the mnemonic won, Alt+T would open that menu, so no menu may be open after the key.
TEST_F(MainWindowMenu, AcceleratorsActBeforeTheMnemonicsOfTheMenuBar) {
    start({copyFixture(sampleCollection(), "SAMMLUNG.VDB")});
    for (char c : {'b', 'f', 't', 'i', 's', 'x'}) {
        // Leaving with changes asks first, and the scripted Cancel keeps the window open. Without
        // the flag Alt+X would close it, and the last check would fail.
        if (c == 'x') main->modifiedFlag() = 1;  // the exit asks first
        if (c == 'x')
            user.on(ids::kSaveChangesDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
        if (c == 'i') user.on(ids::kInformationDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        // Both letters lead to the film list dialog. For t nothing is queued, as no dialog is
        // expected.
        if (c == 'b' || c == 'f')
            user.on(ids::kFilmListDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
        if (c == 's')
            user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
        frame->key(KeyEvent::charKey(c, alt));
        EXPECT_FALSE(frame->isMenuOpen()) << "Alt+" << c;
    }
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowMenu, AcceleratorsReachTheirCommands) {
    std::string path = copyFixture(fixture("vf1.VDB"), "ALT.VDB");
    start({path});
    // F3: open, cancelled in the file dialog.
    user.onFileDialog(ids::kOpenFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    frame->key(KeyEvent::virtualKey(VirtualKey::f3));
    // F2: the file is written back in the current format.
    frame->key(KeyEvent::virtualKey(VirtualKey::f2));
    // The file was in an older format when loaded. Comparing all bytes with a stored result checks
    // both that F2 saved and what it wrote.
    EXPECT_EQ(testsupport::readFileBytes(path),
              testsupport::readFileBytes(fixture("vf1.saved.VDB")));
    // Alt+Backspace and Shift+Alt+Backspace: the undo and redo lists.
    FilmRecord* film = enterFilm("Alien");
    // The first visit is cancelled and must leave the entry in the list, because the second visit
    // picks row 0 of it.
    user.on(ids::kUndoDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
    frame->key(KeyEvent::virtualKey(VirtualKey::backspace, alt));
    user.on(ids::kUndoDialog, [](DialogProbe& d) {
        d.select(101, 0);
        d.press(ids::kOk);
    });
    frame->key(KeyEvent::virtualKey(VirtualKey::backspace, alt));
    // The pointer serves only as an identity here; the film it named is no longer in the document
    // and must not be read through it.
    EXPECT_FALSE(main->document().contains(film));
    // There is something to redo only because the undo before it was carried out.
    user.on(ids::kRedoDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
    frame->key(KeyEvent::virtualKey(VirtualKey::backspace, alt | shift));
    EXPECT_EQ(user.shownDialogs(), (std::vector<int>{ids::kOpenFileDialog, ids::kUndoDialog,
                                                     ids::kUndoDialog, ids::kRedoDialog}));
}

TEST_F(MainWindowMenu, HelpAndAboutCommands) {
    start();
    frame->chooseMenu(ids::kCmdExtendedHelp);
    frame->chooseMenu(ids::kCmdHelpContents);
    frame->chooseMenu(ids::kCmdHelpIndex);
    frame->chooseMenu(ids::kCmdHelpOnHelp);
    using window::HelpRequest;
    // Only the first request names a panel; the other kinds carry 0. The order must be that in
    // which the commands were chosen.
    EXPECT_EQ(user.helpRequests(), (std::vector<HelpRequest>{{HelpRequest::Kind::panel, 1000},
                                                             {HelpRequest::Kind::contents, 0},
                                                             {HelpRequest::Kind::index, 0},
                                                             {HelpRequest::Kind::helpOnHelp, 0}}));
    // Nothing is compared afterwards: that the dialog appeared is checked in TearDown, which fails
    // if a queued answer was not used.
    user.on(ids::kAboutDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    frame->chooseMenu(ids::kCmdAbout);
}

TEST_F(MainWindowMenu, PrintoutCommandsOpenTheirPageOfThePrintSettings) {
    start();
    // Page 2 has no command among these cases, so the pages are listed explicitly and not counted
    // up.
    struct Case {
        int command;
        int page;  // zero-based index of the page on top
    } cases[] = {{ids::kCmdPrintoutFilm, 0},
                 {ids::kCmdPrintoutFilmList, 1},
                 {ids::kCmdPrintoutOccupancy, 3}};
    for (const auto& c : cases) {
        // -1 is no page, so the comparison also fails if the dialog never opens.
        int shownPage = -1;
        user.on(ids::kPrintSettingsDialog, [&](DialogProbe& d) {
            shownPage = d.currentPage(ids::kPrintSettingsNotebook);
            d.press(ids::kCancel);
        });
        frame->chooseMenu(c.command);
        EXPECT_EQ(shownPage, c.page) << c.command;
    }
}

TEST_F(MainWindowMenu, QueryCommandsFollowTheEmptySlots) {
    start({copyFixture(sampleCollection(), "SAMMLUNG.VDB")});
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdQueryNew));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdQueryEdit));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdQueryDelete));
    EXPECT_FALSE(frame->isToolButtonEnabled(ids::kCmdQuery1));
    // The first query slot is empty and no dialog is queued for this key.
    frame->key(KeyEvent::virtualKey(VirtualKey::f5));  // does nothing
}

using MainWindowExit = MainWindowTest;

TEST_F(MainWindowExit, AltXClosesThroughTheSamePathAsTheCloseControl) {
    struct Case {
        const char* name;
        bool modified;
        int answer;  // to dialog 6; 0: no prompt expected
        bool closes;
    };
    // Covers each way the prompt can end without saving. Only a definite "no" closes the window;
    // closing the prompt itself counts as Cancel.
    const Case cases[] = {
        {"unchanged", false, 0, true},
        {"changed, cancelled", true, ids::kCancel, false},
        {"changed, prompt closed", true, window::kDialogClosed, false},
        {"changed, not saved", true, ids::kNo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may close its window, so every round starts with a fresh one. No file is loaded,
        // which is why the prompt says "unbenannt".
        start();
        main->modifiedFlag() = c.modified ? 1 : 0;
        // Closing the prompt is not a button, so this case is taken out first and played with
        // Escape; the branch below would try to press it.
        if (c.answer == window::kDialogClosed) {
            user.on(ids::kSaveChangesDialog,
                    [](DialogProbe& d) { d.key(KeyEvent::virtualKey(VirtualKey::escape)); });
        } else if (c.answer != 0) {
            user.on(ids::kSaveChangesDialog, [&](DialogProbe& d) {
                EXPECT_EQ(d.text(100), "unbenannt");
                EXPECT_EQ(d.text(101), "wurde modifiziert. Speichern ?");
                d.press(c.answer);
            });
        }
        frame->key(KeyEvent::charKey('x', alt));
        EXPECT_EQ(main->isVisible(), !c.closes);
        user.expectAllShown();
        if (!c.closes) {
            // With the flag cleared, close() asks nothing, and no answer is queued for it. The
            // window is thus gone before the next round.
            main->modifiedFlag() = 0;
            main->close();
            EXPECT_FALSE(main->isVisible());
        }
    }
}

using MainWindowToolbar = MainWindowTest;

TEST_F(MainWindowToolbar, DefaultButtonsInTheirPlacesEnabledWithTheirCommands) {
    start();
    EXPECT_EQ(frame->toolButtons(),
              (std::vector<int>{17102, 17103, 17107, 17203, 17204, 17205, 17301, 17303, 17401,
                                17405, 17406, 17407, 17408, 12312}));
    EXPECT_EQ(frame->toolButtonPlace(17102), (window::Rect{3, 3, 43, 43}));
    // Buttons follow each other in steps of 45, with 5 more between groups. This is the fourth
    // button and the first of its group: 3 + 3 * 45 + 5 = 143.
    EXPECT_EQ(frame->toolButtonPlace(17203), (window::Rect{143, 3, 43, 43}));
    EXPECT_TRUE(frame->isToolButtonEnabled(17102));
    EXPECT_FALSE(frame->isToolButtonEnabled(17204));
    EXPECT_TRUE(frame->isToolButtonEnabled(12312));

    // Held down, the button shows its command's hint; let go, it runs the command.
    user.onFileDialog(ids::kOpenFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    // Holding must show the hint without running the command; the file dialog belongs to the
    // release.
    frame->holdToolButton(ids::kCmdOpen);
    EXPECT_EQ(frame->statusText(), "Eine Datei auswählen und einladen"_cp);
    frame->releaseToolButton(ids::kCmdOpen);
    EXPECT_EQ(frame->statusText(), "");
    EXPECT_EQ(user.shownDialogs(), (std::vector<int>{ids::kOpenFileDialog}));
}

TEST_F(MainWindowToolbar, RebuildingShowsTheChosenButtonsWithTheirStates) {
    start();
    // A reference to the window's own settings, so the changes below are what the next
    // buildToolbar() works from.
    ToolbarSettings& settings = main->toolbarSettings();
    // With all groups cleared, the rebuilt toolbar must be empty. This also ensures that the
    // buttons found later come only from the settings made below.
    for (auto& group : settings.groups) group = {};
    main->destroyToolbar();
    main->buildToolbar();
    EXPECT_TRUE(frame->toolButtons().empty());

    // The arguments are the group, the place within it, and whether the button is shown. Two
    // buttons of group 1 and one of group 4 are chosen, so one group gap is expected.
    settings.setShown(1, 0, true);  // "Rückgängig"
    settings.setShown(1, 3, true);  // "Editieren"
    settings.setShown(4, 0, true);  // "Inhalt"
    main->destroyToolbar();
    main->buildToolbar();
    // Brings the new buttons in line with the commands; the two checked below must be disabled
    // while the document is empty.
    main->updateCommandStates();
    EXPECT_EQ(frame->toolButtons(), (std::vector<int>{17201, 17204, 12312}));
    // Two buttons stand before it, and the step to another group adds 5: 3 + 90 + 5 = 98.
    EXPECT_EQ(frame->toolButtonPlace(12312).x, 3 + 2 * 45 + 5);
    EXPECT_FALSE(frame->isToolButtonEnabled(17201));
    EXPECT_FALSE(frame->isToolButtonEnabled(17204));
    // Enters the film through the window's change path, which records the change and updates the
    // states itself. One film is thus enough to enable both buttons, undo by the recorded change
    // and edit by the film.
    enterFilm("Alien");
    EXPECT_TRUE(frame->isToolButtonEnabled(17201));
    EXPECT_TRUE(frame->isToolButtonEnabled(17204));
}

}  // namespace
}  // namespace spulora::test
