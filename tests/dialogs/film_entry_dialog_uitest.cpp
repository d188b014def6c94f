/*
 * Plays scripted input into the film entry form and checks what it shows, what it accepts and what
 * reaches the caller's record. Each test registers its scripts first and then calls
 * editFilmDialog, which returns true after OK and false after Cancel. After OK the record holds
 * the edited film; after Cancel it is empty, so a caller who needs the old film must keep a copy.
 * A press that opens a further dialog lets that dialog's script run before the outer script goes
 * on, and several scripts for one dialog are used in the order of registration.
 */
#include "dialogs/film_entry_dialog.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/text_helpers.hpp"
#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::KeyEvent;
using window::ScriptedUser;
using window::VirtualKey;

// The form refuses OK without a title, so tests about other fields start from a film that already
// has one.
FilmRecord titled(std::string_view title) {
    FilmRecord film;
    film.setText(TextField::Title, title);
    return film;
}

// The order of the entries matters: scripts choose by index, so picture format 1 is "4:3" and
// country 2 is the last entry here.
DefaultsLists someSuggestions() {
    DefaultsLists lists;
    lists.soundTypes.entries = {"Stereo", "Mono"};
    lists.pictureFormats.entries = {"16:9", "4:3"};
    lists.countries.entries = {"Deutschland", "USA", "\x99sterreich"};  // Österreich
    return lists;
}

// Replaces a field's text as a person would; the empty text by deleting what is there.
void retype(DialogProbe& d, int id, const std::string& text) {
    if (!text.empty()) {
        d.type(id, text);
        return;
    }
    // Typing replaces the old text with a single character, so one backspace empties the field
    // however long its text was.
    d.type(id, "0");
    d.key(id, KeyEvent::virtualKey(VirtualKey::backspace));
}

// The help panels asked for, in order.
std::vector<int> helpPanels(const ScriptedUser& user) {
    std::vector<int> panels;
    for (const auto& r : user.helpRequests()) panels.push_back(r.panel);
    return panels;
}

TEST(FilmEntryDialog, OpensWithTheFilmLimitsAndSuggestions) {
    FilmRecord film = titled("Alien");
    film.position = 3;
    film.year = 1979;
    film.setText(TextField::SoundType, "Dolby");
    film.setText(TextField::RecordingMode, "SP");
    // The two actors are added in the reverse of the order expected in the list: the lead must
    // move to the front, and only a lead's role is set between asterisks.
    film.addActor("Otto Lang", "Zeuge", false);
    film.addActor("Eva Roth", "Kommissarin", true);
    film.addCrewMember("Kamera", "Paul Kern");

    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filmdaten Eingabe");
        EXPECT_EQ(d.focused(), ids::kFilmTitle);
        EXPECT_EQ(d.text(ids::kFilmCassetteNumber), "");  // 0 shows as nothing
        EXPECT_EQ(d.text(ids::kFilmPosition), "3");
        EXPECT_EQ(d.text(ids::kFilmTitle), "Alien");
        EXPECT_EQ(d.text(ids::kFilmYear), "1979");
        EXPECT_EQ(d.text(ids::kFilmRunningTime), "");
        EXPECT_EQ(d.text(ids::kFilmSoundType), "Dolby");
        EXPECT_EQ(d.text(ids::kFilmRecordingMode), "SP");
        EXPECT_EQ(d.items(ids::kFilmActors),
                  (std::vector<std::string>{"Eva Roth *(Kommissarin)*", "Otto Lang (Zeuge)"}));
        EXPECT_EQ(d.items(ids::kFilmCrew), std::vector<std::string>{"Kamera: Paul Kern"});
        // The film's own "Dolby" stands in the field but is not added to the choices, which remain
        // the suggestions in their given order.
        EXPECT_EQ(d.items(ids::kFilmSoundType), (std::vector<std::string>{"Stereo", "Mono"}));
        EXPECT_EQ(d.items(ids::kFilmPictureFormat), (std::vector<std::string>{"16:9", "4:3"}));
        EXPECT_EQ(d.items(ids::kFilmCountry),
                  (std::vector<std::string>{"Deutschland", "USA", "\x99sterreich"}));
        // someSuggestions sets no recording modes, yet the form offers these two.
        EXPECT_EQ(d.items(ids::kFilmRecordingMode), (std::vector<std::string>{"sp", "lp"}));
        // Four characters are enough for the upper bounds tested below, 100, 3000 and 1000, and
        // limit a typed cassette number to 9999.
        for (int id : {ids::kFilmCassetteNumber, ids::kFilmPosition, ids::kFilmYear,
                       ids::kFilmRunningTime}) {
            EXPECT_EQ(d.textLimit(id), 4) << id;
        }
        EXPECT_EQ(d.textLimit(ids::kFilmTitle), 50);
        for (int id : {ids::kFilmProducer, ids::kFilmDirector, ids::kFilmSoundType,
                       ids::kFilmPictureFormat, ids::kFilmCountry}) {
            EXPECT_EQ(d.textLimit(id), 40) << id;
        }
        d.press(ids::kOk);
    });
    // The copy is compared with the film after OK, so a form that is only opened and confirmed
    // must not alter any value, not even one that is missing from its suggestions.
    FilmRecord before = film;
    EXPECT_TRUE(editFilmDialog(film, someSuggestions(), nullptr));
    EXPECT_EQ(film, before);  // "SP", not in the list, survives
    user.expectAllShown();
}

