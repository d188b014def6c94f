/*
 * Runs a FilmSelectDialog with scripted users and checks its list, its buttons and what happens to
 * the selected lines when the films change. ListDialog derives from the class to log which
 * operation a button or double click reaches, and makes some inherited methods public for the
 * tests. The fixture owns the film records, while selections hold pointers to them. Scripts are
 * queued before run(), which works through them and returns the id of the button that ended the
 * dialog.
 */
#include "search/film_select_dialog.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::ScriptedUser;

using Lines = std::vector<std::string>;

// Records what the base dispatches; an action may be given to play a member of the family.
class ListDialog : public FilmSelectDialog {
public:
    using FilmSelectDialog::FilmSelectDialog;
    using FilmSelectDialog::removeEntry;
    using FilmSelectDialog::replaceEntry;
    using FilmSelectDialog::resort;
    using FilmSelectDialog::selectedIndex;

    std::vector<std::string> calls;
    std::function<void(ListDialog&)> action;

protected:
    // The call is logged first, then the test's action runs in place of the base behaviour;
    // without one the base shows the film.
    void actOnSelected() override {
        calls.push_back("selected");
        if (action) {
            action(*this);
        } else {
            FilmSelectDialog::actOnSelected();
        }
    }
    // Does not pass the call on, so pressing the button for all films leaves just an entry in the
    // log.
    void actOnAll() override { calls.push_back("all"); }
    void chooseSort() override {
        calls.push_back("sort");
        // Goes on to the base, so a test that presses the sort button also needs a script for the
        // sort dialog.
        FilmSelectDialog::chooseSort();
    }
};

class FilmSelect : public ::testing::Test {
protected:
    struct Film {
        const char* title;  // nullptr: none
        std::int16_t year;
    };
    // The films in the order given (as a field filter hands them over).
    FilmSelection make(std::initializer_list<Film> list) {
        FilmSelection out;
        for (const auto& f : list) {
            FilmRecord& r = store.emplace_back();
            if (f.title) r.setText(TextField::Title, f.title);
            r.year = f.year;
            out.push_back(&r);
        }
        return out;
    }
    FilmSelection sample() {
        // In title order with the untitled film first. By year the order is Zorro, Alien, Blade
        // Runner, untitled, so a sort by year visibly moves lines.
        return make({{nullptr, 1990}, {"Alien", 1979}, {"Blade Runner", 1982}, {"Zorro", 1975}});
    }
    static Lines titles(const FilmSelection& films) {
        Lines out;
        for (const FilmRecord* f : films) out.emplace_back(f->title());
        return out;
    }
    // Script for dialog 52: both keys as radio positions.
    static ScriptedUser::DialogScript sortBy(int key1, int key2) {
        // Captures the keys by value, because the script runs after this function has returned. A
        // radio button's id is its group's id plus the key number, so key 8 is the group's id plus
        // 8.
        return [=](DialogProbe& d) {
            d.click(ids::kSortGroup1 + key1);
            d.click(ids::kSortGroup2 + key2);
            d.press(ids::kOk);
        };
    }

    // Selections point into this container. Appending to a deque leaves its existing elements
    // where they are; a vector could move them and leave the pointers dangling.
    std::deque<FilmRecord> store;  // stable addresses
};

TEST_F(FilmSelect, ListShowsTheTitlesInSelectionOrder) {
    ListDialog dialog(sample(), ids::kShowFilmsDialog);
    ScriptedUser user;
    user.on(ids::kShowFilmsDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filme anzeigen");
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"", "Alien", "Blade Runner", "Zorro"}));
        EXPECT_EQ(d.selected(ids::kFilmList), -1);
        d.press(ids::kEnd);
    });
    EXPECT_EQ(dialog.run(), ids::kEnd);
    EXPECT_FALSE(dialog.changed());
    EXPECT_EQ(dialog.sortKey1(), SortKey::byTitle);
    EXPECT_EQ(dialog.sortKey2(), SortKey::byTitle);
    user.expectAllShown();
}

TEST_F(FilmSelect, TheBaseShowsTheSelectedFilm) {
    ListDialog dialog(sample(), ids::kShowFilmsDialog);
    ScriptedUser user;
    user.on(ids::kShowFilmsDialog, [](DialogProbe& d) {
        d.press(ids::kShowButton);  // nothing selected: nothing happens
        d.doubleClick(ids::kFilmList, 2);
        d.select(ids::kFilmList, 1);
        d.press(ids::kShowButton);
        d.press(ids::kEnd);
    });
    for (const char* title : {"Blade Runner", "Alien"}) {
        user.on(ids::kFilmDisplayDialog, [=](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kFilmTitle), title);
            d.press(ids::kOk);
        });
    }
    dialog.run();
    EXPECT_EQ(user.shownDialogs(), (std::vector<int>{ids::kShowFilmsDialog, ids::kFilmDisplayDialog,
                                                     ids::kFilmDisplayDialog}));
    user.expectAllShown();
}

