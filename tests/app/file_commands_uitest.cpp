/*
 * Drives the main window through New, Open, Save, Save as and Exit, then compares the document,
 * the title, the menu states and the files on disk with what each command should leave. A test
 * first queues the user's answers on `user`, then sends the command or key; the dialogs take their
 * answers inside that call, so an answer queued later would come too late. Answers for different
 * dialogs are queued in the order in which the command reaches them. Expected file contents come
 * from databaseBytes() of the live document, so they must be taken before a command that empties
 * it.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_window_fixture.hpp"
#include "db/cp850_literal.hpp"
#include "db/database_file.hpp"
#include "resources/ids.hpp"

namespace spulora::test {
namespace {

using namespace spulora::literals;
using testsupport::readFileBytes;
using window::alt;
using window::DialogProbe;
using window::FileDialogProbe;
using window::KeyEvent;
using window::VirtualKey;

// "The disk is full": every write beyond `bytes` of a file fails, for this process only.
class DiskFullBeyond {
public:
    // The limits are process-wide, so an object of this class should live only around the one
    // command that is to fail.
    explicit DiskFullBeyond(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Starting from a copy keeps the hard limit as it was. Only the soft limit is lowered, and
        // a process may raise that again up to the hard one without special rights, which the
        // destructor relies on.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored the write returns an error instead, and the program under test gets to
        // handle it.
        previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    ~DiskFullBeyond() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousSignal_);
    }

private:
    // The limit and the signal handler found at construction; the destructor puts both back, so
    // later tests can write files of normal size.
    rlimit previous_{};
    sighandler_t previousSignal_{};
};

// Each helper queues one answer for one dialog. A test that expects the same dialog twice has to
// call the helper twice.
class FileCommands : public MainWindowTest {
protected:
    // The lambda copies its values because it runs later, after this call has returned.
    // "unbenannt" is the name the prompt shows for a document without a file; a test with a loaded
    // file passes its path.
    void answerPrompt(int button, std::string expectedName = "unbenannt") {
        user.on(ids::kSaveChangesDialog, [=](DialogProbe& d) {
            EXPECT_EQ(d.text(100), expectedName);
            d.press(button);
        });
    }
    // The request is expected to offer "*.VDB" whether or not the document already has a name, so
    // tests with a loaded file can use this helper too.
    void chooseSaveName(std::string path) {
        user.onFileDialog(ids::kSaveFileDialog, [=](FileDialogProbe& f) {
            EXPECT_EQ(f.request().kind, window::FileDialogRequest::Kind::save);
            EXPECT_EQ(f.request().title, "Datei speichern unter");
            EXPECT_EQ(f.request().buttonText, "Speichern");
            EXPECT_EQ(f.request().initialName, "*.VDB");
            f.choose(path);
        });
    }
    void cancelSaveDialog() {
        user.onFileDialog(ids::kSaveFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    }
    void expectSaveFailedMessage() {
        user.on(ids::kSaveFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    }
    // The edit command stands for the whole group of film commands, which are switched together.
    bool filmCommandsEnabled() { return frame->isMenuEnabled(ids::kCmdEditFilm); }
};

// With no file name, "yes" leads on to the save dialog. Cancelling there must also stop New, or
// the film would be lost although the user asked to save it.
TEST_F(FileCommands, NewUntitledAnswerYesCancelledSaveAsKeepsTheChanges) {
    start();
    enterFilm("Alien");
    answerPrompt(ids::kYes);
    cancelSaveDialog();
    frame->chooseMenu(ids::kCmdNew);
    EXPECT_EQ(main->document().size(), 1u);
    EXPECT_EQ(main->modifiedFlag(), 1);
    EXPECT_EQ(main->currentFileName(), "");
}

// The title shows the file that F2 would write, also when the save failed.
TEST_F(FileCommands, NewUntitledAnswerYesFailingSaveKeepsAndShowsTheChosenName) {
    start();
    enterFilm("Alien");
    // The folder "fehlt" is never created, so the file cannot be written there.
    std::string chosen = dir.file("fehlt/NEU.VDB");
    answerPrompt(ids::kYes);
    chooseSaveName(chosen);
    expectSaveFailedMessage();
    frame->chooseMenu(ids::kCmdNew);
    EXPECT_EQ(main->document().size(), 1u);
    EXPECT_EQ(main->modifiedFlag(), 1);
    // The chosen name is taken over although nothing was written, while the flag above stays 1:
    // the changes still count as unsaved.
    EXPECT_EQ(main->currentFileName(), chosen);
    EXPECT_EQ(main->title(), "Spulora - [/.../NEU.VDB]");
}

// Two file dialogs follow each other in one command: first the save that the prompt asks for, then
// the open dialog. Cancelling the second does not take back the first, so the document stays,
// saved and named.
TEST_F(FileCommands, OpenUntitledAnswerYesSavesThenCancelledOpenShowsTheSavedFile) {
    start();
    enterFilm("Alien");
    std::string chosen = dir.file("NEU.VDB");
    answerPrompt(ids::kYes);
    chooseSaveName(chosen);
    user.onFileDialog(ids::kOpenFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    frame->chooseMenu(ids::kCmdOpen);
    EXPECT_EQ(main->currentFileName(), chosen);
    EXPECT_EQ(main->title(), "Spulora - [/.../NEU.VDB]");
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_EQ(main->document().size(), 1u);
}

TEST_F(FileCommands, NewUntitledAnswerYesSavesUnderTheChosenNameThenEmpties) {
    start();
    enterFilm("Alien");
    std::string chosen = dir.file("NEU.VDB");
    // Must be taken now: after New the document is empty and could no longer tell what the file
    // should hold.
    std::string expected = databaseBytes(main->document());
    answerPrompt(ids::kYes);
    chooseSaveName(chosen);
    frame->chooseMenu(ids::kCmdNew);
    EXPECT_EQ(readFileBytes(chosen), expected);
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_EQ(main->currentFileName(), "");
    EXPECT_EQ(main->modifiedFlag(), 0);
    // New also drops the undo records, so the removed film cannot come back into the empty
    // document.
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));
}

TEST_F(FileCommands, NewTitledAnswersYesNoCancel) {
    struct Case {
        int answer;
        bool saved;
        bool emptied;
    };
    // Yes writes the file and empties the document, No empties it and leaves the file, Cancel does
    // neither. No save dialog is queued, because a document with a name is saved under it.
    for (const Case& c : {Case{ids::kYes, true, true}, Case{ids::kNo, false, true},
                          Case{ids::kCancel, false, false}}) {
        SCOPED_TRACE(c.answer);
        // The answer's number makes a separate file for each case. copy_file() reports an error
        // when the target exists, so a shared name would break the second pass.
        std::string path = dir.file("FILME" + std::to_string(c.answer) + ".VDB");
        std::filesystem::copy_file(fixture("vf2_fields.VDB"), path);
        std::string before = readFileBytes(path);
        start({path});
        enterFilm("Alien");
        // Together with `before` this gives the two possible contents of the file: with the new
        // film and without it.
        std::string changed = databaseBytes(main->document());
        answerPrompt(c.answer, path);
        frame->chooseMenu(ids::kCmdNew);
        EXPECT_EQ(readFileBytes(path), c.saved ? changed : before);
        EXPECT_EQ(main->document().isEmpty(), c.emptied);
        EXPECT_EQ(main->title(),
                  c.emptied ? "Spulora"
                            : "Spulora - [/.../" +
                                  std::string(std::filesystem::path(path).filename()) + "]");
        EXPECT_EQ(filmCommandsEnabled(), !c.emptied);
        // Checked inside the loop, so that an answer left over from one case cannot be used up by
        // the next.
        user.expectAllShown();
    }
}

// Escape has to count as Cancel for all three commands. The film stays unsaved from pass to pass,
// so each command meets the prompt again, and no file dialog is queued because none may follow.
TEST_F(FileCommands, ClosingThePromptCancelsNewOpenAndExitAlike) {
    start();
    enterFilm("Alien");
    for (int command : {ids::kCmdNew, ids::kCmdOpen, ids::kCmdExit}) {
        user.on(ids::kSaveChangesDialog,
                [](DialogProbe& d) { d.key(KeyEvent::virtualKey(VirtualKey::escape)); });
        frame->chooseMenu(command);
        EXPECT_EQ(main->document().size(), 1u) << command;
        EXPECT_TRUE(main->isVisible()) << command;
    }
}

// The film commands follow the open file here, not the number of films: an empty collection with a
// name has them enabled, while the empty document after a failed load has not.
TEST_F(FileCommands, OpenLoadsTheChosenFileAndEnablesTheFilmCommandsEvenWithoutFilms) {
    start();
    enterFilm("Alien");
    std::string path = copyFixture(fixture("vf2_empty.VDB"), "LEER.VDB");
    answerPrompt(ids::kNo);
    user.onFileDialog(ids::kOpenFileDialog, [&](FileDialogProbe& f) {
        EXPECT_EQ(f.request().kind, window::FileDialogRequest::Kind::open);
        // The literal holds an umlaut, and the window texts are in code page 850, so it needs the
        // _cp conversion to compare equal.
        EXPECT_EQ(f.request().title, "Datei öffnen"_cp);
        EXPECT_EQ(f.request().buttonText, "Laden");
        EXPECT_EQ(f.request().initialName, "*.VDB");
        f.choose(path);
    });
    // F3 is the key for the same command that the other tests choose from the menu.
    frame->key(KeyEvent::virtualKey(VirtualKey::f3));
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_EQ(main->currentFileName(), path);
    EXPECT_EQ(main->title(), "Spulora - [/.../LEER.VDB]");
    EXPECT_TRUE(filmCommandsEnabled());
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdSave));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));
    EXPECT_EQ(main->modifiedFlag(), 0);
}

// "No" only gives leave to discard the changes. They must survive until a file has really been
// chosen, so cancelling the dialog brings back the full state, undo included.
TEST_F(FileCommands, OpenCancelledInTheFileDialogKeepsTheChangedDocument) {
    start();
    enterFilm("Alien");
    answerPrompt(ids::kNo);
    user.onFileDialog(ids::kOpenFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    frame->chooseMenu(ids::kCmdOpen);
    EXPECT_EQ(main->document().size(), 1u);
    EXPECT_EQ(main->modifiedFlag(), 1);
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
}

// The collection was not changed, so no prompt comes before the dialog. Once a file has been
// chosen, the old collection is gone even when loading fails, and with it the name, so that a
// later save cannot reach the old file.
TEST_F(FileCommands, OpenOfAFileThatCannotBeLoadedLeavesAnEmptyUntitledDocument) {
    start({copyFixture(sampleCollection(), "SAMMLUNG.VDB")});
    user.onFileDialog(ids::kOpenFileDialog,
                      [&](FileDialogProbe& f) { f.choose(dir.file("FEHLT.VDB")); });
    user.on(ids::kLoadFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    frame->chooseMenu(ids::kCmdOpen);
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_EQ(main->currentFileName(), "");
    EXPECT_EQ(main->title(), "Spulora");
    EXPECT_FALSE(filmCommandsEnabled());
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdSave));
}

// Opening a pipe for reading normally blocks until some process opens it for writing. None does
// here, so the program has to refuse the pipe before it waits on it.
TEST_F(FileCommands, OpenOfANamedPipeIsRefusedWithoutWaiting) {
    start();
    const std::string pipe = dir.file("ROHR.VDB");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    user.onFileDialog(ids::kOpenFileDialog, [&](FileDialogProbe& f) { f.choose(pipe); });
    // Set by the message dialog, which shows that the load was really refused and did not just
    // return.
    bool refused = false;
    user.on(ids::kLoadFailedDialog, [&](DialogProbe& d) {
        refused = true;
        d.press(ids::kOk);
    });
    ::alarm(60);  // waiting for a writer would never end: end the test instead
    // If this call blocks, the alarm signal ends the test process; the alarm is cleared right
    // after the call returns.
    frame->chooseMenu(ids::kCmdOpen);
    ::alarm(0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(main->currentFileName(), "");
}

TEST_F(FileCommands, SaveOfAnUntitledDocumentIsSaveAs) {
    start();
    enterFilm("Alien");
    std::string chosen = dir.file("ein/langer/Pfad/NEU.VDB");
    // The save does not have to create folders. The deep path also makes the title use its short
    // form, "/.../NEU.VDB".
    std::filesystem::create_directories(dir.file("ein/langer/Pfad"));
    chooseSaveName(chosen);
    frame->key(KeyEvent::virtualKey(VirtualKey::f2));
    EXPECT_EQ(readFileBytes(chosen), databaseBytes(main->document()));
    EXPECT_EQ(main->currentFileName(), chosen);
    EXPECT_EQ(main->title(), "Spulora - [/.../NEU.VDB]");
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_EQ(frame->statusText(), "");
}

TEST_F(FileCommands, SaveAsCancelledChangesNothing) {
    std::string path = copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB");
    start({path});
    enterFilm("Alien");
    cancelSaveDialog();
    frame->chooseMenu(ids::kCmdSaveAs);
    EXPECT_EQ(main->currentFileName(), path);
    EXPECT_EQ(main->modifiedFlag(), 1);
    // The fixture is the untouched original of the copy, so equal bytes mean that nothing was
    // written.
    EXPECT_EQ(readFileBytes(path), readFileBytes(fixture("vf2_fields.VDB")));
}

TEST_F(FileCommands, ANameTypedWithoutExtensionIsSavedAsVdbAndOpensAgain) {
    start();
    enterFilm("Alien");
    chooseSaveName(dir.file("FILME"));
    frame->chooseMenu(ids::kCmdSaveAs);
    EXPECT_EQ(main->currentFileName(), dir.file("FILME.VDB"));
    // The listing shows that the extension was added before writing: there is no second file
    // called just "FILME".
    EXPECT_EQ(dir.listing(), "FILME.VDB\n");
    EXPECT_EQ(main->modifiedFlag(), 0);
    // The open dialog takes the name as chosen: a file without extension stays unfound.
    user.onFileDialog(ids::kOpenFileDialog,
                      [&](FileDialogProbe& f) { f.choose(dir.file("FILME")); });
    user.on(ids::kLoadFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    frame->chooseMenu(ids::kCmdOpen);
    // The failed load leaves the document without a name, although FILME.VDB lies in the same
    // folder.
    EXPECT_EQ(main->currentFileName(), "");
}

TEST_F(FileCommands, SwitchesShowTheirCheckMarks) {
    start();
    frame->chooseMenu(ids::kCmdAutoMode);
    EXPECT_TRUE(main->autoMode());
    EXPECT_TRUE(frame->isMenuChecked(ids::kCmdAutoMode));
    // Switched between the two changes of automatic mode, so the checks below show that neither
    // switch disturbs the other.
    frame->chooseMenu(ids::kCmdBackupMode);
    frame->chooseMenu(ids::kCmdAutoMode);
    EXPECT_FALSE(main->autoMode());
    EXPECT_FALSE(frame->isMenuChecked(ids::kCmdAutoMode));
    EXPECT_TRUE(main->backupMode());
    EXPECT_TRUE(frame->isMenuChecked(ids::kCmdBackupMode));
}

TEST_F(FileCommands, SavingWithBackupModeCopiesTheFileToItsBackupNameFirst) {
    struct Case {
        const char* name;
        const char* backup;
        bool backupMode;
    };
    const Case cases[] = {
        {"FILME.VDB", "FILME.BAK", true},
        {"SAMMLUNG.DATEN", "SAMMLUNG.DATEN.BAK", true},
        {"OHNE.VDB", "OHNE.BAK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = copyFixture(fixture("vf2_fields.VDB"), c.name);
        // The backup must hold this state from before the save, not the newly written one.
        std::string before = readFileBytes(path);
        start({path});
        // The last case depends on start() giving a window with backup mode off, although the case
        // before it switched the mode on.
        if (c.backupMode) frame->chooseMenu(ids::kCmdBackupMode);
        enterFilm("Alien");
        frame->key(KeyEvent::virtualKey(VirtualKey::f2));
        EXPECT_EQ(readFileBytes(path), databaseBytes(main->document()));
        EXPECT_EQ(std::filesystem::exists(dir.file(c.backup)), c.backupMode);
        if (c.backupMode) {
            EXPECT_EQ(readFileBytes(dir.file(c.backup)), before);
        }
    }
}

// A backup protects the file about to be replaced. NEU.VDB does not exist yet, and FILME.VDB is
// not written at all, so neither gets one.
TEST_F(FileCommands, SaveAsWithBackupModeToANewNameMakesNoBackup) {
    start({copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB")});
    frame->chooseMenu(ids::kCmdBackupMode);
    chooseSaveName(dir.file("NEU.VDB"));
    frame->chooseMenu(ids::kCmdSaveAs);
    EXPECT_EQ(readFileBytes(dir.file("NEU.VDB")), databaseBytes(main->document()));
    EXPECT_FALSE(std::filesystem::exists(dir.file("NEU.BAK")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("FILME.BAK")));
    EXPECT_EQ(main->title(), "Spulora - [/.../NEU.VDB]");
}

TEST_F(FileCommands, AFailedSaveShowsDialog53AndLeavesFileAndDocumentAsTheyWere) {
    std::string path = copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB");
    std::string before = readFileBytes(path);
    start({path});
    frame->chooseMenu(ids::kCmdBackupMode);
    // Makes the new contents clearly larger than the limit set below: the title has 37 characters,
    // so twenty films add at least 740 bytes, against 100 bytes of room.
    for (int i = 0; i < 20; ++i) enterFilm("Ein Film mit einem recht langen Titel");
    std::size_t films = main->document().size();
    user.on(ids::kSaveFailedDialog, [&](DialogProbe& d) {
        // The status line still names the save while the message is open; the check after the key
        // press shows that it is cleared afterwards.
        EXPECT_EQ(frame->statusText(), "Speichere " + path);
        EXPECT_EQ(main->statusColor(), window::Color::palette(7));
        d.press(ids::kOk);
    });
    {
        // The limit counts for each file by itself. The backup is exactly before.size() bytes and
        // fits; the new contents go more than 100 bytes beyond that and fail. The block ends
        // before the checks, so they run with the old limit again.
        DiskFullBeyond full(before.size() + 100);  // room for the backup, not for the save
        frame->key(KeyEvent::virtualKey(VirtualKey::f2));
    }
    EXPECT_EQ(readFileBytes(path), before);
    EXPECT_EQ(readFileBytes(dir.file("FILME.BAK")), before);
    EXPECT_EQ(main->document().size(), films);
    EXPECT_EQ(main->modifiedFlag(), 1);
    EXPECT_EQ(frame->statusText(), "");
    // The listing must name exactly these two files: whatever the save had begun to write has to
    // be removed when it fails.
    EXPECT_EQ(dir.listing(), "FILME.BAK\nFILME.VDB\n") << "a temporary file was left behind";
}

// No answer to the save prompt is queued, because the mode replaces the question by a save.
TEST_F(FileCommands, ExitInAutomaticModeSavesWithoutAsking) {
    std::string path = copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB");
    start({path});
    frame->chooseMenu(ids::kCmdAutoMode);
    enterFilm("Alien");
    frame->key(KeyEvent::charKey('x', alt));
    EXPECT_FALSE(main->isVisible());
    // The document can still be read after the window has closed, so it serves as the expected
    // contents.
    EXPECT_EQ(readFileBytes(path), databaseBytes(main->document()));
}

// Even automatic mode cannot save without a name, so the save dialog appears. Cancelling it also
// cancels the exit, and the second attempt shows that the program is still usable.
TEST_F(FileCommands, ExitInAutomaticModeUntitledAsksForAName) {
    start();
    frame->chooseMenu(ids::kCmdAutoMode);
    enterFilm("Alien");
    cancelSaveDialog();
    frame->key(KeyEvent::charKey('x', alt));
    EXPECT_TRUE(main->isVisible());

    chooseSaveName(dir.file("NEU.VDB"));
    frame->key(KeyEvent::charKey('x', alt));
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(readFileBytes(dir.file("NEU.VDB")), databaseBytes(main->document()));
}

}  // namespace
}  // namespace spulora::test