TEST(FilmEntryDialog, OkStoresTrimmedFieldsAndChosenSuggestions) {
    FilmRecord film;
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        // The blanks count against the limit of four characters: " 12" uses three and "117 "
        // exactly four. They are removed before the number is read.
        d.type(ids::kFilmCassetteNumber, " 12");
        d.type(ids::kFilmPosition, "3");
        d.type(ids::kFilmTitle,
               "   Die R\x81"
               "ckkehr ");
        d.type(ids::kFilmDirector, "Fritz Lang");
        d.type(ids::kFilmSoundType, "  Dolby Surround  ");  // not among the suggestions
        // Indexes start at 0, so this picks the second entry, "4:3".
        d.choose(ids::kFilmPictureFormat, 1);
        d.choose(ids::kFilmCountry, 2);
        d.type(ids::kFilmYear, "1931");
        d.type(ids::kFilmRunningTime, "117 ");
        d.choose(ids::kFilmRecordingMode, 1);
        d.press(ids::kOk);
    });
    ASSERT_TRUE(editFilmDialog(film, someSuggestions(), nullptr));
    EXPECT_EQ(film.cassetteNumber, 12);
    EXPECT_EQ(film.position, 3);
    EXPECT_EQ(film.title(),
              "Die R\x81"
              "ckkehr");
    // A text field left empty must be stored as absent, not as a present but empty text.
    EXPECT_FALSE(film.isPresent(TextField::Producer));
    EXPECT_EQ(film.director(), "Fritz Lang");
    EXPECT_EQ(film.soundType(), "Dolby Surround");
    EXPECT_EQ(film.pictureFormat(), "4:3");
    EXPECT_EQ(film.country(), "\x99sterreich");
    EXPECT_EQ(film.year, 1931);
    EXPECT_EQ(film.runningTime, 117);
    EXPECT_EQ(film.recordingMode(), "lp");
    user.expectAllShown();
}

