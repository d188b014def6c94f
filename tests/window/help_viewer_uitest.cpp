/*
 * Shows help panels in the viewer window and checks its text, current panel and place on the
 * screen. Tests write a small help file into a temporary directory first and then ask either a
 * viewer of their own or the one held by the Application. The last test combines the help window
 * with a modal dialog, where a scripted handler asks for help while the dialog is waiting.
 */
#include "window/help_viewer.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.hpp"
#include "window/application.hpp"
#include "window/dialog.hpp"
#include "window/help.hpp"
#include "window/scripted_user.hpp"
#include "window/standard_ids.hpp"

namespace spulora::window {
namespace {

using Kind = HelpRequest::Kind;

void write(const std::string& fileName, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // viewer reads it.
    std::ofstream(fileName, std::ios::binary) << text;
}

bool shows(const HelpViewer& viewer, const std::string& part) {
    return viewer.shownText().find(part) != std::string::npos;
}

TEST(HelpViewer, SaysSoWhenTheHelpFileIsMissingAndReadsItOnceItIsThere) {
    testsupport::TempDir dir;
    std::string file = dir.file("Spulora.HLP");
    HelpViewer viewer(file, "Spulora Online Hilfe");
    viewer.show({Kind::panel, 1000});
    EXPECT_EQ(viewer.title(), "Spulora Online Hilfe");
    EXPECT_TRUE(shows(viewer, "ist nicht vorhanden")) << viewer.shownText();
    // 0 means that no panel is shown.
    EXPECT_EQ(viewer.currentPanel(), 0);
    write(file, ".panel 1000 Spulora\nÜberblick über das Programm.\n");
    // The same viewer has to look for the file again; the earlier failure must not be remembered.
    viewer.show({Kind::panel, 1000});
    EXPECT_EQ(viewer.currentPanel(), 1000);
    EXPECT_TRUE(shows(viewer, "Überblick über das Programm."));
    viewer.close();
}

TEST(HelpViewer, ShowsPanelsContentsIndexAndHelpOnHelp) {
    testsupport::TempDir dir;
    std::string file = dir.file("Spulora.HLP");
    // The index terms stand in the file as Zebra, apfel, Öl, so the order checked below has to
    // come from sorting. A plain comparison of bytes would put "Zebra" before "apfel" and "Öl"
    // last.
    write(file,
          ".panel 1000 Spulora\n.contents 1\n.index Zebra\nText [[6035|Ladefehler]].\n"
          ".panel 6035 Datei nicht geladen\n.contents 2\n.index apfel\n.index Öl\n"
          "- erster Punkt\n- zweiter Punkt\n");
    HelpViewer viewer(file, "Spulora Online Hilfe");
    viewer.show({Kind::panel, 6035});
    EXPECT_TRUE(shows(viewer, "Datei nicht geladen"));
    EXPECT_TRUE(shows(viewer, "zweiter Punkt"));
    // The file has no panel 6014. The viewer then shows a message with the number instead of a
    // blank window.
    viewer.show({Kind::panel, 6014});
    EXPECT_TRUE(shows(viewer, "keine Hilfe vorhanden (Hilfetext 6014)"));
    viewer.show({Kind::contents, 0});
    EXPECT_LT(viewer.shownText().find("Spulora"), viewer.shownText().find("Datei nicht geladen"));
    viewer.show({Kind::index, 0});
    std::string index = viewer.shownText();
    EXPECT_LT(index.find("apfel"), index.find("Öl"));  // German order, case ignored
    EXPECT_LT(index.find("Öl"), index.find("Zebra"));
    viewer.show({Kind::helpOnHelp, 0});  // the file has no panel 100: the window explains itself
    EXPECT_TRUE(shows(viewer, "Hilfe verwenden"));
    viewer.close();
}

TEST(HelpViewer, TheProgramsHelpRequestsReachTheApplicationsHelpWindow) {
    testsupport::TempDir dir;
    write(dir.file("Spulora.HLP"), ".panel 6001 Programm Information\nDas Symbol.\n");
    // The Application is one object shared within the process, so the test points it to its own
    // file before asking for help.
    Application::instance().setHelp(dir.file("Spulora.HLP"), "Spulora Online Hilfe");
    showHelpPanel(6001);
    ASSERT_NE(Application::instance().helpViewer(), nullptr);
    EXPECT_EQ(Application::instance().helpViewer()->currentPanel(), 6001);
    EXPECT_TRUE(Application::instance().helpViewer()->isVisible());
    Application::instance().helpViewer()->close();
}

// Help asked for from a modal dialog: usable while the dialog waits (the dialog's modality
// does not block it), beside the dialog rather than over it; also when the help window was
// already open, and so blocked, before the dialog came.
TEST(HelpViewer, HelpFromAModalDialogTakesInputAndStandsBesideTheDialog) {
    testsupport::TempDir dir;
    write(dir.file("Spulora.HLP"),
          ".panel 1000 Spulora\nDas Programm.\n.panel 6071 Formular\nText [[1000|mehr]].\n");
    Application::instance().setHelp(dir.file("Spulora.HLP"), "Spulora Online Hilfe");
    HelpViewer& help = *Application::instance().helpViewer();
    // The id 71 matters: the dialog's help panel is 6000 + 71 = 6071, the one written to the file
    // above.
    const DialogTemplate form{71,
                              "Formular",
                              {tpl::row({tpl::label("Titel:"), tpl::entry(105, 20)})},
                              {tpl::pushButton(200, "~Ok", defaultButton), tpl::helpButton()}};
    // The reference help is used in both rounds, so the window is closed at the end of each;
    // otherwise the second would not start from a known state.
    for (bool helpOpenBefore : {false, true}) {
        SCOPED_TRACE(helpOpenBefore ? "help open before" : "help opened from the dialog");
        if (helpOpenBefore) showHelpPanel(1000);
        ScriptedUser user;
        user.showHelpWindow();
        user.on(71, [&](DialogProbe& d) {
            if (helpOpenBefore) {
                EXPECT_FALSE(help.takesInput());  // the dialog blocks it
            }
            // F1 in the entry field switches the window to the dialog's panel, also when panel
            // 1000 was showing, and lifts the block.
            d.key(105, KeyEvent::virtualKey(VirtualKey::f1));
            EXPECT_EQ(help.currentPanel(), 6071);
            EXPECT_TRUE(help.takesInput());
            EXPECT_FALSE(help.covers(d.dialog()));
            d.press(ids::kHelp);  // asked again: still beside the dialog
            EXPECT_TRUE(help.takesInput());
            EXPECT_FALSE(help.covers(d.dialog()));
            // Ends the dialog; the 200 comes back from run() below.
            d.press(200);
        });
        Dialog dialog(form);
        // The handler above runs inside this call, so it has to be registered before.
        EXPECT_EQ(dialog.run(), 200);
        user.expectAllShown();
        EXPECT_TRUE(help.takesInput());  // stays open, usable, after the dialog closed
        help.close();
    }
}

}  // namespace
}  // namespace spulora::window
