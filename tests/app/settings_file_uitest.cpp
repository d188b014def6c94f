/*
 * Runs the main window in a test folder and compares what one run leaves in Spulora.INI with what
 * the next start makes of it. A test starts the program, changes settings through menu commands
 * and dialogs, and calls stop(), which closes the window and releases it, so that a further
 * start() has to take its state from the file. Dialogs are answered by scripts handed to user.on()
 * before the command that opens them. Window state must be read while main and frame exist, the
 * written file after stop().
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "main_window_fixture.hpp"
#include "resources/ids.hpp"
#include "support/film_dump.hpp"

// The settings file as the program reads it at start and writes it at the end.
namespace spulora::test {
namespace {

using testsupport::readFileBytes;
using testsupport::writeFileBytes;
using window::DialogProbe;
using window::KeyEvent;

class SettingsFile : public MainWindowTest {
protected:
    // Ends the program as the user does, with Alt+X.
    void stop() {
        frame->key(KeyEvent::charKey('x', window::alt));
        ASSERT_FALSE(main->isVisible());
        // Both pointers are released here, so nothing may be read through frame or main after
        // stop() until start() has been called again.
        frame.reset();
        main.reset();
    }
    static std::string golden() {
        return readFileBytes(std::string(SPULORA_TEST_DATA) + "/settings/first_run.INI");
    }
};

// The golden file is what the program writes under X (e2e/settings_file.sh); the offscreen
// screen of the tests places the frame a little apart, so its position is taken as it is.
TEST_F(SettingsFile, AFirstRunInAnEmptyFolderWritesTheGoldenFile) {
    start();
    // Taken before stop(), which destroys the window this is read from.
    window::Rect frameRect = main->restoredGeometry();
    stop();
    std::string expected = golden();
    std::string xy = "*WP*\r\n0\r\n0\r\n";
    // The position block follows the "*WF1*" line, which is 5 characters plus CR LF, so it begins
    // at offset 7. Only the two zeros are exchanged; the rest of the golden file is compared byte
    // for byte.
    ASSERT_EQ(expected.find(xy), 7u);
    expected.replace(
        7, xy.size(),
        "*WP*\r\n" + std::to_string(frameRect.x) + "\r\n" + std::to_string(frameRect.y) + "\r\n");
    EXPECT_EQ(readFileBytes("Spulora.INI"), expected);
    EXPECT_EQ(dir.listing(), "Spulora.INI\n");
}

TEST_F(SettingsFile, EverySettingChangedInARunIsThereAtTheNextStart) {
    std::string path = copyFixture(sampleCollection(), "SAMMLUNG.VDB");
    start({path});
    frame->chooseMenu(ids::kCmdAutoMode);
    frame->chooseMenu(ids::kCmdBackupMode);
    // Read as x, y, width, height; the second start must come up with these same four numbers.
    main->setRestoredGeometry({40, 30, 700, 500});
    // This dialog is opened by kEnterButton in the next script, while that script is still
    // running, so its answer has to be in place first.
    user.on(ids::kDefaultEntryDialog, [](DialogProbe& d) {
        d.type(ids::kDefaultEntryField, "Schweiz");
        d.press(ids::kOk);
    });
    user.on(ids::kDefaultsDialog, [](DialogProbe& d) {
        d.page(ids::kPrefsNotebook, 2).press(ids::kEnterButton);
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdDefaultsCountry);
    user.on(ids::kToolbarDialog, [](DialogProbe& d) {
        d.page(ids::kPrefsNotebook, 0).select(ids::kPrefsList, 0);
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdToolbarFile);
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        d.page(ids::kPrintSettingsNotebook, 1).type(ids::kPrintListTitle, "Meine Filme");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrintoutFilmList);
    stop();

    // No path is passed this time, so the file name expected below can come only from the settings
    // file.
    start();
    EXPECT_TRUE(main->autoMode());
    EXPECT_TRUE(frame->isMenuChecked(ids::kCmdAutoMode));
    EXPECT_TRUE(main->backupMode());
    EXPECT_EQ(main->currentFileName(), path);  // automatic mode opens the last file
    EXPECT_EQ(main->document().size(), 62u);
    EXPECT_EQ(main->restoredGeometry(), (window::Rect{40, 30, 700, 500}));
    EXPECT_EQ(main->defaultsLists().countries.entries, std::vector<std::string>{"Schweiz"});
    EXPECT_TRUE(main->toolbarSettings().isShown(0, 0));
    EXPECT_EQ(frame->toolButtons().front(), ids::kCmdNew);
    EXPECT_EQ(main->printSettings().shortListTitle, "Meine Filme");
}

TEST_F(SettingsFile, TheTapeLengthAndTheOccupancyFiguresAreThereAtTheNextStart) {
    start();
    EXPECT_EQ(main->tapeLength(), 240);
    user.on(ids::kTapeLengthDialog, [](DialogProbe& d) {
        // Entry 4 of the field stands for 195, as the file and the next start show; 240 is the
        // value without a settings file.
        d.choose(ids::kTapeLengthField, 4);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdTapeLength);
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        d.page(ids::kPrintSettingsNotebook, 3).click(ids::kPrintListSpace);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrintoutOccupancy);
    stop();
    // Tape length first, then the occupancy space, and the next block right behind them: the
    // search string fixes the order and that the block has just these two lines.
    EXPECT_NE(readFileBytes("Spulora.INI").find("*BAND*\r\n195\r\n0\r\n*NTAB*"), std::string::npos);

    start();
    EXPECT_EQ(main->tapeLength(), 195);
    EXPECT_EQ(main->printSettings().occupancySpace, 0);
}

TEST_F(SettingsFile, TheToolbarDialogRebuildsTheToolbarOnlyAfterEnd) {
    start();
    const std::vector<int> before = frame->toolButtons();
    user.on(ids::kToolbarDialog, [](DialogProbe& d) {
        d.page(ids::kPrefsNotebook, 2).select(ids::kPrefsList, 0, false);
        d.press(ids::kCancel);
    });
    frame->chooseMenu(ids::kCmdToolbarFile + 2);
    EXPECT_EQ(frame->toolButtons(), before);
    user.on(ids::kToolbarDialog, [](DialogProbe& d) {
        // The toolbar commands have consecutive ids and the offset picks the page: kCmdToolbarFile
        // + 1 opens the notebook at page 1.
        EXPECT_EQ(d.currentPage(ids::kPrefsNotebook), 1);
        DialogProbe edit = d.page(ids::kPrefsNotebook, 1);
        for (int line : {2, 3, 4}) edit.select(ids::kPrefsList, line, false);
        edit.select(ids::kPrefsList, 1);
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdToolbarFile + 1);
    EXPECT_EQ(frame->toolButtons(), (std::vector<int>{17102, 17103, 17107, 17202, 17301, 17303,
                                                      17401, 17405, 17406, 17407, 17408, 12312}));
    EXPECT_EQ(frame->toolButtonPlace(17202), (window::Rect{143, 3, 43, 43}));
    EXPECT_FALSE(frame->isToolButtonEnabled(17202));  // nothing to redo
    EXPECT_FALSE(frame->isToolButtonEnabled(17103));  // no file loaded
}

TEST_F(SettingsFile, ALastFileWithoutAutomaticModeIsNeitherLoadedNorWrittenAgain) {
    std::string path = copyFixture(sampleCollection(), "SAMMLUNG.VDB");
    // A file written by hand with a last file name but no block for automatic mode. The path is a
    // real collection, so an empty document below means it was not opened, not that it was
    // missing.
    writeFileBytes("Spulora.INI", "*WF1*\r\n*DN*\r\n" + path + "\r\n*TB*\r\n10\r\n*END*\r\n");
    start();
    EXPECT_EQ(main->currentFileName(), "");
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_EQ(main->toolbarSettings(), ToolbarSettings{});
    stop();
    // The name is not carried over: the file written at the end has no "*DN*" block at all.
    EXPECT_EQ(readFileBytes("Spulora.INI").find("*DN*"), std::string::npos);
}

TEST_F(SettingsFile, ASettingsFileThatCannotBeReadOrWrittenLeavesTheDefaultsAndTheProgramEnds) {
    // A folder with the file's name makes both reading and writing fail, without any change of
    // access rights.
    std::filesystem::create_directory("Spulora.INI");
    start();
    EXPECT_FALSE(main->autoMode());
    EXPECT_EQ(main->toolbarSettings(), ToolbarSettings{});
    // The message appears while the program closes, so its answer must be set before stop().
    // stop() also checks that the window still goes away.
    user.on(ids::kSettingsNotSavedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    stop();
    EXPECT_TRUE(std::filesystem::is_directory("Spulora.INI"));
    EXPECT_EQ(dir.listing(), "Spulora.INI\n");  // no temporary file left behind
}

// A frame position saved on other screens (or typed into the file) opens on the screen, no
// larger than it, and that is what the file gets back.
TEST_F(SettingsFile, AFrameSavedOffTheScreenOpensOnIt) {
    // The offscreen platform has one screen: a frame as large as can be fills it.
    start();
    main->setRestoredGeometry({-1, -1, 1 << 20, 1 << 20});
    const window::Rect screen = main->restoredGeometry();
    stop();
    // Makes sure that the size really was cut down. Otherwise the limits taken from this rectangle
    // would let any frame pass.
    ASSERT_LT(screen.width, 1 << 20);
    struct Case {
        window::Rect saved;  // x, y, width, height
        bool keptSize;
    };
    // Too far right, too far up and left, and too far away with a size that must shrink as well;
    // only the last one may lose its size.
    const Case cases[] = {
        {{5000, 40, 400, 300}, true},
        {{-7000, -7000, 400, 300}, true},
        {{100000, 100000, 100000, 100000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.x);
        // The file holds height before width, unlike Rect: {5000, 40, 400, 300} is written as
        // 5000, 40, 300, 400. This also replaces the file left by the previous round.
        writeFileBytes("Spulora.INI", "*WF1*\r\n*WP*\r\n" + std::to_string(c.saved.x) + "\r\n" +
                                          std::to_string(c.saved.y) + "\r\n" +
                                          std::to_string(c.saved.height) + "\r\n" +
                                          std::to_string(c.saved.width) + "\r\n*END*\r\n");
        start();
        window::Rect r = main->restoredGeometry();
        // On the screen and no larger (the platform may still move it by its frame).
        EXPECT_TRUE(screen.contains({r.x, r.y}));
        EXPECT_LE(r.width, screen.width);
        EXPECT_LE(r.height, screen.height);
        if (c.keptSize) {
            EXPECT_EQ(r.width, c.saved.width);
            EXPECT_EQ(r.height, c.saved.height);
        }
        stop();
        // r is the frame as it was opened, not c.saved, so the corrected position must replace the
        // one that was in the file.
        EXPECT_NE(
            readFileBytes("Spulora.INI")
                .find("*WP*\r\n" + std::to_string(r.x) + "\r\n" + std::to_string(r.y) + "\r\n" +
                      std::to_string(r.height) + "\r\n" + std::to_string(r.width) + "\r\n"),
            std::string::npos);
    }
}

}  // namespace
}  // namespace spulora::test
