/*
 * Tests the frame window through a small subclass that logs the commands it receives. A FrameProbe
 * plays the mouse and keyboard on menus, tool buttons and accelerators, and the tests then compare
 * the command log, the status line or the child windows with what the input should cause. The log
 * grows through a whole test, so later checks count earlier commands unless the log is cleared.
 * Help requests go to a ScriptedUser, which has to exist before they are made.
 */
#include "window/frame_window.hpp"

#include <gtest/gtest.h>

#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"
#include "resources/program_icon.hpp"
#include "window/child_window.hpp"
#include "window/scripted_user.hpp"
#include "window/window_probe.hpp"

namespace spulora::window {
namespace {

using namespace spulora::literals;

// Frame with a fixed menu, accelerators and bars. Its public members let a test read the commands
// received and decide the answer to the close query.
class TestFrame : public FrameWindow {
public:
    TestFrame() : FrameWindow("Spulora") {
        // The accelerators reuse ids of the menu below, so F2 and the "~Speichern" item both stand
        // for kCmdSave. Shift+F3 sends kCmdCloseWindow, which has no menu item here.
        setMenuBar(mainMenu());
        setAccelerators({{KeyEvent::charKey('b', alt), ids::kCmdOccupancyList},
                         {KeyEvent::charKey('x', alt), ids::kCmdExit},
                         {KeyEvent::virtualKey(VirtualKey::f2), ids::kCmdSave},
                         {KeyEvent::virtualKey(VirtualKey::insert), ids::kCmdEnterFilm},
                         {KeyEvent::virtualKey(VirtualKey::f3, shift), ids::kCmdCloseWindow}});
        setTopBarHeight(48);
        setBottomBarHeight(30);
        setStatusField(5, 3, 0, 24);
    }

