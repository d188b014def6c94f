#include "window/help_viewer.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.hpp"
#include "window/application.hpp"
#include "window/help.hpp"

namespace spulora::window {
namespace {

using Kind = HelpRequest::Kind;

void write(const std::string& fileName, const std::string& text) {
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
    EXPECT_EQ(viewer.currentPanel(), 0);
    write(file, ".panel 1000 Spulora\nÜberblick über das Programm.\n");
    viewer.show({Kind::panel, 1000});
    EXPECT_EQ(viewer.currentPanel(), 1000);
    EXPECT_TRUE(shows(viewer, "Überblick über das Programm."));
    viewer.close();
}

TEST(HelpViewer, ShowsPanelsContentsIndexAndHelpOnHelp) {
    testsupport::TempDir dir;
    std::string file = dir.file("Spulora.HLP");
    write(file,
          ".panel 1000 Spulora\n.contents 1\n.index Zebra\nText [[6035|Ladefehler]].\n"
          ".panel 6035 Datei nicht geladen\n.contents 2\n.index apfel\n.index Öl\n"
          "- erster Punkt\n- zweiter Punkt\n");
    HelpViewer viewer(file, "Spulora Online Hilfe");
    viewer.show({Kind::panel, 6035});
    EXPECT_TRUE(shows(viewer, "Datei nicht geladen"));
    EXPECT_TRUE(shows(viewer, "zweiter Punkt"));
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
    Application::instance().setHelp(dir.file("Spulora.HLP"), "Spulora Online Hilfe");
    showHelpPanel(6001);
    ASSERT_NE(Application::instance().helpViewer(), nullptr);
    EXPECT_EQ(Application::instance().helpViewer()->currentPanel(), 6001);
    EXPECT_TRUE(Application::instance().helpViewer()->isVisible());
    Application::instance().helpViewer()->close();
}

}  // namespace
}  // namespace spulora::window
