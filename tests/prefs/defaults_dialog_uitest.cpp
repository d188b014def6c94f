/*
 * Drives the dialog that edits the default lists for sound, picture format, country and category,
 * one notebook page each. A test first scripts answers with ScriptedUser::on(), then calls
 * editDefaultsLists(), during which the answers run. The dialog for a single entry opens from
 * within the list dialog, so its answers are registered too and are used in the order they were
 * given. After the call the tests check the returned bool, the lists and that all scripted dialogs
 * were shown.
 */
#include "prefs/defaults_dialog.hpp"

#include <gtest/gtest.h>

#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;

constexpr int kNotebook = ids::kPrefsNotebook;
// The pages use the same control ids, so a list or button is reached through d.page(kNotebook, n)
// and not through the dialog itself.
constexpr int kList = ids::kPrefsList;

// Dialog 36 answered with `text` and "~Ok".
void answerEntry(window::ScriptedUser& user, std::string text) {
    // Captures `text` by value, because the handler runs long after answerEntry() has returned and
    // its parameter is gone.
    user.on(ids::kDefaultEntryDialog, [text](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Vorgaben - Eingabe");
        d.type(ids::kDefaultEntryField, text);
        d.press(ids::kOk);
    });
}

TEST(DefaultsDialog, EachCommandOpensItsPageFirst) {
    struct Case {
        int command;
        int page;
        const char* status;
    } cases[] = {
        {ids::kCmdDefaultsSound, 0, "Tonartvorgaben bearbeiten"},
        {ids::kCmdDefaultsPicture, 1, "Bildformatvorgaben bearbeiten"},
        {ids::kCmdDefaultsCountry, 2, "Landvorgaben bearbeiten"},
        {ids::kCmdDefaultsCategory, 3, "Kategorievorgaben bearbeiten"},
    };
    // The country list is left empty on purpose: page 2 must then show no lines at all.
    DefaultsLists lists;
    lists.soundTypes.entries = {"Stereo"};
    lists.pictureFormats.entries = {"4:3", "16:9"};
    lists.categories.entries = {"Western", "Krimi"};
    for (const Case& c : cases) {
        window::ScriptedUser user;
        user.on(ids::kDefaultsDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), "Vorgaben bearbeiten");
            EXPECT_EQ(d.currentPage(kNotebook), c.page);
            EXPECT_EQ(d.statusText(kNotebook), c.status);
            EXPECT_EQ(d.page(kNotebook, 0).items(kList), lists.soundTypes.entries);
            EXPECT_EQ(d.page(kNotebook, 1).items(kList), lists.pictureFormats.entries);
            EXPECT_TRUE(d.page(kNotebook, 2).items(kList).empty());
            EXPECT_EQ(d.page(kNotebook, 3).items(kList), lists.categories.entries);
            d.press(ids::kEnd);
        });
        // Each case edits its own copy, so `lists` stays the reference. Ending without a change
        // returns true and leaves the copy equal to it.
        DefaultsLists edited = lists;
        EXPECT_TRUE(editDefaultsLists(edited, defaultsFirstPage(c.command), nullptr));
        EXPECT_EQ(edited, lists);
        // The checks above sit in a handler and run only if the dialog opens, so this has to be
        // confirmed.
        user.expectAllShown();
    }
}

TEST(DefaultsDialog, NewEntriesGoToTheTopEvenWhenTheyRepeatOne) {
    window::ScriptedUser user;
    answerEntry(user, "Mono");
    answerEntry(user, "Stereo");
    answerEntry(user, "Mono");
    user.on(ids::kDefaultsDialog, [](DialogProbe& d) {
        DialogProbe page = d.page(kNotebook, 0);
        for (int i = 0; i < 3; ++i) page.press(ids::kEnterButton);
        EXPECT_EQ(page.items(kList), (std::vector<std::string>{"Mono", "Stereo", "Mono"}));
        EXPECT_EQ(page.selected(kList), 0);
        d.press(ids::kEnd);
    });
    DefaultsLists lists;
    ASSERT_TRUE(editDefaultsLists(lists, 1, nullptr));
    EXPECT_EQ(lists.soundTypes.entries, (std::vector<std::string>{"Mono", "Stereo", "Mono"}));
    user.expectAllShown();
}

TEST(DefaultsDialog, EditKeepsThePlaceAndDeleteSelectsTheLineAbove) {
    window::ScriptedUser user;
    // One answer for one opening. It expects "GB", so it belongs to the double click and not to
    // the Edit press made while nothing is selected.
    user.on(ids::kDefaultEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kDefaultEntryField), "GB");
        d.type(ids::kDefaultEntryField, "USA");
        d.press(ids::kOk);
    });
    user.on(ids::kDefaultsDialog, [](DialogProbe& d) {
        DialogProbe page = d.page(kNotebook, 2);
        page.press(ids::kEditButton);  // nothing selected: nothing happens
        page.press(ids::kDeleteButton);
        page.doubleClick(kList, 1);
        EXPECT_EQ(page.items(kList), (std::vector<std::string>{"D", "USA", "F"}));
        EXPECT_EQ(page.selected(kList), 1);
        page.select(kList, 2);
        page.press(ids::kDeleteButton);
        EXPECT_EQ(page.selected(kList), 1);
        page.select(kList, 0);
        page.press(ids::kDeleteButton);
        EXPECT_EQ(page.selected(kList), -1);
        EXPECT_EQ(page.items(kList), std::vector<std::string>{"USA"});
        d.press(ids::kEnd);
    });
    DefaultsLists lists;
    lists.countries.entries = {"D", "GB", "F"};
    // The first page is given here as one more than the probe's index: 3 goes with page 2.
    ASSERT_TRUE(editDefaultsLists(lists, 3, nullptr));
    EXPECT_EQ(lists.countries.entries, std::vector<std::string>{"USA"});
    user.expectAllShown();
}

