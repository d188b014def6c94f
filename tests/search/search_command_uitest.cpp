/*
 * Plays the search command from the criteria form to the result, its details and saving, with a
 * scripted user in place of a person. Each script answers one dialog, and scripts are queued in
 * the order the dialogs open, nested ones included: a press that opens another dialog runs that
 * dialog's script before it returns. The command loops, since going back from the result or from
 * the message that nothing was found reopens the form with its criteria. The fixture supplies five
 * films whose years, actors and categories decide which of them each search finds.
 */
#include "search/search_command.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/cp850_literal.hpp"
#include "db/database_file.hpp"
#include "resources/ids.hpp"
#include "search/criteria_dialog.hpp"
#include "support/temp_dir.hpp"
#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using namespace spulora::literals;
using window::DialogProbe;
using window::FileDialogProbe;
using window::ScriptedUser;

using Lines = std::vector<std::string>;

// The actor and crew entry dialogs differ in which field takes the name that is searched for, so
// each gets an alias of its own here.
constexpr int kActorName = ids::kCastFirstField;
constexpr int kCrewName = ids::kCastSecondField;

// Sets up the films and default lists for each test anew, and fails a test at its end if one of
// its scripted dialogs did not open.
class Search : public ::testing::Test {
protected:
    void SetUp() override {
        struct Film {
            const char* title;
            std::int16_t year;
            const char* actor;
            bool lead;
        };
        // The films differ just enough for the searches below: two titles contain "alien", and
        // three years fall in the 1980s. Changing an entry shifts the expected lists of several
        // tests.
        const Film list[] = {
            {"Alien", 1979, "Sigourney Weaver", true},
            {"Aliens", 1986, "Sigourney Weaver", true},
            {"Blade Runner", 1982, "Harrison Ford", true},
            {"Die Hard", 1988, "Alan Rickman", false},
            {"Casablanca", 1942, "Humphrey Bogart", true},
        };
        for (const Film& f : list) {
            FilmRecord film;
            film.setText(TextField::Title, f.title);
            film.year = f.year;
            film.addActor(f.actor, "", f.lead);
            // The years decide the categories: Casablanca gets the first, Aliens, Blade Runner and
            // Die Hard the second, and Aliens and Die Hard the third as well. Alien, from 1979,
            // has none.
            if (f.year < 1950) film.addCategory("Liebesfilm");
            if (f.year > 1980) film.addCategory("Science-Fiction");
            if (f.year > 1985) film.addCategory("Actionfilm");
            films.insertFilm(film);
        }
    }
    void TearDown() override { user.expectAllShown(); }

    void run(bool backup = false) { runSearchCommand(films, backup, defaults, nullptr); }

    // Criteria form scripts: fill what is given and press "~Suchen".
    static ScriptedUser::DialogScript searchFor(std::string title, std::string year = "") {
        // Captures by value because the script runs only later, when the arguments of `searchFor`
        // are gone.
        return [=](DialogProbe& d) {
            d.type(ids::kFilmTitle, title);
            d.type(ids::kFilmYear, year);
            d.press(ids::kSearchButton);
        };
    }
    static void end(DialogProbe& d) { d.press(ids::kEnd); }

    FilmCollection films;
    DefaultsLists defaults;
    ScriptedUser user;
};

TEST_F(Search, OnlySpacesEndTheCommandWithoutAMessage) {
    user.on(ids::kSearchCriteriaDialog, searchFor("   ", "  "));
    run();
    // Fields with only blanks count as no criterion. The form is the only dialog shown, so neither
    // a result nor a message followed it.
    EXPECT_EQ(user.shownDialogs(), std::vector<int>{ids::kSearchCriteriaDialog});
}

TEST_F(Search, NothingFoundOffersTheFormAgainOrTheEnd) {
    user.on(ids::kSearchCriteriaDialog, searchFor("Xyz"));
    // Going back reopens the form, and the next script finds "Xyz" still in it. Searching again
    // without a change leads to the same message, which this time ends the command.
    user.on(ids::kNothingFoundDialog, [](DialogProbe& d) { d.press(ids::kBack); });
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Xyz");
        d.press(ids::kSearchButton);
    });
    user.on(ids::kNothingFoundDialog, end);
    run();
}

