/*
 * Runs the search and the stored queries from the main window on a copy of the sample collection.
 * Dialog answers are queued first, then a key or menu command opens the dialogs in turn. The query
 * test is one long sequence in which each stage depends on the slots filled or emptied before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "resources/ids.hpp"

namespace spulora::test {
namespace {

using window::alt;
using window::DialogProbe;
using window::KeyEvent;
using window::VirtualKey;

using SearchCommands = MainWindowTest;

// The title is typed in lower case and only in part, so the single hit shows that the search
// ignores case and matches inside a title. Searching must not mark the file as changed.
TEST_F(SearchCommands, AltSSearchesTheOpenDatabase) {
    start({copyFixture(sampleCollection(), "SAMMLUNG.VDB")});
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        d.type(ids::kFilmTitle, "odyssee");
        d.press(ids::kSearchButton);
    });
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kFilmList), std::vector<std::string>{"2001: Odyssee im Weltraum"});
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('s', alt));
    EXPECT_EQ(main->modifiedFlag(), 0);
}

TEST_F(SearchCommands, QueryCommandsFollowTheSlotsAndTheFilms) {
    start({copyFixture(sampleCollection(), "SAMMLUNG.VDB")});
    // The three expectations are separate because they depend on different things: creating needs
    // a free slot, editing and deleting need a filled one, and running needs a filled slot as well
    // as films. `run` must hold four values, one per slot.
    auto expectEnabled = [&](bool create, bool change, std::vector<bool> run) {
        EXPECT_EQ(frame->isMenuEnabled(ids::kCmdQueryNew), create);
        EXPECT_EQ(frame->isMenuEnabled(ids::kCmdQueryEdit), change);
        EXPECT_EQ(frame->isMenuEnabled(ids::kCmdQueryDelete), change);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(frame->isMenuEnabled(ids::kCmdQuery1 + i), run[i]) << i;
            EXPECT_EQ(frame->isToolButtonEnabled(ids::kCmdQuery1 + i), run[i]) << i;
        }
    };
    expectEnabled(true, false, {false, false, false, false});

    // Four new queries fill the slots in order.
    for (int i = 0; i < 4; ++i) {
        user.on(ids::kQuerySlotDialog, [=](DialogProbe& d) {
            // The dialog must already propose the first free slot, so OK alone fills them in
            // order.
            EXPECT_TRUE(d.isChecked(ids::kQuerySlot1 + i));
            d.press(ids::kOk);
        });
        user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
            d.type(ids::kFilmYear, "1960-");
            d.press(ids::kOk);
        });
        frame->chooseMenu(ids::kCmdQueryNew);
        // An early check with one slot filled: creating is still possible, and only the first
        // query can be run.
        if (i == 0) expectEnabled(true, true, {true, false, false, false});
    }
    expectEnabled(false, true, {true, true, true, true});

    // F8 runs the fourth; its result cannot go back to a form.
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        EXPECT_FALSE(d.items(ids::kFilmList).empty());
        EXPECT_FALSE(d.isEnabled(ids::kBack));
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::virtualKey(VirtualKey::f8));

    // An empty database runs none of them.
    frame->chooseMenu(ids::kCmdNew);
    // The slots survive the change to a new file, so editing stays enabled and creating stays
    // disabled; only running is lost.
    expectEnabled(false, true, {false, false, false, false});
    frame->key(KeyEvent::virtualKey(VirtualKey::f5));  // does nothing

    for (int i = 0; i < 4; ++i) {
        // OK accepts the slot that the dialog proposes. Four rounds empty all slots, so each time
        // a filled one must be proposed.
        user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        frame->chooseMenu(ids::kCmdQueryDelete);
    }
    expectEnabled(true, false, {false, false, false, false});
}

}  // namespace
}  // namespace spulora::test
