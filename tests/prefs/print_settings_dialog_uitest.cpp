/*
 * Drives the dialog for the print settings, a notebook with one page for film data and three for
 * the short list, the long list and the occupancy list. Each test scripts the user's actions first
 * and then calls editPrintSettings(), which shows the dialog and runs them. Ok returns true and
 * writes the pages into the settings; Cancel and Escape return false and leave them alone. Tests
 * that save compare the result with the expected values, two of them with a complete PrintSettings
 * built from the defaults, so a stray change in another field fails too.
 */
#include "prefs/print_settings_dialog.hpp"

#include <gtest/gtest.h>

#include "db/codepage850.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;

constexpr int kNotebook = ids::kPrintSettingsNotebook;

TEST(PrintSettingsDialog, EachCommandOpensItsPageFirst) {
    struct Case {
        int command;
        int page;  // 0-based
        const char* status;
    } cases[] = {
        {ids::kCmdPrintoutFilm, 0, "Einstellungen für die Druckerausgabe der Filmdaten"},
        {ids::kCmdPrintoutFilmList, 1, "Einstellungen für die Druckerausgabe der kurzen Filmliste"},
        {ids::kCmdPrintoutOccupancy, 3, "Einstellungen für die Druckerausgabe der Belegungsliste"},
    };
    for (const Case& c : cases) {
        window::ScriptedUser user;
        user.on(ids::kPrintSettingsDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), "Ausdruck einstellen");
            EXPECT_EQ(d.currentPage(kNotebook), c.page);
            // The table holds UTF-8 as written in this source, while the dialog gives code page
            // 850, so the text is converted before comparing.
            EXPECT_EQ(d.statusText(kNotebook), cp850::fromUtf8(c.status).value());
            // None of the commands in the table starts on page 2, so its status line is checked by
            // turning there.
            d.turnTo(kNotebook, 2);
            EXPECT_EQ(d.statusText(kNotebook),
                      "Einstellungen f\x81r die Druckerausgabe der langen Filmliste");
            d.press(ids::kCancel);
        });
        PrintSettings settings;
        EXPECT_FALSE(editPrintSettings(settings, printSettingsFirstPage(c.command), nullptr));
        user.expectAllShown();
    }
}

TEST(PrintSettingsDialog, TheLongListIsAMinorTabUnderTheFilmList) {
    window::ScriptedUser user;
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        // The major tabs "~Filmdaten", "Film~liste", "~Belegungsliste" at the default size; the
        // two film lists have minor tabs, shown under "Film~liste" only.
        for (int page : {0, 1, 3}) EXPECT_TRUE(d.isTabShown(kNotebook, page)) << page;
        // Page 1 counts as a minor tab as well as page 2, yet it is shown from the start because
        // it also stands for its major tab.
        for (int page : {0, 1, 2, 3})
            EXPECT_EQ(d.hasMinorTab(kNotebook, page), page == 1 || page == 2) << page;
        EXPECT_FALSE(d.isTabShown(kNotebook, 2));
        // Turning to the short list brings up the tab of the long list; turning to page 3 below
        // takes it away again.
        d.turnTo(kNotebook, 1);
        EXPECT_TRUE(d.isTabShown(kNotebook, 2));
        EXPECT_EQ(d.dialog().notebook(kNotebook).minorTabText(1), "Kurze Filmliste");
        EXPECT_EQ(d.dialog().notebook(kNotebook).minorTabText(2), "Lange Filmliste");
        d.turnTo(kNotebook, 2);
        EXPECT_EQ(d.currentPage(kNotebook), 2);
        d.turnTo(kNotebook, 3);
        EXPECT_FALSE(d.isTabShown(kNotebook, 2));
        d.press(ids::kCancel);
    });
    PrintSettings settings;
    EXPECT_FALSE(editPrintSettings(settings, 1, nullptr));
    user.expectAllShown();
}