// Each number field with one text: accepted and stored, or refused with message 29 while the
// form stays open. The field starts with the value `before`; a value of five digits from a file
// widens the field to five characters.
TEST(FilmEntryDialog, NumberFieldBounds) {
    // The largest accepted values are 100 for the position, 3000 for the year and 1000 for the
    // running time; a cassette number may reach 32767, the maximum of std::int16_t. 65537 is 65536
    // + 1 and would become 1 if it were cut to 16 bits before the check. An empty field and "-0"
    // both count as 0, but a lone "-" is no number.
    struct Case {
        int field;
        std::string text;
        bool accepted;
        // Compared only for accepted cases; after a refusal the film is checked to be empty
        // instead.
        std::int16_t stored = 0;
        // Not 0, so that a stored 0 has to come from the form and cannot be a value that was
        // simply left alone.
        std::int16_t before = 5;
    } cases[] = {
        {ids::kFilmPosition, "100", true, 100},
        {ids::kFilmPosition, "101", false},
        {ids::kFilmYear, "3000", true, 3000},
        {ids::kFilmYear, "3001", false},
        {ids::kFilmRunningTime, "1000", true, 1000},
        {ids::kFilmRunningTime, "1001", false},
        {ids::kFilmCassetteNumber, "", true, 0},
        {ids::kFilmCassetteNumber, "-1", false},
        {ids::kFilmCassetteNumber, "-0", true, 0},
        {ids::kFilmCassetteNumber, "-", false},
        {ids::kFilmCassetteNumber, "9999", true, 9999},
        {ids::kFilmYear, "19x9", false},
        {ids::kFilmRunningTime, "0", true, 0},
        {ids::kFilmPosition, " 7 ", true, 7},
        {ids::kFilmCassetteNumber, "32767", true, 32767, 12345},
        {ids::kFilmCassetteNumber, "65537", false, 0, 12345},
    };
    std::int16_t FilmRecord::*fields[] = {&FilmRecord::cassetteNumber, &FilmRecord::position,
                                          &FilmRecord::year, &FilmRecord::runningTime};
    // Finds the record member that belongs to a control. The running time is the default branch,
    // so a case for a further field needs its own label here, or it would set and check the
    // running time.
    auto member = [&](int id) {
        switch (id) {
            case ids::kFilmCassetteNumber:
                return fields[0];
            case ids::kFilmPosition:
                return fields[1];
            case ids::kFilmYear:
                return fields[2];
            default:
                return fields[3];
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " \"" + c.text + "\"");
        FilmRecord film = titled("Alien");
        // The call binds more tightly than .*, so this assigns to the member that the lambda
        // returns.
        film.*member(c.field) = c.before;
        ScriptedUser user;
        user.on(ids::kFilmEntryDialog, [&](DialogProbe& d) {
            retype(d, c.field, c.text);
            d.press(ids::kOk);
            // A refused number leaves the form open after its message, so the script has to cancel
            // to let editFilmDialog return.
            if (!c.accepted) {
                EXPECT_FALSE(d.isDismissed());
                d.press(ids::kCancel);
            }
        });
        // The message is scripted only where a refusal is expected; expectAllShown at the end of
        // the loop then fails if it did not appear.
        if (!c.accepted) {
            user.on(ids::kBadNumberDialog, [](DialogProbe& m) {
                EXPECT_EQ(m.text(ids::kMessageLine1),
                          "Fehler: Die Eingabe in einem Zahlenfeld ist fehlerhaft.");
                m.press(ids::kOk);
            });
        }
        EXPECT_EQ(editFilmDialog(film, {}, nullptr), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(film.*member(c.field), c.stored);
        } else {
            // The whole film is gone after Cancel, including the title it was passed in with.
            EXPECT_TRUE(film.isEmpty());
        }
        user.expectAllShown();
    }
}

TEST(FilmEntryDialog, MissingTitleComesBeforeWrongNumbersAndTheFormStaysOpen) {
    FilmRecord film = titled("Alien");
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        // Title and year are both wrong at the first OK, but only the title is reported. The year
        // stays at 3001 while the title is corrected, so the second OK meets the number check, and
        // the third one succeeds.
        d.type(ids::kFilmTitle, "   ");
        d.type(ids::kFilmYear, "3001");
        d.press(ids::kOk);  // 28 only
        d.type(ids::kFilmTitle, "  Heat");
        d.press(ids::kOk);  // now 29
        d.type(ids::kFilmYear, "1995");
        d.press(ids::kOk);
    });
    user.on(ids::kNoTitleDialog, [](DialogProbe& m) {
        EXPECT_EQ(m.text(ids::kMessageLine1), "Fehler: Es wurde kein Filmtitel eingegeben.");
        m.key(KeyEvent::virtualKey(VirtualKey::f1));
        m.press(ids::kOk);
    });
    user.on(ids::kBadNumberDialog, [](DialogProbe& m) { m.press(ids::kOk); });
    EXPECT_TRUE(editFilmDialog(film, {}, nullptr));
    EXPECT_EQ(film.title(), "Heat");
    EXPECT_EQ(film.year, 1995);
    // The exact list shows that each message came once and in this order; a number message at the
    // first OK would make it longer.
    EXPECT_EQ(user.shownDialogs(), (std::vector<int>{ids::kFilmEntryDialog, ids::kNoTitleDialog,
                                                     ids::kBadNumberDialog}));
    EXPECT_EQ(helpPanels(user), std::vector<int>{ids::kDialogHelpPanelBase + 28});
    user.expectAllShown();
}

TEST(FilmEntryDialog, CancelAfterChangingTheCastLeavesTheCallerNothing) {
    FilmRecord film = titled("Alien");
    film.addActor("Otto Lang", "", false);
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        // This press runs through the three cast dialogs scripted below before it returns, so the
        // next line already sees the new actor in the form.
        d.press(ids::kActorsButton);
        EXPECT_EQ(d.items(ids::kFilmActors), (std::vector<std::string>{"Eva Roth *", "Otto Lang"}));
        // Escape must act like Cancel: the cast change is visible in the form by now and still has
        // to be dropped.
        d.key(KeyEvent::virtualKey(VirtualKey::escape));
    });
    // The cast list needs two scripts. Its first showing ends with the press that leads to the
    // entry dialog, and after that entry the list is shown anew and is closed by the second
    // script.
    user.on(ids::kActorListDialog, [](DialogProbe& d) { d.press(ids::kEnterButton); });
    user.on(ids::kActorEntryDialog, [](DialogProbe& d) {
        d.type(ids::kCastFirstField, "Eva Roth");
        // The lead flag starts cleared for a new actor, so one click sets it; this puts the entry
        // ahead of the actor already there.
        d.click(ids::kCastLead);
        d.press(ids::kOk);
    });
    user.on(ids::kActorListDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
    EXPECT_FALSE(editFilmDialog(film, {}, nullptr));
    EXPECT_TRUE(film.isEmpty());
    user.expectAllShown();
}

