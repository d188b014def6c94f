/*
 * Drives the undo and redo lists of the main window and checks the collection, the menu states and
 * the histories afterwards. Entering or editing a film records a change; Alt+Backspace or the menu
 * opens the undo list, Alt+Shift+Backspace the redo list. A list is applied from its top down to
 * the selected line, so one Ok can cover several changes. Scripts are set with user.on() before
 * the key or command, because the dialog is answered while that call runs.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "app/main_window_fixture.hpp"
#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"

namespace spulora::test {
namespace {

using namespace spulora::literals;
using window::alt;
using window::DialogProbe;
using window::KeyEvent;
using window::shift;
using window::VirtualKey;

// Control id of the list box, the same in the undo and the redo dialog.
constexpr int kHistoryList = 101;

class UndoRedo : public MainWindowTest {
protected:
    // Opens the undo (or redo) list and takes the changes down to line `line` (0: cancel).
    void takeBack(int line, bool redo = false) {
        user.on(redo ? ids::kRedoDialog : ids::kUndoDialog, [line](DialogProbe& d) {
            if (line == 0) {
                d.press(ids::kCancel);
                return;
            }
            // Lines are counted from 1 here and from 0 in the list box: takeBack(2) selects index
            // 1 and so applies the two topmost changes.
            d.select(kHistoryList, line - 1);
            d.press(ids::kOk);
        });
        frame->key(KeyEvent::virtualKey(VirtualKey::backspace, redo ? alt | shift : alt));
    }
    // Returns the lines of a list without applying any, since the dialog is left with Cancel. The
    // capture by reference works because the script has run before key() returns.
    std::vector<std::string> listOf(bool redo) {
        std::vector<std::string> lines;
        user.on(redo ? ids::kRedoDialog : ids::kUndoDialog, [&](DialogProbe& d) {
            lines = d.items(kHistoryList);
            d.press(ids::kCancel);
        });
        frame->key(KeyEvent::virtualKey(VirtualKey::backspace, redo ? alt | shift : alt));
        return lines;
    }
    std::vector<std::int16_t> years() {
        std::vector<std::int16_t> out;
        for (std::size_t i = 0; i < main->document().size(); ++i)
            out.push_back(main->document().at(i).year);
        return out;
    }
};

TEST_F(UndoRedo, UndoDownToTheSecondLineTakesBackBothChanges) {
    start();
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdRedo));
    enterFilm("A");
    enterFilm("B");
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
    // Cleared so that the 1 expected after the undo comes from the undo itself and not from
    // entering the films.
    main->modifiedFlag() = 0;
    user.on(ids::kUndoDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Rückgängig machen"_cp);
        EXPECT_EQ(d.items(kHistoryList),
                  (std::vector<std::string>{"EINGEBEN - B", "EINGEBEN - A"}));
        EXPECT_FALSE(d.isEnabled(ids::kOk));
        // Newest first, so index 1 is the older change, and taking it back includes "B" above it.
        // Ok stays disabled until a line is selected.
        d.select(kHistoryList, 1);
        EXPECT_TRUE(d.isEnabled(ids::kOk));
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdUndo);
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_EQ(main->modifiedFlag(), 1);
    EXPECT_EQ(main->tableDataValid(), 0);
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdRedo));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdEditFilm));

    user.on(ids::kRedoDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Widerrufen");
        // The redo list runs the other way round: "A" was entered first and has to come back
        // first.
        EXPECT_EQ(d.items(kHistoryList),
                  (std::vector<std::string>{"EINGEBEN - A", "EINGEBEN - B"}));
        // Only the top line is applied. "B" stays in the redo list, which is why both commands are
        // enabled afterwards.
        d.select(kHistoryList, 0);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdRedo);
    ASSERT_EQ(main->document().size(), 1u);
    EXPECT_EQ(main->document().at(0).title(), "A");
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdRedo));
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdEditFilm));
}

TEST_F(UndoRedo, CancellingTheListChangesNothing) {
    start();
    enterFilm("A");
    main->modifiedFlag() = 0;
    takeBack(0);
    EXPECT_EQ(main->document().size(), 1u);
    EXPECT_EQ(main->modifiedFlag(), 0);
    // Stays 1 after Cancel, whereas an undo that is carried out sets it to 0.
    EXPECT_EQ(main->tableDataValid(), 1);
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdRedo));
}

TEST_F(UndoRedo, EditedTwiceUndoAndRedoFollowTheLinks) {
    start();
    // The year tells the three states apart: 0 as entered, 1 and 2 after the edits. Each edit goes
    // on with the pointer the last one returned.
    FilmRecord* film = enterFilm("A");
    film = editFilm(film, 1);
    film = editFilm(film, 2);
    EXPECT_EQ(listOf(false),
              (std::vector<std::string>{"EDITIEREN - A", "EDITIEREN - A", "EINGEBEN - A"}));
    // Trace of the year: one undo 2 to 1, one redo 1 to 2, two undos 2 to 0, two redos 0 to 2.
    // There is one film throughout, as an edit replaces its record in the collection.
    takeBack(1);
    EXPECT_EQ(years(), (std::vector<std::int16_t>{1}));
    takeBack(1, true);
    EXPECT_EQ(years(), (std::vector<std::int16_t>{2}));
    takeBack(2);
    EXPECT_EQ(years(), (std::vector<std::int16_t>{0}));
    takeBack(2, true);
    EXPECT_EQ(years(), (std::vector<std::int16_t>{2}));
}

TEST_F(UndoRedo, ANewChangeEmptiesTheRedoList) {
    start();
    enterFilm("A");
    // Puts "A" into the redo list, so that there is something for the next entry to clear.
    takeBack(1);
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdRedo));
    enterFilm("B");
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdRedo));
    frame->key(KeyEvent::virtualKey(VirtualKey::backspace, alt | shift));  // disabled: no dialog
}

TEST_F(UndoRedo, TheListHoldsTheNewest200Changes) {
    start();
    char title[16];
    // Five more than the list holds: films 001 to 005 drop out, which leaves 205 down to 006.
    for (int i = 1; i <= 205; ++i) {
        std::snprintf(title, sizeof title, "Film %03d", i);
        enterFilm(title);
    }
    auto lines = listOf(false);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.front(), "EINGEBEN - Film 205");
    EXPECT_EQ(lines.back(), "EINGEBEN - Film 006");
}

TEST_F(UndoRedo, AFilmWithoutTitleShowsTheKindWordOnly) {
    start();
    enterFilm("");
    // The separator " - " is left out together with the empty title.
    EXPECT_EQ(listOf(false), (std::vector<std::string>{"EINGEBEN"}));
}

TEST_F(UndoRedo, NewAndOpenEmptyBothHistories) {
    start();
    enterFilm("A");
    takeBack(1);
    enterFilm("B");
    takeBack(1);
    // The collection counts as modified, so New asks first; No goes on without saving.
    user.on(ids::kSaveChangesDialog, [](DialogProbe& d) { d.press(ids::kNo); });
    frame->chooseMenu(ids::kCmdNew);
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdRedo));
    EXPECT_TRUE(main->document().history().undoStack().isEmpty());
    EXPECT_TRUE(main->document().history().redoStack().isEmpty());
}

TEST_F(UndoRedo, HelpButtonShowsTheListsOwnPanel) {
    start();
    enterFilm("A");
    user.on(ids::kUndoDialog, [](DialogProbe& d) {
        // Help leaves the dialog open, so it still needs a Cancel. The comparison below also
        // requires that there was exactly one request.
        d.press(ids::kHelp);
        d.press(ids::kCancel);
    });
    frame->chooseMenu(ids::kCmdUndo);
    using window::HelpRequest;
    EXPECT_EQ(user.helpRequests(), (std::vector<HelpRequest>{{HelpRequest::Kind::panel, 6041}}));
}

}  // namespace
}  // namespace spulora::test
