/*
 * Drives the notebook dialog that edits a TableSettings, with a scripted user in place of a
 * person. A test registers its handlers first, because editTableSettings opens the dialog and they
 * run before it returns; afterwards the test compares the settings with the expected ones. Page 0
 * holds the column flags, page 1 the sort keys and pages 2 to 12 the eleven filters, so filters[i]
 * is on page i + 2. OK returns true and stores the changes, Cancel returns false and keeps the
 * settings as they were.
 */
#include "table/table_settings_dialog.hpp"

#include <gtest/gtest.h>

#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using namespace spulora::literals;
using window::DialogProbe;

constexpr int kNotebook = ids::kTableSettingsNotebook;
// The filter number counts from 1: filters[9] is on page 9 + 2 = 11.
constexpr int kYearPage = 11;  // filter 10

TEST(TableSettingsDialog, ThirteenPagesShowTheSettings) {
    TableSettings settings;
    settings.columnShown[2] = 0;  // position
    settings.sortKey = SortKey::byYear;
    settings.filters[0].text = "10-20";
    settings.filters[2].text = "Bond";
    settings.filters[2].caseSensitive = 1;
    settings.filters[2].include = 0;
    window::ScriptedUser user;
    user.on(ids::kTableSettingsDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Einstellungen Tabelle");
        // A failed ASSERT leaves only this lambda, which keeps the loop below from asking for tabs
        // that do not exist.
        ASSERT_EQ(d.dialog().notebook(kNotebook).pageCount(), 13);
        EXPECT_EQ(d.currentPage(kNotebook), 0);
        EXPECT_EQ(d.statusText(kNotebook), "Einstellung der Spalten \x84ndern");
        const char* tabs[] = {"~Spalten",    "S~ortieren", "~Kassetten-Nr.", "~Reihenfolge",
                              "~Filmtitel",  "~Produzent", "Re~gie",         "~Tonart",
                              "~Bildformat", "SP/~LP",     "L~and",          "~Jahr",
                              "Lauf~zeit"};
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(d.dialog().notebook(kNotebook).tabText(i), tabs[i]);
            EXPECT_TRUE(d.isTabShown(kNotebook, i)) << i;  // at the default size
        }
        EXPECT_EQ(d.dialog().notebook(kNotebook).statusText(kYearPage),
                  "Filter f\x81r das Herstellungsjahr bearbeiten");

        DialogProbe columns = d.page(kNotebook, 0);
        // Box 100 + i stands for columnShown[i], so the flag cleared above makes 102 the one
        // unchecked box.
        for (int id = 100; id <= 110; ++id) EXPECT_EQ(columns.isChecked(id), id != 102) << id;
        DialogProbe sort = d.page(kNotebook, 1);
        // The sort keys are a single choice: byYear is button 107, and the other eight must be
        // off.
        for (int id = 100; id <= 108; ++id) EXPECT_EQ(sort.isChecked(id), id == 107) << id;

        DialogProbe cassette = d.page(kNotebook, 2);
        EXPECT_EQ(cassette.text(101), "10-20");
        EXPECT_EQ(cassette.textLimit(101), 40);
        EXPECT_FALSE(cassette.isEnabled(102));  // number column: no case option
        EXPECT_TRUE(cassette.isChecked(103));
        DialogProbe title = d.page(kNotebook, 4);
        EXPECT_EQ(title.text(101), "Bond");
        EXPECT_TRUE(title.isEnabled(102));
        EXPECT_TRUE(title.isChecked(102));
        // Button 103 stands for include and 104 for exclude; filters[2] has include 0, so 104 is
        // on here, while the cassette page shows the default 103.
        EXPECT_TRUE(title.isChecked(104));
        EXPECT_FALSE(title.isChecked(103));
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(editTableSettings(settings, nullptr));
    user.expectAllShown();
}