TEST(FilmEntryDialog, CrewButtonOpensTheCrewEditor) {
    FilmRecord film = titled("Alien");
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        d.press(ids::kCrewButton);
        EXPECT_EQ(d.items(ids::kFilmCrew), std::vector<std::string>{"Kamera: Paul Kern"});
        d.press(ids::kOk);
    });
    user.on(ids::kCrewListDialog, [](DialogProbe& d) { d.press(ids::kEnterButton); });
    user.on(ids::kCrewEntryDialog, [](DialogProbe& d) {
        // The crew dialog uses the same two field ids as the actor dialog, but here the first
        // holds the profession and the second the name.
        d.type(ids::kCastFirstField, "Kamera");
        d.type(ids::kCastSecondField, "Paul Kern");
        d.press(ids::kOk);
    });
    user.on(ids::kCrewListDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
    ASSERT_TRUE(editFilmDialog(film, {}, nullptr));
    // The count is asserted first because the next check reads entry 0.
    ASSERT_EQ(film.crewCount(), 1u);
    EXPECT_EQ(film.crewMember(0).profession, "Kamera");
    user.expectAllShown();
}

// A double click on a line of the actor or crew list edits that entry in dialog 7 or 8.
TEST(FilmEntryDialog, DoubleClickEditsTheLineDirectly) {
    struct Case {
        const char* name;
        int list;
        // The line as displayed, with leads first: Eva Roth is 0 and Otto Lang is 1, although the
        // loop below adds them the other way round.
        int line;
        std::function<void(DialogProbe&)> edit;  // the script of dialog 7 or 8
        // Expected twice: as the lines in the form after the edit and as the order of the actors
        // in the record after OK.
        std::vector<std::string> actors;
        std::vector<std::string> crew;
    } cases[] = {
        {"clearing the name of a lead actor removes it",
         ids::kFilmActors,
         0,
         [](DialogProbe& e) {
             EXPECT_EQ(e.text(ids::kCastFirstField), "Eva Roth");
             EXPECT_EQ(e.text(ids::kCastSecondField), "Kommissarin");
             EXPECT_TRUE(e.isChecked(ids::kCastLead));
             EXPECT_EQ(e.items(ids::kCastList),
                       (std::vector<std::string>{"Eva Roth *(Kommissarin)*", "Otto Lang"}));
             // Only the name is cleared; the role and the lead flag are still set, and the entry
             // must go all the same.
             retype(e, ids::kCastFirstField, "");
             e.press(ids::kOk);
         },
         {"Otto Lang"},
         {"Kamera: Paul Kern"}},
        {"changing the role keeps the lead flag as set",
         ids::kFilmActors,
         0,
         [](DialogProbe& e) {
             // The lead box is not touched, so the asterisks around the new role show that the
             // flag was carried over.
             e.type(ids::kCastSecondField, "Ermittlerin");
             e.press(ids::kOk);
         },
         {"Eva Roth *(Ermittlerin)*", "Otto Lang"},
         {"Kamera: Paul Kern"}},
        {"cancel changes nothing",
         ids::kFilmActors,
         1,
         [](DialogProbe& e) {
             e.type(ids::kCastFirstField, "Karl Weber");
             e.press(ids::kCancel);
         },
         {"Eva Roth *(Kommissarin)*", "Otto Lang"},
         {"Kamera: Paul Kern"}},
        {"a crew line",
         ids::kFilmCrew,
         0,
         [](DialogProbe& e) {
             EXPECT_EQ(e.text(ids::kCastFirstField), "Kamera");
             EXPECT_EQ(e.text(ids::kCastSecondField), "Paul Kern");
             e.type(ids::kCastFirstField, "Schnitt");
             e.press(ids::kOk);
         },
         {"Eva Roth *(Kommissarin)*", "Otto Lang"},
         {"Schnitt: Paul Kern"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilmRecord film = titled("Alien");
        film.addActor("Otto Lang", "", false);
        film.addActor("Eva Roth", "Kommissarin", true);
        film.addCrewMember("Kamera", "Paul Kern");
        ScriptedUser user;
        user.on(ids::kFilmEntryDialog, [&](DialogProbe& d) {
            d.doubleClick(c.list, c.line);
            // Both lists are compared in each case, so an edit that reached the wrong one would be
            // noticed.
            EXPECT_EQ(d.items(ids::kFilmActors), c.actors);
            EXPECT_EQ(d.items(ids::kFilmCrew), c.crew);
            d.press(ids::kOk);
        });
        // Only the entry dialog gets a script: a double click goes there without passing through
        // the list dialog.
        user.on(c.list == ids::kFilmActors ? ids::kActorEntryDialog : ids::kCrewEntryDialog,
                c.edit);
        ASSERT_TRUE(editFilmDialog(film, {}, nullptr));
        std::vector<std::string> actors;
        for (std::size_t i = 0; i < film.actorCount(); ++i) {
            ActorEntry a = film.actor(i);
            // The stored entries are formatted as the form shows them, so one expected list serves
            // for the dialog and for the record.
            actors.push_back(formatActorLine(a.name, a.role, a.isLead != 0));
        }
        EXPECT_EQ(actors, c.actors);
        user.expectAllShown();
    }
}

TEST(FilmEntryDialog, EnterMeansOkAndTabFollowsTheFields) {
    FilmRecord film;
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        // The focus at the start is the first element, and 20 tabs make 21 in all, from the title
        // to Cancel. The cassette number and the position are not reached within these steps.
        std::vector<int> order{d.focused()};
        for (int i = 0; i < 20; ++i) {
            d.key(KeyEvent::virtualKey(VirtualKey::tab));
            order.push_back(d.focused());
        }
        const std::vector<int> expected{ids::kFilmTitle,
                                        ids::kFilmProducer,
                                        ids::kFilmDirector,
                                        ids::kActorsButton,
                                        ids::kFilmActors,
                                        ids::kCrewButton,
                                        ids::kFilmCrew,
                                        ids::kCategoriesButton,
                                        ids::kFilmCategories,
                                        ids::kFilesButton,
                                        ids::kFilmFiles,
                                        ids::kPicturesButton,
                                        ids::kFilmPictures,
                                        ids::kFilmSoundType,
                                        ids::kFilmYear,
                                        ids::kFilmPictureFormat,
                                        ids::kFilmRunningTime,
                                        ids::kFilmCountry,
                                        ids::kFilmRecordingMode,
                                        ids::kOk,
                                        ids::kCancel};
        EXPECT_EQ(order, expected);
        d.type(ids::kFilmTitle, "Alien");
        d.type(ids::kFilmSoundType, "Mono");
        // The key goes to a field with suggestions, where Enter must still confirm the form and
        // store the text just typed.
        d.key(ids::kFilmSoundType, KeyEvent::virtualKey(VirtualKey::enter));
    });
    EXPECT_TRUE(editFilmDialog(film, {}, nullptr));
    EXPECT_EQ(film.title(), "Alien");
    EXPECT_EQ(film.soundType(), "Mono");
    user.expectAllShown();
}