TEST_F(FilmSelect, ButtonsAndDoubleClicksReachTheirOperations) {
    struct Case {
        int dialog;
        int action;
        bool withAll;
        bool doubleClickActs;
        bool withCheckBox;
    } cases[] = {
        {ids::kShowFilmsDialog, ids::kShowButton, false, true, false},
        {ids::kEditFilmsDialog, ids::kEditButton, false, true, false},
        {ids::kDeleteFilmsDialog, ids::kDeleteButton, true, true, false},
        {ids::kCopyFilmsDialog, ids::kCopyButton, true, false, false},
        {ids::kPasteFilmsDialog, ids::kPasteButton, true, true, true},
        {ids::kPrintFilmsDialog, ids::kPrintButton, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        ListDialog dialog(sample(), c.dialog);
        // An empty action keeps the base from opening the film display, for which this test has no
        // script.
        dialog.action = [](ListDialog&) {};
        ScriptedUser user;
        user.on(c.dialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.dialog().hasControl(ids::kAll), c.withAll);
            EXPECT_EQ(d.dialog().hasControl(ids::kPasteUnchanged), c.withCheckBox);
            d.select(ids::kFilmList, 1);
            d.press(c.action);
            if (c.withAll) d.press(ids::kAll);
            d.press(ids::kSort);
            d.doubleClick(ids::kFilmList, 2);
            EXPECT_FALSE(d.isDismissed());
            d.press(ids::kEnd);
        });
        user.on(ids::kSortDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
        EXPECT_EQ(dialog.run(), ids::kEnd);
        // The log follows the order of the clicks: for pasting it is selected, all, sort,
        // selected, and for copying selected, all, sort, since a double click there does not reach
        // the operation.
        Lines expected{"selected"};
        if (c.withAll) expected.push_back("all");
        expected.push_back("sort");
        if (c.doubleClickActs) expected.push_back("selected");
        EXPECT_EQ(dialog.calls, expected);
        user.expectAllShown();
    }
}

TEST_F(FilmSelect, ResortKeepsTheSelectedFilmSelected) {
    ListDialog dialog(sample(), ids::kShowFilmsDialog);
    ScriptedUser user;
    user.on(ids::kShowFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 3);  // Zorro
        d.press(ids::kSort);
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Zorro", "Alien", "Blade Runner", ""}));
        EXPECT_EQ(d.selected(ids::kFilmList), 0);
        d.press(ids::kSort);
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"", "Alien", "Blade Runner", "Zorro"}));
        EXPECT_EQ(d.selected(ids::kFilmList), 3);
        d.press(ids::kEnd);
    });
    user.on(ids::kSortDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isChecked(ids::kSortGroup1 + 3));  // both keys start as "Filmtitel"
        EXPECT_TRUE(d.isChecked(ids::kSortGroup2 + 3));
        // Runs the shared script on the same probe once the preset keys have been checked.
        sortBy(8, 3)(d);  // Jahr, Filmtitel
    });
    user.on(ids::kSortDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isChecked(ids::kSortGroup1 + 8));  // the keys chosen last
        sortBy(3, 3)(d);
    });
    dialog.run();
    EXPECT_EQ(dialog.sortKey1(), SortKey::byTitle);
    user.expectAllShown();
}

TEST_F(FilmSelect, ResortKeepsEverySelectedFilmOfAMultipleSelection) {
    ListDialog dialog(sample(), ids::kCopyFilmsDialog);
    ScriptedUser user;
    user.on(ids::kCopyFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 1);  // Alien 1979
        d.select(ids::kFilmList, 3);  // Zorro 1975
        d.press(ids::kSort);
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Zorro", "Alien", "Blade Runner", ""}));
        EXPECT_EQ(d.selectedIndices(ids::kFilmList), (std::vector<int>{0, 1}));
        d.press(ids::kEnd);
    });
    user.on(ids::kSortDialog, sortBy(8, 3));
    dialog.run();
    user.expectAllShown();
}

TEST_F(FilmSelect, AnEditedFilmMovesToItsSortedPlaceAndStaysSelected) {
    FilmSelection films = sample();
    // A changed copy in the store, so that it outlives the dialog and the original Zorro stays as
    // it was.
    FilmRecord& edited = store.emplace_back(*films[3]);  // Zorro, 1975
    edited.setText(TextField::Title, "Batman");
    ListDialog dialog(films, ids::kEditFilmsDialog);
    dialog.action = [&](ListDialog& d) {
        d.replaceEntry(d.selectedIndex(), edited);
        d.resort();
    };
    ScriptedUser user;
    user.on(ids::kEditFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 3);
        d.press(ids::kEditButton);
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"", "Alien", "Batman", "Blade Runner"}));
        EXPECT_EQ(d.selected(ids::kFilmList), 2);
        d.press(ids::kEnd);
    });
    dialog.run();
    EXPECT_EQ(titles(dialog.films()), (Lines{"", "Alien", "Batman", "Blade Runner"}));
    EXPECT_EQ(dialog.films()[2], &edited);
    user.expectAllShown();
}

TEST_F(FilmSelect, RemovingAnEntrySelectsTheOneThatFollows) {
    ListDialog dialog(sample(), ids::kDeleteFilmsDialog);
    dialog.action = [](ListDialog& d) { d.removeEntry(d.selectedIndex()); };
    ScriptedUser user;
    user.on(ids::kDeleteFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 1);
        d.press(ids::kDeleteButton);  // Alien
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"", "Blade Runner", "Zorro"}));
        EXPECT_EQ(d.selected(ids::kFilmList), 1);
        d.select(ids::kFilmList, 2);
        d.press(ids::kDeleteButton);  // Zorro, the last line: nothing follows
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"", "Blade Runner"}));
        EXPECT_EQ(d.selected(ids::kFilmList), -1);
        d.press(ids::kEnd);
    });
    dialog.run();
    EXPECT_EQ(titles(dialog.films()), (Lines{"", "Blade Runner"}));
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