TEST(TableSettingsDialog, ChangingOnlyTheYearPageChangesOnlyFilter10) {
    TableSettings settings;
    // Both values differ from their defaults, byTitle and "Jahr", so the final comparison fails if
    // OK resets something the user never touched.
    settings.secondSortKey = SortKey::byCassetteNumber;
    settings.filters[9].name = "Baujahr";
    window::ScriptedUser user;
    user.on(ids::kTableSettingsDialog, [](DialogProbe& d) {
        // Turning to a filter page without typing must leave that filter as it was.
        d.turnTo(kNotebook, 2);
        d.turnTo(kNotebook, kYearPage);
        EXPECT_EQ(d.statusText(kNotebook), "Filter f\x81r das Herstellungsjahr bearbeiten");
        DialogProbe year = d.page(kNotebook, kYearPage);
        year.type(101, " 1980-1990");
        year.click(104);
        d.press(ids::kOk);
    });
    // Copied before the call, as editTableSettings writes its result into settings itself.
    TableSettings expected = settings;
    ASSERT_TRUE(editTableSettings(settings, nullptr));
    expected.filters[9].text = " 1980-1990";  // as typed
    expected.filters[9].include = 0;
    EXPECT_EQ(settings, expected);
    user.expectAllShown();
}

TEST(TableSettingsDialog, ANumberFilterThatFitsNoFormIsNamedAndItsPageShown) {
    TableSettings settings;
    window::ScriptedUser user;
    user.on(ids::kTableSettingsDialog, [](DialogProbe& d) {
        d.turnTo(kNotebook, kYearPage);
        // A blank between digits makes the number invalid, while the blank after "1980 " below is
        // accepted.
        d.page(kNotebook, kYearPage).type(ids::kFilterText, "19 80");
        // Leaves the year page, so that being on it again after OK proves that the dialog turned
        // back by itself.
        d.turnTo(kNotebook, 0);
        d.press(ids::kOk);
        EXPECT_FALSE(d.isDismissed());
        EXPECT_EQ(d.currentPage(kNotebook), kYearPage);
        EXPECT_EQ(d.focused(), ids::kFilterText);
        d.page(kNotebook, kYearPage).type(ids::kFilterText, "1980 ");
        d.press(ids::kOk);
    });
    // The message comes up during the first OK above, while the other handler is still running, so
    // both must be registered before the call.
    user.on(ids::kInvalidNumberDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1),
                  "Fehler: Die Angabe im Feld \"Jahr\" ist ung\x81ltig.");
        d.press(ids::kOk);
    });
    ASSERT_TRUE(editTableSettings(settings, nullptr));
    EXPECT_EQ(settings.filters[9].text, "1980 ");
    user.expectAllShown();
}

TEST(TableSettingsDialog, OkTakesColumnsSortKeyAndFiltersOfEveryPage) {
    TableSettings settings;
    window::ScriptedUser user;
    user.on(ids::kTableSettingsDialog, [](DialogProbe& d) {
        DialogProbe columns = d.page(kNotebook, 0);
        // Each click flips a flag that is 1 by default, here those of the running number and the
        // running time.
        columns.click(100);
        columns.click(110);
        d.turnTo(kNotebook, 1);
        d.page(kNotebook, 1).click(100);
        d.turnTo(kNotebook, 5);
        // Page 5 belongs to filters[3], the producer, a text column whose case option 102 can be
        // clicked.
        DialogProbe producer = d.page(kNotebook, 5);
        producer.type(101, "m\x81ller");
        producer.click(102);
        d.press(ids::kOk);
    });
    ASSERT_TRUE(editTableSettings(settings, nullptr));
    // Starts from the defaults, as settings did, so a change to any other member fails the
    // comparison.
    TableSettings expected;
    expected.columnShown[0] = 0;
    expected.columnShown[10] = 0;
    expected.sortKey = SortKey::byCassetteNumber;
    expected.filters[3].text = "m\x81ller";
    expected.filters[3].caseSensitive = 1;
    EXPECT_EQ(settings, expected);
    user.expectAllShown();
}

TEST(TableSettingsDialog, CancelAfterChangesKeepsTheSettings) {
    TableSettings settings;
    window::ScriptedUser user;
    user.on(ids::kTableSettingsDialog, [](DialogProbe& d) {
        d.page(kNotebook, 0).click(101);
        d.turnTo(kNotebook, 12);
        // "90-" is a valid open range, so nothing but Cancel stands in the way of storing it.
        d.page(kNotebook, 12).type(101, "90-");
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(editTableSettings(settings, nullptr));
    EXPECT_EQ(settings, TableSettings{});
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
