/*
 * Checks the notebook dialog that chooses the toolbar buttons: one page per button group, one list
 * per page, with the shown buttons selected. A scripted user acts on the open dialog, and
 * editToolbarSettings then reports whether the changes were taken. The page shown first comes from
 * the toolbar command that is passed through toolbarFirstPage.
 */
#include "prefs/toolbar_dialog.hpp"

#include <gtest/gtest.h>

#include "db/codepage850.hpp"
#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;

constexpr int kNotebook = ids::kPrefsNotebook;
constexpr int kList = ids::kPrefsList;

// The dialog's texts are CP850 bytes while the source is UTF-8, so expected texts with umlauts are
// converted before comparing.
std::string cp(const char* utf8) {
    return cp850::fromUtf8(utf8).value();
}

TEST(ToolbarDialog, PagesListTheButtonNamesWithTheShownOnesSelected) {
    window::ScriptedUser user;
    user.on(ids::kToolbarDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Symbolleiste bearbeiten");
        EXPECT_EQ(d.currentPage(kNotebook), 2);
        EXPECT_EQ(d.statusText(kNotebook), cp("Symbole für den Menüpunkt \"Ausgabe\""));
        DialogProbe output = d.page(kNotebook, 2);
        EXPECT_EQ(output.items(kList),
                  (std::vector<std::string>{"Information", "Bildschirm", "Drucker", "Filmliste",
                                            "Belegung", "Tabelle"}));
        EXPECT_EQ(output.selectedIndices(kList), (std::vector<int>{0, 3}));
        EXPECT_EQ(d.page(kNotebook, 0).items(kList),
                  (std::vector<std::string>{"Neu", cp("Öffnen"), "Speichern", "Drucken"}));
        EXPECT_EQ(d.page(kNotebook, 3).items(kList).back(), "Abfrage4");
        EXPECT_EQ(d.page(kNotebook, 4).items(kList), std::vector<std::string>{"Inhalt"});
        d.turnTo(kNotebook, 3);
        EXPECT_EQ(d.statusText(kNotebook), cp("Symbole für den Menüpunkt \"Datenbank\""));
        d.press(ids::kCancel);
    });
    ToolbarSettings settings;
    EXPECT_FALSE(editToolbarSettings(settings, toolbarFirstPage(ids::kCmdToolbarFile + 2), nullptr));
    user.expectAllShown();
}

// Edits on two pages must both arrive, although the first page is no longer in front when the
// dialog closes.
TEST(ToolbarDialog, TheFlagsFollowTheSelectionAndOnlyEndHandsThemBack) {
    for (int result : {ids::kEnd, ids::kCancel}) {
        window::ScriptedUser user;
        user.on(ids::kToolbarDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.currentPage(kNotebook), 1);
            DialogProbe edit = d.page(kNotebook, 1);
            for (int line : {2, 3, 4}) edit.select(kList, line, false);
            edit.select(kList, 6);
            d.turnTo(kNotebook, 4);
            d.page(kNotebook, 4).select(kList, 0, false);
            d.press(result);
        });
        ToolbarSettings settings;
        bool ended = editToolbarSettings(settings, toolbarFirstPage(ids::kCmdToolbarFile + 1),
                                         nullptr);
        // After a cancel these stay the defaults, so the edits must have left no trace.
        ToolbarSettings expected;
        if (result == ids::kEnd) {
            expected.groups[1] = {0, 0, 0, 0, 0, 0, 1};
            expected.groups[4] = {0};
        }
        EXPECT_EQ(ended, result == ids::kEnd);
        EXPECT_EQ(settings, expected);
        user.expectAllShown();
    }
}

}  // namespace
}  // namespace spulora