TEST(PrintSettingsDialog, PagesShowTheSettings) {
    PrintSettings settings;
    // Each page gets values that differ from its neighbours' and from the defaults, so a page
    // filled from the wrong settings would be noticed.
    settings.setPrints(FilmDataField::Director, false);
    settings.shortListTitle = "Meine Filme";
    settings.shortListCassette = 1;
    settings.longListSubtitle = "alle Daten";
    settings.longListPageNumbers = 1;
    settings.occupancyRunningTime = 0;
    window::ScriptedUser user;
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        DialogProbe films = d.page(kNotebook, 0);
        // The boxes for the film data have the ids 101 to 112, and 104 is the director's, the one
        // switched off above.
        for (int id = 101; id <= 112; ++id) EXPECT_EQ(films.isChecked(id), id != 104) << id;
        // The three list pages use the same control ids, so the page picked here decides which
        // list's settings are read. Pages can be read without turning to them.
        DialogProbe shortList = d.page(kNotebook, 1);
        EXPECT_EQ(shortList.text(ids::kPrintListTitle), "Meine Filme");
        EXPECT_EQ(shortList.text(ids::kPrintListSubtitle), "");
        EXPECT_TRUE(shortList.isChecked(ids::kPrintListCassette));
        EXPECT_TRUE(shortList.isChecked(ids::kPrintListRunningTime));
        EXPECT_FALSE(shortList.isChecked(ids::kPrintListPageNumbers));
        DialogProbe longList = d.page(kNotebook, 2);
        // Not set above, so this is the default title, as are the unset boxes of the other pages.
        EXPECT_EQ(longList.text(ids::kPrintListTitle), "Filmliste");
        EXPECT_EQ(longList.text(ids::kPrintListSubtitle), "alle Daten");
        EXPECT_TRUE(longList.isChecked(ids::kPrintListPageNumbers));
        DialogProbe occupancy = d.page(kNotebook, 3);
        EXPECT_EQ(occupancy.text(ids::kPrintListTitle), "Belegungsliste");
        EXPECT_FALSE(occupancy.isChecked(ids::kPrintListRunningTime));
        d.press(ids::kCancel);
    });
    // The result is not looked at, since everything this test checks happens inside the handler.
    editPrintSettings(settings, 1, nullptr);
    user.expectAllShown();
}

TEST(PrintSettingsDialog, ChangingOnlyTheOccupancyPageLeavesTheOthersAsTheyWere) {
    PrintSettings settings;
    // A title other than the default on a page that is not touched: it must come through Ok
    // unchanged.
    settings.shortListTitle = "Kurz";
    window::ScriptedUser user;
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        DialogProbe occupancy = d.page(kNotebook, 3);
        occupancy.type(ids::kPrintListTitle, "  Was steht wo  ");
        occupancy.type(ids::kPrintListSubtitle, "Stand M\x84rz");
        // A click toggles a box. Cassette and page numbers are off by default, so one click each
        // stores 1.
        occupancy.click(ids::kPrintListCassette);
        occupancy.click(ids::kPrintListPageNumbers);
        d.press(ids::kOk);
    });
    ASSERT_TRUE(editPrintSettings(settings, 4, nullptr));
    // Starts from the defaults and names just the fields that may differ; the comparison then
    // covers the rest, such as the occupancy list's running time.
    PrintSettings expected;
    expected.shortListTitle = "Kurz";
    expected.occupancyTitle = "  Was steht wo  ";  // as typed
    expected.occupancySubtitle = "Stand M\x84rz";
    expected.occupancyCassette = 1;
    expected.occupancyPageNumbers = 1;
    EXPECT_EQ(settings, expected);
    user.expectAllShown();
}

TEST(PrintSettingsDialog, ClearingEveryFilmDataBoxSwitchesEveryFieldOff) {
    PrintSettings settings;
    window::ScriptedUser user;
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        DialogProbe films = d.page(kNotebook, 0);
        // One click is enough for each box, as all film data fields are on by default.
        for (int id = 101; id <= 112; ++id) films.click(id);
        d.press(ids::kOk);
    });
    ASSERT_TRUE(editPrintSettings(settings, 1, nullptr));
    // Goes over the stored fields instead of the boxes, so a field that no box controls would be
    // found still on.
    for (int i = 0; i < kFilmDataFieldCount; ++i) EXPECT_EQ(settings.filmDataFields[i], 0) << i;
    user.expectAllShown();
}

