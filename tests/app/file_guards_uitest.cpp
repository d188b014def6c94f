#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "db/database_file.hpp"
#include "resources/ids.hpp"

// What guards the files on disk: a search result never goes over the open collection, a file
// that another program changed is not written over without asking, and settings that cannot
// be saved are reported at exit.
namespace spulora::test {
namespace {

using testsupport::readFileBytes;
using testsupport::writeFileBytes;
using window::alt;
using window::DialogProbe;
using window::FileDialogProbe;
using window::KeyEvent;
using window::VirtualKey;

class FileGuards : public MainWindowTest {
protected:
    void chooseFile(int dialogId, std::string path, std::string expectedInitial = "*.VDB") {
        user.onFileDialog(dialogId, [this, path, expectedInitial](FileDialogProbe& f) {
            EXPECT_EQ(f.request().initialName, expectedInitial);
            chosenRequests.push_back(f.request());
            f.choose(path);
        });
    }
    std::vector<window::FileDialogRequest> chosenRequests;
    void answer(int dialogId, int button, std::string expectedLine1 = {}) {
        user.on(dialogId, [=](DialogProbe& d) {
            if (!expectedLine1.empty()) {
                EXPECT_EQ(d.text(ids::kMessageLine1), expectedLine1);
            }
            d.press(button);
        });
    }
    void pressF2() { frame->key(KeyEvent::virtualKey(VirtualKey::f2)); }
};

// Alt+S, "pate", "S~peichern": the open file, by its own path, a link or another path, is
// refused and the file dialog opens again in that folder; another existing file is written
// only after "~Ja".
TEST_F(FileGuards, ASearchResultNeverGoesOverTheOpenCollection) {
    std::string open = copyFixture(sampleCollection(), "SAMMLUNG.VDB");
    const std::string before = readFileBytes(open);
    std::string other = dir.file("ANDERE.VDB");
    writeFileBytes(other, "*VF2*\r\n");
    ASSERT_EQ(::symlink("SAMMLUNG.VDB", dir.file("LINK.VDB").c_str()), 0);
    std::filesystem::create_directory(dir.file("sub"));
    start({open});

    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        d.type(ids::kFilmTitle, "pate");
        d.press(ids::kSearchButton);
    });
    const std::string again = dir.path() + "/*.VDB";
    user.on(ids::kSearchResultDialog, [&](DialogProbe& d) {
        chooseFile(ids::kSaveFileDialog, open);
        answer(ids::kResultOnOpenFileDialog, ids::kOk);
        chooseFile(ids::kSaveFileDialog, dir.file("LINK.VDB"), again);
        answer(ids::kResultOnOpenFileDialog, ids::kOk);
        chooseFile(ids::kSaveFileDialog, dir.file("sub/../SAMMLUNG.VDB"), again);
        answer(ids::kResultOnOpenFileDialog, ids::kOk);
        chooseFile(ids::kSaveFileDialog, other, dir.file("sub/../*.VDB"));
        answer(ids::kOverwriteFileDialog, ids::kNo,
               "Warnung: Die Datei ANDERE.VDB existiert bereits.");
        chooseFile(ids::kSaveFileDialog, other, again);
        answer(ids::kOverwriteFileDialog, ids::kYes);
        d.press(ids::kSaveButton);
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('s', alt));
    user.expectAllShown();
    for (const auto& request : chosenRequests)
        EXPECT_FALSE(request.confirmOverwrite) << "the program asks itself, after its own checks";
    EXPECT_EQ(readFileBytes(open), before);
    FilmCollection saved;
    ASSERT_TRUE(loadDatabase(saved, other));
    EXPECT_EQ(saved.size(), 2u);
}

// Another program wrote the file after it was loaded: F2 asks. "~Abbruch" leaves the file as
// the other program wrote it, "~Überschreiben" writes it, and after that F2 saves without a
// question until the file changes again; "Anderer ~Name" saves under a new name.
TEST_F(FileGuards, AFileChangedByAnotherProgramIsNotWrittenOverWithoutAsking) {
    std::string path = copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB");
    start({path});
    enterFilm("Alien");
    const std::string theirs = readFileBytes(path) + "*FT*\r\nVon nebenan\r\n*END*\r\n";
    writeFileBytes(path, theirs);
    answer(ids::kFileChangedDialog, ids::kCancel);
    pressF2();
    EXPECT_EQ(readFileBytes(path), theirs);
    EXPECT_EQ(main->modifiedFlag(), 1);

    answer(ids::kFileChangedDialog, ids::kOverwriteButton);
    pressF2();
    EXPECT_EQ(readFileBytes(path), databaseBytes(main->document()));
    EXPECT_EQ(main->modifiedFlag(), 0);
    pressF2();  // the file is the one saved: no question
    user.expectAllShown();

    // Replaced as a synchronising program does: a new file renamed over it.
    writeFileBytes(dir.file("neu.tmp"), theirs);
    std::filesystem::rename(dir.file("neu.tmp"), path);
    answer(ids::kFileChangedDialog, ids::kSaveElsewhereButton);
    chooseFile(ids::kSaveFileDialog, dir.file("KOPIE.VDB"));
    pressF2();
    EXPECT_EQ(readFileBytes(path), theirs);
    EXPECT_EQ(readFileBytes(dir.file("KOPIE.VDB")), databaseBytes(main->document()));
    EXPECT_EQ(main->currentFileName(), dir.file("KOPIE.VDB"));
    EXPECT_EQ(main->title(), "Spulora - [/.../KOPIE.VDB]");
}

TEST_F(FileGuards, TheQuestionNamesTheFile) {
    std::string path = copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB");
    start({path});
    writeFileBytes(path, "*VF2*\r\n");
    answer(ids::kFileChangedDialog, ids::kCancel,
           "Warnung: Die Datei " + path +
               " wurde seit dem Laden von einem anderen Programm ge\x84ndert.");
    pressF2();
    EXPECT_EQ(readFileBytes(path), "*VF2*\r\n");
}

// The save at exit in automatic mode asks the same; cancelling keeps the program running and
// the other program's file.
TEST_F(FileGuards, TheAutomaticSaveAtExitAsksTheSame) {
    std::string path = copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB");
    start({path});
    frame->chooseMenu(ids::kCmdAutoMode);
    enterFilm("Alien");
    writeFileBytes(path, "*VF2*\r\n");
    answer(ids::kFileChangedDialog, ids::kCancel);
    frame->key(KeyEvent::charKey('x', alt));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(readFileBytes(path), "*VF2*\r\n");
    answer(ids::kFileChangedDialog, ids::kOverwriteButton);
    frame->key(KeyEvent::charKey('x', alt));
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(readFileBytes(path), databaseBytes(main->document()));
}

// A settings file that cannot be written at all (a folder has its name) is reported at exit.
TEST_F(FileGuards, SettingsThatCannotBeSavedAreReportedAtExit) {
    std::filesystem::create_directory(dir.file("Spulora.INI"));
    start();
    answer(ids::kSettingsNotSavedDialog, ids::kOk,
           "Warnung: Die Einstellungen konnten nicht gespeichert werden.");
    frame->key(KeyEvent::charKey('x', alt));
    EXPECT_FALSE(main->isVisible());
}

}  // namespace
}  // namespace spulora::test