// Follows the criteria through two rounds of the loop, first back from the message and then back
// from the result, before the form is cancelled.
TEST_F(Search, BackFromTheResultShowsEveryCriterionAgain) {
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.textLimit(ids::kFilmYear), 13);
        // A lone hyphen means at most 0. The films are given no cassette number, and the result
        // further down shows that they still meet it.
        d.type(ids::kFilmCassetteNumber, "-");
        d.type(ids::kFilmPosition, "0-100");
        // Matches "Alien" and "Aliens", so neither case nor the blanks around the text matter and
        // a part of the title is enough.
        d.type(ids::kFilmTitle, " alien ");
        d.type(ids::kFilmYear, "1970-1990");
        d.type(ids::kFilmRunningTime, " 0 - 200 ");
        d.press(ids::kActorsButton);
        d.press(ids::kCrewButton);
        // Both editors have already run and closed inside the two presses above, so the form must
        // list the new actor by now. The star marks a lead.
        EXPECT_EQ(d.items(ids::kFilmActors), (Lines{"Weaver *"}));
        d.press(ids::kSearchButton);
    });
    user.on(ids::kActorCriteriaDialog, [](DialogProbe& d) { d.press(ids::kEnterButton); });
    user.on(ids::kActorCriterionDialog, [](DialogProbe& d) {
        // The surname alone is enough to find "Sigourney Weaver", and the surrounding blanks are
        // dropped.
        d.type(kActorName, " Weaver ");
        d.click(ids::kCastLead);
        d.press(ids::kOk);
    });
    user.on(ids::kActorCriteriaDialog, end);
    user.on(ids::kCrewCriteriaDialog, [](DialogProbe& d) { d.press(ids::kEnterButton); });
    user.on(ids::kCrewCriterionDialog, [](DialogProbe& d) {
        d.type(kCrewName, "Scott");
        d.press(ids::kOk);
    });
    user.on(ids::kCrewCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kCastList), (Lines{"Scott"}));
        d.press(ids::kEnd);
    });
    // The crew criterion finds nobody: nothing found, back to the form.
    user.on(ids::kNothingFoundDialog, [](DialogProbe& d) { d.press(ids::kBack); });
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmCassetteNumber), "-");
        EXPECT_EQ(d.text(ids::kFilmPosition), "0-100");
        EXPECT_EQ(d.text(ids::kFilmTitle), "alien");
        EXPECT_EQ(d.text(ids::kFilmYear), "1970-1990");
        // Only the outer blanks are gone; those around the hyphen stay as typed, and the number is
        // still understood.
        EXPECT_EQ(d.text(ids::kFilmRunningTime), "0 - 200");
        EXPECT_EQ(d.items(ids::kFilmActors), (Lines{"Weaver *"}));
        EXPECT_EQ(d.items(ids::kFilmCrew), (Lines{"Scott"}));
        // Removing the crew criterion with a double click on its line.
        d.doubleClick(ids::kFilmCrew, 0);
        EXPECT_EQ(d.items(ids::kFilmCrew), Lines{});
        d.press(ids::kSearchButton);
    });
    user.on(ids::kCrewCriterionDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(kCrewName), "Scott");
        // Confirming an entry with a blank name removes it from the list, which is what the form's
        // script checks right after its double click.
        d.type(kCrewName, " ");
        d.press(ids::kOk);
    });
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        // With the crew criterion gone, the title, the lead actor and the years 1970 to 1990 leave
        // these two films.
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Alien", "Aliens"}));
        // Here there is a form to return to, so the button is enabled.
        EXPECT_TRUE(d.isEnabled(ids::kBack));
        d.press(ids::kBack);
    });
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "alien");
        EXPECT_EQ(d.text(ids::kFilmRunningTime), "0 - 200");
        EXPECT_EQ(d.items(ids::kFilmActors), (Lines{"Weaver *"}));
        d.press(ids::kCancel);
    });
    run();
}