TEST(PrintSettingsDialog, TitlesTakeFortyCharacters) {
    PrintSettings settings;
    window::ScriptedUser user;
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        // Page 0 is left out because it has no title fields.
        for (int page : {1, 2, 3}) {
            d.turnTo(kNotebook, page);
            DialogProbe list = d.page(kNotebook, page);
            for (int id : {ids::kPrintListTitle, ids::kPrintListSubtitle}) {
                EXPECT_EQ(list.textLimit(id), 40);
                // One character more than the limit: the field must keep the first 40 of the 41
                // and drop the last.
                list.type(id, std::string(41, 'x'));
                EXPECT_EQ(list.text(id), std::string(40, 'x'));
            }
        }
        d.press(ids::kOk);
    });
    ASSERT_TRUE(editPrintSettings(settings, 2, nullptr));
    // One text from each list page is enough here to show that the full 40 characters are stored.
    EXPECT_EQ(settings.shortListTitle, std::string(40, 'x'));
    EXPECT_EQ(settings.longListSubtitle, std::string(40, 'x'));
    EXPECT_EQ(settings.occupancyTitle, std::string(40, 'x'));
    user.expectAllShown();
}

// Only the occupancy list prints the cassettes' used and free minutes; on by default.
TEST(PrintSettingsDialog, TheOccupancyPageSwitchesTheCassettesFigures) {
    // Both directions are needed. Starting from on, a click must store 0, which differs from the
    // default; starting from off, it must store 1, which equals it.
    for (bool on : {true, false}) {
        PrintSettings settings;
        settings.occupancySpace = on ? 1 : 0;
        window::ScriptedUser user;
        user.on(ids::kPrintSettingsDialog, [&](DialogProbe& d) {
            // The short list's page must not even contain this box, so the control is looked for
            // and not merely read as unchecked.
            EXPECT_FALSE(d.page(kNotebook, 1).dialog().hasControl(ids::kPrintListSpace));
            DialogProbe occupancy = d.page(kNotebook, 3);
            EXPECT_EQ(occupancy.isChecked(ids::kPrintListSpace), on);
            // Toggles the box just checked, so the stored value must be the opposite of `on`.
            occupancy.click(ids::kPrintListSpace);
            d.press(ids::kOk);
        });
        ASSERT_TRUE(editPrintSettings(settings, 4, nullptr));
        PrintSettings expected;
        expected.occupancySpace = on ? 0 : 1;
        EXPECT_EQ(settings, expected);
        user.expectAllShown();
    }
}

TEST(PrintSettingsDialog, CancelAfterEditingSeveralPagesChangesNothing) {
    PrintSettings settings;
    // Not the default title, so a cancel that reset the settings to their defaults would be
    // caught.
    settings.longListTitle = "Alles";
    const PrintSettings before = settings;
    // Runs once with the Cancel button and once with Escape. Both rounds use the same settings, so
    // the first must leave them untouched for the second to start from `before`.
    for (bool escape : {false, true}) {
        window::ScriptedUser user;
        user.on(ids::kPrintSettingsDialog, [&](DialogProbe& d) {
            // Each of the four pages is edited, so a page that wrote its values at once or on
            // being turned away from would show up in the comparison.
            d.page(kNotebook, 0).click(105);
            d.turnTo(kNotebook, 1);
            d.page(kNotebook, 1).type(ids::kPrintListTitle, "Neu");
            d.turnTo(kNotebook, 2);
            d.page(kNotebook, 2).click(ids::kPrintListPageNumbers);
            d.turnTo(kNotebook, 3);
            d.page(kNotebook, 3).click(ids::kPrintListRunningTime);
            if (escape) {
                // Sent to the dialog as a whole and not to one control, as the call names no
                // control id.
                d.key(window::KeyEvent::virtualKey(window::VirtualKey::escape));
            } else {
                d.press(ids::kCancel);
            }
        });
        EXPECT_FALSE(editPrintSettings(settings, 1, nullptr));
        EXPECT_EQ(settings, before);
        user.expectAllShown();
    }
}

}  // namespace
}  // namespace spulora
