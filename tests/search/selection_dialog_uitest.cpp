/*
 * Plays a user's input into the preselection dialog and checks what it hands back. A test first
 * registers a handler under a dialog id, then calls runSelectionDialog; the handler runs while
 * that dialog is open and has to close it with Ok, Enter or Cancel. The call then returns the
 * entered request, or an empty result after Cancel. Checks inside the handler see the live
 * controls, those after the call see the outcome.
 */
#include "search/selection_dialog.hpp"

#include <gtest/gtest.h>

#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using namespace spulora::literals;
using window::DialogProbe;
using window::KeyEvent;
using window::ScriptedUser;
using window::VirtualKey;

constexpr int kField = ids::kPreselectionField;
constexpr int kCriterion = ids::kPreselectionCriterion;
constexpr int kCase = ids::kPreselectionMatchCase;

// Finds the list position by exact comparison, as choose takes an index and not a name. An unknown
// name marks the test as failed but lets it run on with index 0; a fatal ASSERT cannot be used in
// a function that returns a value.
int line(std::string_view fieldName) {
    const auto& names = selectionFieldNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == fieldName) return static_cast<int>(i);
    ADD_FAILURE() << "no field " << fieldName;
    return 0;
}

TEST(SelectionDialog, ShowsTheInitialValuesAndGivesBackTheEntries) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filme l\x94schen");
        // The order matters as much as the names, since line turns a name into the position in
        // this list.
        EXPECT_EQ(d.items(kField),
                  (std::vector<std::string>{"Cassettennummer", "Reihenfolge", "Filmtitel",
                                            "Produzent", "Regie", "Schauspieler", "Mitarbeiter",
                                            "Tonart", "Bildformat", "SpLp", "Land", "Jahr",
                                            "Laufzeit", "Kategorie"}));
        EXPECT_EQ(d.text(kField), "Regie");
        EXPECT_EQ(d.text(kCriterion), "Lang");
        EXPECT_TRUE(d.isChecked(kCase));
        EXPECT_EQ(d.textLimit(kCriterion), 40);
        d.choose(kField, line("Schauspieler"));
        // The spaces around the name are dropped in the returned request, which holds just the
        // seven bytes of the name.
        d.type(kCriterion, "  M\x81ller  ");  // Müller
        // The box starts out checked, so one click clears it and the request comes back with
        // false.
        d.click(kCase);
        d.press(ids::kOk);
    });
    auto result = runSelectionDialog("Filme l\x94schen", {"Regie", "Lang", true});
    // Has to stop the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (SelectionRequest{"Schauspieler", "M\x81ller", false}));
    user.expectAllShown();
}

// Two dialogs are nested here: pressing Ok with a bad number opens the error message, whose
// handler closes it, and then the first handler goes on with the selection dialog still open.
TEST(SelectionDialog, ANumberCriterionThatFitsNoFormIsNamedAndTheDialogStays) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        d.choose(kField, line("Jahr"));
        d.type(kCriterion, "neunzehn");
        d.press(ids::kOk);
        EXPECT_FALSE(d.isDismissed());
        // The focus is back on the criterion, ready for a correction.
        EXPECT_EQ(d.focused(), kCriterion);
        // Typing replaces the old entry: nothing of "neunzehn" is in the returned criterion. The
        // spaces inside the range are kept as typed.
        d.type(kCriterion, "1980 - 1989");
        d.press(ids::kOk);
    });
    user.on(ids::kInvalidNumberDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1),
                  "Fehler: Die Angabe im Feld \"Jahr\" ist ung\x81ltig.");
        d.press(ids::kOk);
    });
    auto result = runSelectionDialog("Filme anzeigen", {"Filmtitel", "", false});
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (SelectionRequest{"Jahr", "1980 - 1989", false}));
    user.expectAllShown();
}

// The typed criterion would be enough for Ok, so the empty result comes from Cancel alone.
TEST(SelectionDialog, CancelGivesNothing) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        d.type(kCriterion, "Alien");
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(runSelectionDialog("Filme anzeigen", {"Filmtitel", "", false}));
    user.expectAllShown();
}