// Each category criterion must be part of one of the film's categories; the form offers the
// category suggestions and keeps the criteria for the next round.
TEST_F(Search, CategoryCriteriaFindTheFilmsThatHaveThemAll) {
    // These entries feed the choices of the category entry dialog; they do not restrict what may
    // be typed there, as "ACTION" shows.
    defaults.categories.entries = {"Science-Fiction", "Western"};
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kCategoriesButton), "~Kategorien");
        // Files and pictures are no criteria.
        EXPECT_FALSE(d.dialog().hasControl(ids::kFilmFiles));
        EXPECT_FALSE(d.dialog().hasControl(ids::kFilmPictures));
        d.press(ids::kCategoriesButton);
        // The criteria stay in the order of entry and are not sorted.
        EXPECT_EQ(d.items(ids::kFilmCategories), (Lines{"Science-Fiction", "ACTION"}));
        d.press(ids::kSearchButton);
    });
    user.on(ids::kCategoryListDialog, [](DialogProbe& d) {
        // Each press opens the entry dialog once: the first script picks a suggestion, the second
        // types a text of its own.
        d.press(ids::kEnterButton);
        d.press(ids::kEnterButton);
        d.press(ids::kEnd);
    });
    user.on(ids::kCategoryEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kListEntryField), (Lines{"Science-Fiction", "Western"}));
        d.choose(ids::kListEntryField, 0);
        d.press(ids::kOk);
    });
    user.on(ids::kCategoryEntryDialog, [](DialogProbe& d) {
        d.type(ids::kListEntryField, "ACTION");
        d.press(ids::kOk);
    });
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        // "ACTION" is found in "Actionfilm" whatever the case. Blade Runner has only the science
        // fiction category, so it fails the second criterion.
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Aliens", "Die Hard"}));
        d.press(ids::kBack);
    });
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kFilmCategories), (Lines{"Science-Fiction", "ACTION"}));
        // A double click edits the line in place, so "fiction" replaces "ACTION" and does not join
        // it.
        d.doubleClick(ids::kFilmCategories, 1);
        d.press(ids::kSearchButton);
    });
    user.on(ids::kCategoryEntryDialog, [](DialogProbe& d) {
        d.type(ids::kListEntryField, "fiction");
        d.press(ids::kOk);
    });
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        // Both criteria, "Science-Fiction" and "fiction", now match the same category, and Blade
        // Runner comes back.
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Aliens", "Blade Runner", "Die Hard"}));
        d.press(ids::kEnd);
    });
    run();
}

TEST_F(Search, ANumberCriterionThatFitsNoFormIsNamedAndTheFormStaysOpen) {
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        d.type(ids::kFilmYear, "1980 - x");
        d.press(ids::kSearchButton);
        // The message was shown and confirmed within the press. The form is still there, with the
        // focus on the field at fault.
        EXPECT_FALSE(d.isDismissed());
        EXPECT_EQ(d.focused(), ids::kFilmYear);
        d.type(ids::kFilmYear, " 1980 - 1989");  // blanks around the hyphen are fine
        d.press(ids::kSearchButton);
    });
    user.on(ids::kInvalidNumberDialog, [](DialogProbe& d) {
        // The text is in code page 850, where the byte 81 hex is a "u" with umlaut.
        EXPECT_EQ(d.text(ids::kMessageLine1),
                  "Fehler: Die Angabe im Feld \"Jahr\" ist ung\x81ltig.");
        d.press(ids::kOk);
    });
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        // 1982, 1986 and 1988 lie within the range, while Alien from 1979 just misses it.
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Aliens", "Blade Runner", "Die Hard"}));
        d.press(ids::kEnd);
    });
    run();
}

TEST_F(Search, AChosenRecordingModeCanBeTakenBackWithTheEmptyLine) {
    // The search and the query use the same dialog function with different forms, which are
    // confirmed with different buttons.
    for (int form : {ids::kSearchCriteriaDialog, ids::kQueryCriteriaDialog}) {
        // Each form gets a scripted user of its own, so that every round can check for itself that
        // its form was shown.
        ScriptedUser formUser;
        formUser.on(form, [form](DialogProbe& d) {
            // The first line is empty, and choosing it is the way to take a mode back.
            EXPECT_EQ(d.items(ids::kFilmRecordingMode), (Lines{"", "sp", "lp"}));
            d.choose(ids::kFilmRecordingMode, 1);
            EXPECT_EQ(d.text(ids::kFilmRecordingMode), "sp");
            d.choose(ids::kFilmRecordingMode, 0);
            // The title leaves one criterion in the form after the mode has been taken back.
            d.type(ids::kFilmTitle, "Alien");
            d.press(form == ids::kSearchCriteriaDialog ? ids::kSearchButton : ids::kOk);
        });
        SearchCriteria criteria;
        EXPECT_TRUE(runCriteriaDialog(criteria, defaults, form, nullptr));
        EXPECT_EQ(criteria.recordingMode(), "") << form;
        EXPECT_EQ(criteria.title(), "Alien");
        formUser.expectAllShown();
    }
}

