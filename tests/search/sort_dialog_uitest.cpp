/*
 * Checks the dialog that picks a first and a second sort key. runSortDialog takes both keys as
 * variables: it shows them as checked buttons, and overwrites them when it is left with Ok. As in
 * a real session, the handler given to ScriptedUser works on the open dialog and must close it.
 */
#include "search/sort_dialog.hpp"

#include <gtest/gtest.h>

#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::ScriptedUser;

// The button for a key has the group's base id plus the key's value: byTitle is 3, byYear is 8 and
// byRunningTime is 9, so valid offsets run from 1 to 9.
constexpr int kFirst = ids::kSortGroup1;
constexpr int kSecond = ids::kSortGroup2;

TEST(SortDialog, ShowsTheCurrentKeysAndTakesTheCheckedOnes) {
    SortKey key1 = SortKey::byTitle;
    SortKey key2 = SortKey::byRunningTime;
    ScriptedUser user;
    user.on(ids::kSortDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Sortierkriterien");
        EXPECT_EQ(d.text(kFirst + 6), "sp/lp");
        for (int n = 1; n <= 9; ++n) {
            EXPECT_EQ(d.isChecked(kFirst + n), n == 3) << n;
            EXPECT_EQ(d.isChecked(kSecond + n), n == 9) << n;
        }
        // Clicking moves the choice within its group, so the button checked at the start no longer
        // counts.
        d.click(kFirst + 8);   // Jahr
        d.click(kSecond + 3);  // Filmtitel
        d.press(ids::kOk);
    });
    EXPECT_TRUE(runSortDialog(key1, key2));
    EXPECT_EQ(key1, SortKey::byYear);
    EXPECT_EQ(key2, SortKey::byTitle);
    user.expectAllShown();
}

TEST(SortDialog, CancelKeepsTheKeys) {
    SortKey key1 = SortKey::byCountry;
    SortKey key2 = SortKey::bySpLp;
    ScriptedUser user;
    user.on(ids::kSortDialog, [](DialogProbe& d) {
        // Changes a button first, to show that the choice is thrown away and not merely left
        // untouched.
        d.click(kFirst + 1);
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(runSortDialog(key1, key2));
    EXPECT_EQ(key1, SortKey::byCountry);
    EXPECT_EQ(key2, SortKey::bySpLp);
}

// A key outside 1 to 9 (as a damaged settings file may give) checks no button; "~Ok" then
// takes "Kassetten-Nr." for the first and "Reihenfolge" for the second key.
TEST(SortDialog, AGroupWithoutACheckedButtonGivesItsDefault) {
    // The keys are plain numbers so that rows can go out of range. The groups are independent: in
    // the row 10 and 7 the first key falls back to its default, while 7 is kept as byCountry.
    struct Case {
        int key1, key2;
        SortKey expected1, expected2;
    } cases[] = {
        {0, 0, SortKey::byCassetteNumber, SortKey::byPosition},
        {10, 7, SortKey::byCassetteNumber, SortKey::byCountry},
        {8, 255, SortKey::byYear, SortKey::byPosition},
    };
    for (const auto& c : cases) {
        SortKey key1 = static_cast<SortKey>(c.key1);
        SortKey key2 = static_cast<SortKey>(c.key2);
        ScriptedUser user;
        user.on(ids::kSortDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        EXPECT_TRUE(runSortDialog(key1, key2));
        EXPECT_EQ(key1, c.expected1) << c.key1 << "/" << c.key2;
        EXPECT_EQ(key2, c.expected2) << c.key1 << "/" << c.key2;
    }
}

}  // namespace
}  // namespace spulora