// "~Ok" needs a criterion other than spaces; the case check box is off for number fields.
TEST(SelectionDialog, OkAndCaseCheckBoxFollowEveryChange) {
    // The parts of a step run in this order: choose, type, backspaces. A nullptr or 0 skips its
    // part, and the two flags are the states expected afterwards.
    struct Step {
        const char* field;      // chosen, or nullptr
        const char* criterion;  // typed, or nullptr
        int backspaces;         // then pressed in the criterion
        bool ok;
        bool caseBox;
    };
    // In the first row " a " enables Ok; one backspace leaves " a", still enough, and the next
    // leaves a single space, which disables it again. In the second row the criterion "x" is no
    // number, yet Ok stays enabled for number fields, as the form is checked only when Ok is
    // pressed.
    struct Case {
        const char* what;
        SelectionRequest initial;
        bool okAtOpen;
        bool caseAtOpen;
        std::vector<Step> steps;
    } cases[] = {
        {"empty criterion at start, then typed",
         {"Filmtitel", "", false},
         false,
         true,
         {{nullptr, "   ", 0, false, true},
          {nullptr, " a ", 0, true, true},
          {nullptr, nullptr, 1, true, true},
          {nullptr, nullptr, 1, false, true}}},
        {"number fields disable the case check box, text fields enable it again",
         {"Filmtitel", "x", false},
         true,
         true,
         {{"Jahr", nullptr, 0, true, false},
          {"Filmtitel", nullptr, 0, true, true},
          {"Cassettennummer", nullptr, 0, true, false},
          {"Reihenfolge", nullptr, 0, true, false},
          {"Laufzeit", nullptr, 0, true, false},
          {"SpLp", nullptr, 0, true, true},
          {"Jahr", nullptr, 0, true, false},
          {"Kategorie", nullptr, 0, true, true}}},
        {"a number field given in other case counts at opening",
         {"jahr", "1990-", false},
         true,
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.on(ids::kPreselectionDialog, [&](DialogProbe& d) {
            // The opening state is checked before the first step, since it comes from the initial
            // request and not from a change.
            EXPECT_EQ(d.isEnabled(ids::kOk), c.okAtOpen);
            EXPECT_EQ(d.isEnabled(kCase), c.caseAtOpen);
            for (const auto& s : c.steps) {
                if (s.field) d.choose(kField, line(s.field));
                if (s.criterion) d.type(kCriterion, s.criterion);
                for (int i = 0; i < s.backspaces; ++i)
                    d.key(kCriterion, KeyEvent::virtualKey(VirtualKey::backspace));
                // Names the failing step by its field or, if none was chosen, by the criterion as
                // it stands after the backspaces.
                std::string step = s.field ? s.field : "'" + d.text(kCriterion) + "'";
                EXPECT_EQ(d.isEnabled(ids::kOk), s.ok) << step;
                EXPECT_EQ(d.isEnabled(kCase), s.caseBox) << step;
            }
            // Cancel closes the dialog in whatever state the last step left Ok.
            d.press(ids::kCancel);
        });
        runSelectionDialog("Filme anzeigen", c.initial);
        user.expectAllShown();
    }
}

// Enter in the criterion acts as Ok, but only while Ok is enabled. With two spaces it leaves the
// dialog open; with "Ring" it closes it, so the handler never presses Ok itself.
TEST(SelectionDialog, EnterDoesNothingWhileOkIsDisabled) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        d.type(kCriterion, "  ");
        d.key(kCriterion, KeyEvent::virtualKey(VirtualKey::enter));
        EXPECT_FALSE(d.isDismissed());
        d.type(kCriterion, "Ring");
        d.key(kCriterion, KeyEvent::virtualKey(VirtualKey::enter));
    });
    auto result = runSelectionDialog("Filme anzeigen", {"Filmtitel", "", false});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->criterion, "Ring");
    user.expectAllShown();
}

TEST(SelectionDialog, HelpShowsItsPanel) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        // Help leaves the dialog open, which is why Cancel is still needed to end it.
        d.press(ids::kHelp);
        d.press(ids::kCancel);
    });
    runSelectionDialog("Filme anzeigen", {"Filmtitel", "", false});
    EXPECT_EQ(user.helpRequests(),
              (std::vector<window::HelpRequest>{{window::HelpRequest::Kind::panel, 6307}}));
}

}  // namespace
}  // namespace spulora