TEST_F(Search, TheResultsFirstLineIsSelected) {
    // All five titles contain an "a", so the list has more than one line to move through.
    user.on(ids::kSearchCriteriaDialog, searchFor("a"));
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.selected(ids::kFilmList), 0);
        // Nothing was selected by the script before, so Enter can show a film only if the list
        // selected its first line itself. The display dialog opens and closes within this key
        // press.
        d.key(ids::kFilmList, window::KeyEvent::virtualKey(window::VirtualKey::enter));
        d.key(ids::kFilmList, window::KeyEvent::virtualKey(window::VirtualKey::down));
        EXPECT_EQ(d.selected(ids::kFilmList), 1);
        d.press(ids::kEnd);
    });
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Alien");  // Enter showed the first film
        d.press(ids::kOk);
    });
    run();
}

TEST_F(Search, CancellingTheActorEntryLeavesTheListAndTheEditorOpen) {
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        d.press(ids::kActorsButton);
        // Ford stands first although he was entered second, in the form as well as in the editor.
        EXPECT_EQ(d.items(ids::kFilmActors), (Lines{"Ford *", "Weaver"}));
        d.press(ids::kCancel);
    });
    // Builds a script for one actor entry. The box for a lead is clicked only when asked for and
    // otherwise left as it is.
    auto enter = [](const char* name, bool lead) {
        return [=](DialogProbe& d) {
            d.type(kActorName, name);
            if (lead) d.click(ids::kCastLead);
            d.press(ids::kOk);
        };
    };
    user.on(ids::kActorCriteriaDialog, [](DialogProbe& d) { d.press(ids::kEnterButton); });
    user.on(ids::kActorCriterionDialog, enter("Weaver", false));
    user.on(ids::kActorCriteriaDialog, [](DialogProbe& d) { d.press(ids::kEnterButton); });
    user.on(ids::kActorCriterionDialog, enter("Ford", true));
    user.on(ids::kActorCriteriaDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kCastList), (Lines{"Ford *", "Weaver"}));
        d.select(ids::kCastList, 0);
        // Opens the entry dialog filled with Ford. Its script types "Hauer" and then cancels, so
        // the list must still show Ford.
        d.press(ids::kEditButton);
        EXPECT_FALSE(d.isDismissed());
        EXPECT_EQ(d.items(ids::kCastList), (Lines{"Ford *", "Weaver"}));
        d.press(ids::kEnterButton);  // an empty name adds nothing
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kEnd);
    });
    user.on(ids::kActorCriterionDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(kActorName), "Ford");
        EXPECT_TRUE(d.isChecked(ids::kCastLead));
        // The entry dialog shows the current list too, which still has Ford while he is being
        // edited.
        EXPECT_EQ(d.items(ids::kCastList), (Lines{"Ford *", "Weaver"}));
        d.type(kActorName, "Hauer");
        d.press(ids::kCancel);
    });
    user.on(ids::kActorCriterionDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    run();
}

TEST_F(Search, DetailsShowEachCriterionsFilmsAndTheFilmsMeetingAllChosen) {
    user.on(ids::kSearchCriteriaDialog, searchFor("alien", "1980-"));
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Aliens"}));
        d.press(ids::kDetailsButton);
        d.press(ids::kEnd);
    });
    user.on(ids::kDetailsDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kDetailsCriteria), (Lines{"FILMTITEL: alien", "JAHR: 1980-"}));
        // Nothing is chosen yet, so the count is empty and not "0".
        EXPECT_EQ(d.text(ids::kDetailsCount), "");
        d.select(ids::kDetailsCriteria, 0);
        // Each criterion is shown on its own: Alien appears here although its year, 1979, keeps it
        // out of the result.
        EXPECT_EQ(d.items(ids::kDetailsFilms), (Lines{"Alien", "Aliens"}));
        EXPECT_EQ(d.text(ids::kDetailsCount), "2");
        // Every film of the searched films that meets the year, in their order.
        d.select(ids::kDetailsCriteria, 1);
        EXPECT_EQ(d.items(ids::kDetailsFilms), (Lines{"Aliens", "Blade Runner", "Die Hard"}));
        EXPECT_EQ(d.text(ids::kDetailsCount), "3");

        d.click(ids::kDetailsMultiple);
        d.select(ids::kDetailsCriteria, 0);
        EXPECT_EQ(d.selectedIndices(ids::kDetailsCriteria), (std::vector<int>{0, 1}));
        EXPECT_EQ(d.items(ids::kDetailsFilms), (Lines{"Aliens"}));
        EXPECT_EQ(d.text(ids::kDetailsCount), "1");
        // The last argument takes a line out of the selection. What remains is the title criterion
        // with its two films.
        d.select(ids::kDetailsCriteria, 1, false);
        EXPECT_EQ(d.items(ids::kDetailsFilms), (Lines{"Alien", "Aliens"}));
        d.select(ids::kDetailsCriteria, 0, false);
        EXPECT_EQ(d.items(ids::kDetailsFilms), Lines{});
        EXPECT_EQ(d.text(ids::kDetailsCount), "");

        d.select(ids::kDetailsCriteria, 1);
        // Leaving multiple choice clears the selection, the films and the count, even though just
        // one line was selected.
        d.click(ids::kDetailsMultiple);
        EXPECT_EQ(d.selectedIndices(ids::kDetailsCriteria), std::vector<int>{});
        EXPECT_EQ(d.items(ids::kDetailsFilms), Lines{});
        EXPECT_EQ(d.text(ids::kDetailsCount), "");
        d.select(ids::kDetailsCriteria, 1);
        EXPECT_EQ(d.text(ids::kDetailsCount), "3");
        d.press(ids::kOk);
    });
    run();
}