TEST(DefaultsDialog, AnEmptyTextCannotBeConfirmedAndCancelKeepsTheEntry) {
    window::ScriptedUser user;
    // Answers the Edit press. The field starts with the entry's text, so Ok is enabled at first.
    user.on(ids::kDefaultEntryDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isEnabled(ids::kOk));
        d.type(ids::kDefaultEntryField, "");  // selects the text
        d.key(ids::kDefaultEntryField, window::KeyEvent::virtualKey(window::VirtualKey::backspace));
        EXPECT_FALSE(d.isEnabled(ids::kOk));
        // Enter must not get round the disabled Ok button; the dialog has to stay open.
        d.key(ids::kDefaultEntryField, window::KeyEvent::virtualKey(window::VirtualKey::enter));
        EXPECT_FALSE(d.isDismissed());
        d.type(ids::kDefaultEntryField, " x ");
        EXPECT_TRUE(d.isEnabled(ids::kOk));
        d.press(ids::kCancel);
    });
    // Answers the press for a new entry. The field starts empty, so Ok is disabled until something
    // is typed.
    user.on(ids::kDefaultEntryDialog, [](DialogProbe& d) {
        EXPECT_FALSE(d.isEnabled(ids::kOk));
        EXPECT_EQ(d.textLimit(ids::kDefaultEntryField), 32);
        d.type(ids::kDefaultEntryField, " 4:3 ");  // taken exactly as typed
        d.press(ids::kOk);
    });
    user.on(ids::kDefaultsDialog, [](DialogProbe& d) {
        DialogProbe page = d.page(kNotebook, 1);
        // Edit comes before the new entry, matching the order of the two answers above.
        page.select(kList, 0);
        page.press(ids::kEditButton);
        page.press(ids::kEnterButton);
        d.press(ids::kEnd);
    });
    DefaultsLists lists;
    lists.pictureFormats.entries = {"16:9"};
    ASSERT_TRUE(editDefaultsLists(lists, 2, nullptr));
    // The cancelled edit left "16:9" as it was, and the new entry stands above it with both blanks
    // kept.
    EXPECT_EQ(lists.pictureFormats.entries, (std::vector<std::string>{" 4:3 ", "16:9"}));
    user.expectAllShown();
}

TEST(DefaultsDialog, TheCategoryPageEditsTheCategoryListOnly) {
    DefaultsLists lists;
    lists.countries.entries = {"D"};
    window::ScriptedUser user;
    answerEntry(user, "Western");
    user.on(ids::kDefaultsDialog, [](DialogProbe& d) {
        // The category page comes from the same page resource as the rest, so the test must show
        // that it writes to its own list: the country list keeps its "D".
        EXPECT_EQ(d.page(kNotebook, 3).id(), ids::kDefaultsPage);
        d.page(kNotebook, 3).press(ids::kEnterButton);
        d.press(ids::kEnd);
    });
    ASSERT_TRUE(editDefaultsLists(lists, 4, nullptr));
    EXPECT_EQ(lists.categories.entries, std::vector<std::string>{"Western"});
    EXPECT_EQ(lists.countries.entries, std::vector<std::string>{"D"});
    user.expectAllShown();
}

TEST(DefaultsDialog, CancelRestoresAllThreeLists) {
    DefaultsLists lists;
    lists.soundTypes.entries = {"Mono"};
    lists.countries.entries = {"D", "F"};
    lists.categories.entries = {"Western"};
    // A copy taken beforehand, because the call below gets `lists` itself to edit.
    const DefaultsLists before = lists;
    window::ScriptedUser user;
    answerEntry(user, "Dolby");
    answerEntry(user, "Cinemascope");
    user.on(ids::kDefaultsDialog, [](DialogProbe& d) {
        // Each page is changed before Cancel: pages 0 and 1 gain an entry, pages 2 and 3 lose
        // their first. The picture formats must go back to empty and the categories from empty to
        // "Western".
        d.page(kNotebook, 0).press(ids::kEnterButton);
        d.turnTo(kNotebook, 1);
        d.page(kNotebook, 1).press(ids::kEnterButton);
        d.turnTo(kNotebook, 2);
        d.page(kNotebook, 2).select(kList, 0);
        d.page(kNotebook, 2).press(ids::kDeleteButton);
        d.turnTo(kNotebook, 3);
        d.page(kNotebook, 3).select(kList, 0);
        d.page(kNotebook, 3).press(ids::kDeleteButton);
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(editDefaultsLists(lists, 1, nullptr));
    EXPECT_EQ(lists, before);
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
