/*
 * Drives the commands that create, change, delete and run stored queries through scripted dialogs.
 * Each test first queues its scripts in the order in which the dialogs will open, then calls the
 * command, which works through them. Assertions inside the scripts check what a dialog shows, and
 * those after the call check the slots, the written text or the help requests. The fixture holds
 * the slots, the default lists and the scripted user that a test's commands share.
 */
#include "search/query_commands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using namespace spulora::literals;
using window::DialogProbe;
using window::ScriptedUser;

using Lines = std::vector<std::string>;

// Slots hold shared pointers, so the query is made as one and can be put straight into a slot.
std::shared_ptr<QueryDefinition> yearQuery(const char* year) {
    auto q = std::make_shared<QueryDefinition>();
    q->yearText = year;
    return q;
}

class Queries : public ::testing::Test {
protected:
    // A scripted dialog that never opened fails the test here, so a command that ends too early is
    // noticed even if no assertion follows it.
    void TearDown() override { user.expectAllShown(); }

    QuerySlots slots;
    DefaultsLists defaults;
    ScriptedUser user;
};

// Creating needs a free slot, while editing and removing need a filled one. With slots 1 and 3
// filled, creating offers 0 and 2, the others 1 and 3, and the first slot offered is checked in
// advance.
TEST_F(Queries, SlotChoiceOffersTheSlotsThatFitThePurpose) {
    slots[1] = yearQuery("1990");
    slots[3] = yearQuery("1991");
    struct Case {
        QuerySlotPurpose purpose;
        std::string title;
        std::vector<bool> enabled;
        int checked;
    } cases[] = {
        {QuerySlotPurpose::create, "Abfrage neu", {true, false, true, false}, 0},
        {QuerySlotPurpose::edit, "Abfrage bearbeiten", {false, true, false, true}, 1},
        {QuerySlotPurpose::remove, "Abfrage löschen"_cp, {false, true, false, true}, 1},
    };
    for (const Case& c : cases) {
        user.on(ids::kQuerySlotDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), c.title);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(d.isEnabled(ids::kQuerySlot1 + i), c.enabled[i]) << i;
                EXPECT_EQ(d.isChecked(ids::kQuerySlot1 + i), i == c.checked) << i;
            }
            // Two further on is the other enabled slot in each case: 0 leads to 2, and 1 leads to
            // 3.
            d.click(ids::kQuerySlot1 + c.checked + 2);
            d.press(ids::kOk);
        });
        // The result counts slots from one: a click on index 2 returns 3, which is `checked` 0
        // plus 3. That leaves 0 free to mean cancelled, as tested below.
        EXPECT_EQ(chooseQuerySlot(slots, c.purpose, nullptr), c.checked + 3);
    }
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
    EXPECT_EQ(chooseQuerySlot(slots, QuerySlotPurpose::edit, nullptr), 0);
}

TEST_F(Queries, ANewQueryOfOnlyAYearHasItsExactTextForm) {
    // Pressing OK without a click takes the slot checked in advance, here the first one, which is
    // why the text below starts with "*AB1*".
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Abfrage Eingabe");
        // The blanks around the entry are dropped before it is stored, so the written line is
        // "1990-".
        d.type(ids::kFilmYear, " 1990- ");
        d.press(ids::kOk);
    });
    newQuery(slots, defaults, nullptr);
    std::string out;
    writeQuerySlots(out, slots);
    EXPECT_EQ(out, "*AB1*\r\n*SJA*\r\n1990-\r\n*SEND*\r\n*END*\r\n");
}

// Category criteria are kept in the query's film part, as a database file keeps a film's
// categories.
TEST_F(Queries, AQueryOfCategoriesKeepsThemInItsFilmPart) {
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
        // The whole category editor runs inside this press. OK therefore confirms a form that
        // already has the category.
        d.press(ids::kCategoriesButton);
        d.press(ids::kOk);
    });
    user.on(ids::kCategoryListDialog, [](DialogProbe& d) {
        d.press(ids::kEnterButton);
        d.press(ids::kEnd);
    });
    user.on(ids::kCategoryEntryDialog, [](DialogProbe& d) {
        d.type(ids::kListEntryField, "Western");
        d.press(ids::kOk);
    });
    newQuery(slots, defaults, nullptr);
    std::string out;
    writeQuerySlots(out, slots);
    // The category follows "*SEND*", where the film part begins, and there is no "*SJA*" because
    // the year was left empty.
    EXPECT_EQ(out, "*AB1*\r\n*SEND*\r\n*KA*\r\n Western\r\n*END*\r\n");
}