TEST_F(Search, SavingTheResultWritesItsFilmsAfterABackupCopyAndStaysOpen) {
    testsupport::TempDir dir;
    // This file exists before the search and holds one film that the result does not, so old and
    // new contents can be told apart.
    std::string existing = dir.file("ALT.VDB");
    {
        FilmCollection old;
        FilmRecord film;
        film.setText(TextField::Title, "Vorher");
        old.insertFilm(film);
        ASSERT_TRUE(saveDatabase(old, existing));
    }
    // Taken before the search and compared at the end, to show that saving a result leaves the
    // searched films as they were.
    std::string before = databaseBytes(films);  // any bytes but those of the result
    user.on(ids::kSearchCriteriaDialog, searchFor("alien"));
    user.on(ids::kSearchResultDialog, [&](DialogProbe& d) {
        // The three presses meet the three file dialogs queued below, in the same order. The
        // result dialog stays open after each, so a single run covers all cases.
        d.press(ids::kSaveButton);  // a new name: nothing to copy
        d.press(ids::kSaveButton);  // an existing file: its copy is made first
        d.press(ids::kSaveButton);  // cancelled
        d.press(ids::kEnd);
    });
    user.onFileDialog(ids::kSaveFileDialog, [&](FileDialogProbe& f) {
        EXPECT_EQ(f.request().title, "Datei speichern unter");
        EXPECT_EQ(f.request().initialName, "*.VDB");
        f.choose(dir.file("NEU.VDB"));
    });
    user.onFileDialog(ids::kSaveFileDialog, [&](FileDialogProbe& f) { f.choose(existing); });
    // Asked only for the existing file, between the second and third file dialogs. Without this
    // answer the file would not be replaced.
    user.on(ids::kOverwriteFileDialog, [](DialogProbe& d) { d.press(ids::kYes); });
    user.onFileDialog(ids::kSaveFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    run(/*backup=*/true);

    // There is no "NEU.BAK", because a new file has nothing to copy. The cancelled third save left
    // no file either.
    EXPECT_EQ(dir.listing(), "ALT.BAK\nALT.VDB\nNEU.VDB\n");
    for (const std::string& name : {dir.file("NEU.VDB"), existing}) {
        FilmCollection saved;
        ASSERT_TRUE(loadDatabase(saved, name));
        // Only the two films found are written, not all five of the collection.
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved.at(0).title(), "Alien");
        EXPECT_EQ(saved.at(1).title(), "Aliens");
    }
    FilmCollection backup;
    ASSERT_TRUE(loadDatabase(backup, dir.file("ALT.BAK")));
    ASSERT_EQ(backup.size(), 1u);
    // The old film in the copy proves that it was made before the file was overwritten.
    EXPECT_EQ(backup.at(0).title(), "Vorher");
    EXPECT_EQ(databaseBytes(films), before);
}

TEST_F(Search, AResultThatCannotBeSavedShowsDialog53AndStaysShown) {
    testsupport::TempDir dir;
    user.on(ids::kSearchCriteriaDialog, searchFor("Casablanca"));
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        d.press(ids::kSaveButton);
        // The failure is reported within the press, and the result stays open with its films for
        // another try.
        EXPECT_FALSE(d.isDismissed());
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Casablanca"}));
        d.press(ids::kEnd);
    });
    user.onFileDialog(ids::kSaveFileDialog,
                      [&](FileDialogProbe& f) { f.choose(dir.file("fehlt/X.VDB")); });
    user.on(ids::kSaveFailedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    run();
    // The failed save leaves neither a file nor a new directory behind.
    EXPECT_EQ(dir.listing(), "");
}

}  // namespace
}  // namespace spulora