    // Static and built afresh on each call, so a test can set an equal menu bar a second time. The
    // "~" stands before the mnemonic letter: "B~elegung" has E, since B belongs to "~Bearbeiten"
    // only one level up.
    static Menu mainMenu() {
        return Menu{
            ids::kMainWindowResource,
            {menu::submenu(
                 ids::kFileMenu, "~Datei",
                 {menu::item(ids::kCmdNew, "~Neu"), menu::item(ids::kCmdSave, "~Speichern", "F2"),
                  menu::separator(), menu::item(ids::kCmdExit, "~Beenden", "Alt+X")}),
             menu::submenu(
                 ids::kEditMenu, "~Bearbeiten",
                 {menu::disabled(menu::item(ids::kCmdUndo, "~Rückgängig"_cp, "Alt+Backsapce")),
                  menu::item(ids::kCmdEnterFilm, "~Eingeben", "Insert")}),
             menu::submenu(ids::kOutputMenu, "~Ausgabe",
                           {menu::item(ids::kCmdOccupancyList, "B~elegung", "Alt+B")}),
             menu::submenu(ids::kSettingsMenu, "~Einstellungen",
                           {menu::submenu(ids::kDefaultsMenu, "~Vorgaben",
                                          {menu::item(ids::kCmdDefaultsSound, "~Tonart")})}),
             menu::submenu(ids::kHelpMenu, "~Hilfe",
                           {menu::item(ids::kCmdHelpContents, "Inh~alt"),
                            menu::item(ids::kCmdHelpIndex, "I~ndex"),
                            menu::item(ids::kCmdExtendedHelp, "~Erweiterte Hilfe"),
                            menu::item(ids::kCmdHelpOnHelp, "~Hilfe verwenden")})}};
    }
    std::vector<int> commands;
    bool mayClose = true;

protected:
    void onCommand(int id) override {
        // Logged before the base class acts, so the log follows the order of arrival. The call to
        // the base class keeps its own command handling, which this override would otherwise
        // replace.
        commands.push_back(id);
        FrameWindow::onCommand(id);
    }
    bool onCloseQuery() override { return mayClose; }
};

TEST(FrameWindow, MenuAcceleratorAndToolButtonSendTheSameCommand) {
    TestFrame frame;
    frame.addToolButton(ids::kCmdSave, resources::programIcon(), {3, 3, 43, 43});
    FrameProbe probe(frame);
    probe.chooseMenu(ids::kCmdSave);
    probe.key(KeyEvent::virtualKey(VirtualKey::f2));
    probe.pressToolButton(ids::kCmdSave);
    frame.sendCommand(ids::kCmdSave);
    // Four sources were used once each, so the log has to hold exactly four copies of the same id.
    EXPECT_EQ(frame.commands, std::vector<int>(4, ids::kCmdSave));

    // A disabled command does nothing from any source.
    frame.enableCommand(ids::kCmdSave, false);
    probe.chooseMenu(ids::kCmdSave);
    probe.key(KeyEvent::virtualKey(VirtualKey::f2));
    probe.pressToolButton(ids::kCmdSave);
    frame.sendCommand(ids::kCmdSave);
    // Still the four entries from before: the second round of the same four sources added none.
    EXPECT_EQ(frame.commands.size(), 4u);
    EXPECT_FALSE(probe.isMenuEnabled(ids::kCmdSave));
    EXPECT_FALSE(probe.isToolButtonEnabled(ids::kCmdSave));
    // Without a second argument the command is enabled again.
    frame.enableCommand(ids::kCmdSave);
    EXPECT_TRUE(probe.isToolButtonEnabled(ids::kCmdSave));

    // Items the menu data marks disabled start disabled.
    EXPECT_FALSE(frame.isCommandEnabled(ids::kCmdUndo));
    EXPECT_FALSE(probe.isMenuEnabled(ids::kCmdUndo));
    EXPECT_EQ(probe.menuText(ids::kCmdUndo), "~Rückgängig"_cp);

    // A menu bar set again sends each command once.
    frame.setMenuBar(TestFrame::mainMenu());
    // Drops the four earlier entries, so that a command sent twice by a leftover of the first menu
    // bar would show up as two entries below.
    frame.commands.clear();
    probe.chooseMenu(ids::kCmdNew);
    EXPECT_EQ(frame.commands, std::vector<int>{ids::kCmdNew});
}

TEST(FrameWindow, AcceleratorsActBeforeMenuMnemonics) {
    TestFrame frame;
    FrameProbe probe(frame);
    // Alt+B is an accelerator and "~Bearbeiten" has the mnemonic B: the accelerator wins.
    probe.key(KeyEvent::charKey('b', alt));
    EXPECT_EQ(frame.commands, std::vector<int>{ids::kCmdOccupancyList});
    EXPECT_FALSE(probe.isMenuOpen());
    // Alt+D is no accelerator: the mnemonic opens "~Datei".
    probe.key(KeyEvent::charKey('d', alt));
    EXPECT_TRUE(probe.isMenuOpen());
    probe.closeMenus();
    // Opening a menu by its mnemonic sends no command, so the log still holds just the occupancy
    // list.
    EXPECT_EQ(frame.commands.size(), 1u);
    // Keys without a letter work as accelerators too, with and without a modifier. Both ids are
    // appended to the same log, hence three entries in the final check.
    probe.key(KeyEvent::virtualKey(VirtualKey::insert));
    probe.key(KeyEvent::virtualKey(VirtualKey::f3, shift));
    EXPECT_EQ(frame.commands,
              (std::vector<int>{ids::kCmdOccupancyList, ids::kCmdEnterFilm, ids::kCmdCloseWindow}));
}

TEST(FrameWindow, StatusLineShowsTheHintOfTheHighlightedMenuItem) {
    TestFrame frame;
    // The kNoMenuHint entry is the text for the state in which no menu item is highlighted. It is
    // empty here, so closing the menus blanks the line and does not bring "Speichern ..." back. A
    // hint may carry a colour as its third value; without one the default colour applies.
    frame.setStatusHints({{ids::kNoMenuHint, ""},
                          {ids::kEditMenu, "Kommandos um einzelne Filme zu bearbeiten"},
                          {ids::kCmdEnterFilm, "Einen neuen Film eingeben"},
                          {ids::kCmdDefaultsSound, "Tonart", Color::palette(2)}});
    frame.setStatusText("Speichern ...");
    FrameProbe probe(frame);
    EXPECT_EQ(probe.statusText(), "Speichern ...");
    probe.highlightMenu(ids::kEditMenu);
    EXPECT_EQ(probe.statusText(), "Kommandos um einzelne Filme zu bearbeiten");
    probe.highlightMenu(ids::kCmdEnterFilm);
    EXPECT_EQ(probe.statusText(), "Einen neuen Film eingeben");
    probe.highlightMenu(ids::kCmdDefaultsSound);  // in a submenu
    EXPECT_EQ(probe.statusText(), "Tonart");
    EXPECT_EQ(frame.statusColor(), Color::palette(2));
    probe.closeMenus();
    EXPECT_EQ(probe.statusText(), "");
    // The colour of the last hint has to go together with its text, or the next message would
    // appear in palette colour 2.
    EXPECT_TRUE(frame.statusColor().isDefault);
}

TEST(FrameWindow, HintOfAMenuTitleGoesWhenThePointerMovesOff) {
    TestFrame frame;
    frame.setStatusHints({{ids::kNoMenuHint, ""},
                          {ids::kFileMenu, "Dateiverwaltung (Neu,Laden,Speichern)"},
                          {ids::kEditMenu, "Kommandos um einzelne Filme zu bearbeiten"}});
    FrameProbe probe(frame);
    // Pointing at a title is enough to show its hint; no menu is opened in this test.
    probe.pointAtMenuTitle(ids::kEditMenu);
    EXPECT_EQ(probe.statusText(), "Kommandos um einzelne Filme zu bearbeiten");
    probe.pointAtMenuTitle(ids::kFileMenu);
    EXPECT_EQ(probe.statusText(), "Dateiverwaltung (Neu,Laden,Speichern)");
    // Command 0 stands for a place on the bar without a title: the hint goes although the pointer
    // is still on the bar.
    probe.pointAtMenuTitle(0);
    EXPECT_EQ(probe.statusText(), "");
    probe.pointAtMenuTitle(ids::kEditMenu);
    // Leaving the bar straight from a title has to clear the hint as well, without passing an
    // empty place first.
    probe.pointerLeavesMenuBar();
    EXPECT_EQ(probe.statusText(), "");
    // Other texts of the status line stay when the pointer merely crosses the bar.
    frame.setStatusText("Speichern ...");
    probe.pointAtMenuTitle(0);
    probe.pointerLeavesMenuBar();
    EXPECT_EQ(probe.statusText(), "Speichern ...");
}

TEST(FrameWindow, ToolButtonsSitWhereTheyArePutAndReportPressAndRelease) {
    TestFrame frame;
    // Collects the hook's calls in order as pairs of command and pressed state.
    std::vector<std::pair<int, bool>> hook;
    frame.setToolButtonHook(
        [&](int command, bool pressed) { hook.emplace_back(command, pressed); });
    // Added right one first (x 143, then x 3). The probe lists them from left to right, so the
    // expected order below is the reverse of the order of adding.
    frame.addToolButton(ids::kCmdEnterFilm, resources::programIcon(), {143, 3, 43, 43});
    frame.addToolButton(ids::kCmdOpen, resources::programIcon(), {3, 3, 43, 43});
    // The bar grows from 48 to 60 after the buttons were added, yet their rectangles have to read
    // the same: y = 3 counts from the bottom edge, so extra height goes above them.
    frame.setTopBarHeight(60);  // the buttons keep their place from the bottom edge
    FrameProbe probe(frame);
    EXPECT_EQ(probe.toolButtons(), (std::vector<int>{ids::kCmdOpen, ids::kCmdEnterFilm}));
    EXPECT_EQ(probe.toolButtonPlace(ids::kCmdEnterFilm), (Rect{143, 3, 43, 43}));
    // Holding the button calls the hook with true but sends no command. The command comes with the
    // release, which also calls the hook with false.
    probe.holdToolButton(ids::kCmdEnterFilm);
    EXPECT_TRUE(frame.commands.empty());
    probe.releaseToolButton(ids::kCmdEnterFilm);
    EXPECT_EQ(frame.commands, std::vector<int>{ids::kCmdEnterFilm});
    EXPECT_EQ(hook, (std::vector<std::pair<int, bool>>{{ids::kCmdEnterFilm, true},
                                                       {ids::kCmdEnterFilm, false}}));
    frame.removeToolButtons();
    EXPECT_TRUE(probe.toolButtons().empty());
}

TEST(FrameWindow, MenuItemsCarryCheckMarks) {
    TestFrame frame;
    FrameProbe probe(frame);
    EXPECT_FALSE(probe.isMenuChecked(ids::kCmdNew));
    // The mark is set by command id on the frame and read back once from the menu and once from
    // the frame, so both views have to agree.
    frame.checkCommand(ids::kCmdNew, true);
    EXPECT_TRUE(probe.isMenuChecked(ids::kCmdNew));
    frame.checkCommand(ids::kCmdNew, false);
    EXPECT_FALSE(frame.isCommandChecked(ids::kCmdNew));
}

TEST(FrameWindow, HelpCommandsAndF1ReachTheHelp) {
    TestFrame frame;
    // Ties a menu command to its help panel. F1 looks here for the highlighted item and falls back
    // to panel 1000 when nothing is highlighted.
    frame.setMenuHelpPanels({{ids::kCmdEnterFilm, 2203}});
    ScriptedUser user;
    FrameProbe probe(frame);
    for (int id :
         {ids::kCmdHelpContents, ids::kCmdHelpIndex, ids::kCmdExtendedHelp, ids::kCmdHelpOnHelp}) {
        probe.chooseMenu(id);
    }
    // F1 is pressed twice: with the item highlighted it asks for panel 2203, after the menus are
    // closed for the general panel 1000.
    probe.highlightMenu(ids::kCmdEnterFilm);
    probe.key(KeyEvent::virtualKey(VirtualKey::f1));
    probe.closeMenus();
    probe.key(KeyEvent::virtualKey(VirtualKey::f1));
    using K = HelpRequest::Kind;
    // The first four requests come from the four menu items in the order of the loop, the last two
    // from F1. Extended help and F1 without a highlighted item lead to the same panel.
    EXPECT_EQ(user.helpRequests(), (std::vector<HelpRequest>{{K::contents, 0},
                                                             {K::index, 0},
                                                             {K::panel, 1000},
                                                             {K::helpOnHelp, 0},
                                                             {K::panel, 2203},
                                                             {K::panel, 1000}}));
}

// Child window whose consent to closing can be switched from the test. Without a flag it agrees;
// with one, the flag is read anew at each query, so changing the variable later takes effect. The
// pointer is borrowed, so the variable has to live as long as the child can be asked.
class Child : public ChildWindow {
public:
    explicit Child(std::string_view title, bool* refuse = nullptr)
        : ChildWindow(title), refuse_(refuse) {}

protected:
    bool onCloseQuery() override { return refuse_ == nullptr || !*refuse_; }

private:
    bool* refuse_;
};

TEST(FrameWindow, DesktopArrangesAndClosesItsChildren) {
    TestFrame frame;
    FrameProbe probe(frame);
    bool refuse = true;
    // The desktop takes over ownership of the children. The one added last becomes the active one.
    frame.desktop().add(std::make_unique<Child>("Tabelle -1-"));
    frame.desktop().add(std::make_unique<Child>("Tabelle -2-", &refuse));
    frame.desktop().add(std::make_unique<Child>("Tabelle -3-"));
    EXPECT_EQ(probe.childTitles(),
              (std::vector<std::string>{"Tabelle -1-", "Tabelle -2-", "Tabelle -3-"}));
    EXPECT_EQ(probe.activeChildTitle(), "Tabelle -3-");
    // Moving on from the last child wraps round to the first, and moving back from the first wraps
    // to the last.
    frame.sendCommand(ids::kCmdNextWindow);
    EXPECT_EQ(probe.activeChildTitle(), "Tabelle -1-");
    frame.sendCommand(ids::kCmdPreviousWindow);
    EXPECT_EQ(probe.activeChildTitle(), "Tabelle -3-");
    // Arranging has no check of its own, but it must leave the active child as it is: the key
    // below has to close "Tabelle -3-".
    frame.sendCommand(ids::kCmdTile);
    frame.sendCommand(ids::kCmdCascade);
    probe.key(KeyEvent::virtualKey(VirtualKey::f3, shift));  // close the active one
    EXPECT_EQ(probe.childTitles(), (std::vector<std::string>{"Tabelle -1-", "Tabelle -2-"}));
    // One refusal does not hold up the others: "Tabelle -1-" closes and "Tabelle -2-" stays.
    frame.sendCommand(ids::kCmdCloseAllWindows);  // the second refuses to close
    EXPECT_EQ(probe.childTitles(), std::vector<std::string>{"Tabelle -2-"});
    // The same child now agrees, so a second attempt empties the desktop.
    refuse = false;
    frame.desktop().closeAll();
    EXPECT_TRUE(frame.desktop().children().empty());
}

TEST(FrameWindow, CloseAsksTheCloseQuery) {
    TestFrame frame;
    FrameProbe probe(frame);
    frame.mayClose = false;
    frame.close();
    // A refused close leaves the window on the screen. The frame object lives until the end of the
    // test, so its visibility can still be asked after a close that succeeded.
    EXPECT_TRUE(frame.isVisible());
    frame.mayClose = true;
    frame.close();
    EXPECT_FALSE(frame.isVisible());
}

}  // namespace
}  // namespace spulora::window