TEST_F(Queries, TheQueryFormSharesTheSearchFormsHelpPanel) {
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
        // Asking for help leaves the form open, so it still has to be cancelled afterwards.
        d.press(ids::kHelp);
        d.press(ids::kCancel);
    });
    newQuery(slots, defaults, nullptr);
    EXPECT_EQ(user.helpRequests(),
              (std::vector<window::HelpRequest>{{window::HelpRequest::Kind::panel, 6023}}));
}

TEST_F(Queries, CancelledOrEmptiedEditsChangeNothing) {
    // A new query left empty, or cancelled, fills no slot.
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
        d.type(ids::kFilmTitle, "Ring");
        d.press(ids::kCancel);
    });
    newQuery(slots, defaults, nullptr);
    newQuery(slots, defaults, nullptr);
    // A free slot is a null pointer, so equality with fresh slots means that neither run stored
    // anything.
    EXPECT_EQ(slots, QuerySlots{});

    // Editing a query down to nothing keeps it as it was.
    auto stored = yearQuery("1990-");
    stored->name = "Neunziger";
    slots[2] = stored;
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) {
        // Slot 2 is the only filled one and so the one checked in advance.
        EXPECT_TRUE(d.isChecked(ids::kQuerySlot1 + 2));
        d.press(ids::kOk);
    });
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmYear), "1990-");
        d.type(ids::kFilmYear, "   ");
        d.press(ids::kOk);
    });
    changeQuery(slots, defaults, nullptr);
    // This compares pointers, so the slot still holds the same object. The next line makes sure
    // that the object itself was not edited in place.
    EXPECT_EQ(slots[2], stored);
    EXPECT_EQ(stored->yearText, "1990-");

    // A confirmed edit replaces it with the edited copy, which keeps the name.
    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
        d.type(ids::kFilmTitle, "Ring");
        d.press(ids::kOk);
    });
    changeQuery(slots, defaults, nullptr);
    // A new pointer shows that the edit worked on a copy. Whoever still holds the old query keeps
    // it unchanged, which the empty title of `stored` confirms below.
    ASSERT_NE(slots[2], stored);
    EXPECT_EQ(slots[2]->yearText, "1990-");
    EXPECT_EQ(slots[2]->title(), "Ring");
    EXPECT_EQ(slots[2]->name, "Neunziger");
    EXPECT_EQ(stored->title(), "");

    user.on(ids::kQuerySlotDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    deleteQuery(slots, nullptr);
    EXPECT_EQ(slots, QuerySlots{});
}

TEST_F(Queries, ARunShowsTheResultWithoutBackOrMessage43) {
    FilmCollection films;
    for (std::int16_t year : {1985, 1995}) {
        FilmRecord film;
        film.setText(TextField::Title, "Film " + std::to_string(year));
        film.year = year;
        films.insertFilm(film);
    }
    QueryDefinition query;
    // At least 1990 lets 1995 through and leaves 1985 out.
    query.yearText = "1990-";
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Film 1995"}));
        // A stored query is run without a criteria form, so there is nothing to go back to.
        EXPECT_FALSE(d.isEnabled(ids::kBack));
        d.press(ids::kDetailsButton);
        d.press(ids::kEnd);
    });
    user.on(ids::kDetailsDialog, [](DialogProbe& d) {
        // The year is the query's only criterion and so the first line of the details.
        d.select(ids::kDetailsCriteria, 0);
        EXPECT_EQ(d.items(ids::kDetailsFilms), (Lines{"Film 1995"}));
        d.press(ids::kOk);
    });
    runQuery(films, false, query, nullptr);

    // Both films are older than 2000, so the message takes the place of the result dialog.
    query.yearText = "2000-";
    user.on(ids::kQueryNothingFoundDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1),
                  "Es wurde kein Film in der aktuellen Datenbank gefunden,");
        d.press(ids::kOk);
    });
    runQuery(films, false, query, nullptr);
}

}  // namespace
}  // namespace spulora