// Texts and numbers that a file may hold but the fields could not take are shown whole and
// come back unchanged.
TEST(FilmEntryDialog, LongValuesFromAFileSurviveOk) {
    // The title has 70 characters against a limit of 50, the country 60 against 40, and the
    // cassette number five digits against four. The limits may stop typing, but they must not
    // shorten what the record already holds.
    FilmRecord film = titled(std::string(70, 'T'));
    film.setText(TextField::Country, std::string(60, 'L'));
    film.cassetteNumber = 12345;
    film.addActor(std::string(45, 'A'), "Rolle", true);
    FilmRecord before = film;
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), std::string(70, 'T'));
        // The entry dialog is confirmed without a change, so the actor's 45 characters have to
        // pass through its name field uncut as well.
        d.doubleClick(ids::kFilmActors, 0);
        d.press(ids::kOk);
    });
    user.on(ids::kActorEntryDialog, [](DialogProbe& e) { e.press(ids::kOk); });
    EXPECT_TRUE(editFilmDialog(film, {}, nullptr));
    EXPECT_EQ(film, before);
    user.expectAllShown();
}

TEST(FilmEntryDialog, HelpButtonShowsItsPanel) {
    FilmRecord film = titled("Alien");
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        d.press(ids::kHelp);
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(editFilmDialog(film, {}, nullptr));
    EXPECT_EQ(helpPanels(user), std::vector<int>{ids::kDialogHelpPanelBase + 14});
}

}  // namespace
}  // namespace spulora
