/*
 * Drives the dialog that finds a cassette with enough free tape for a recording, from the menu
 * command to the film stored in the document. Each test first registers with user.on() what the
 * user does in a dialog, then chooses the menu command that opens it, and afterwards checks the
 * document. The fixture fills the document with films whose running times give each cassette a
 * known amount of free tape. The expected lists follow from those figures, the tape length and the
 * recording mode, so changing a film in SetUp() shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"

// "Platz ~finden" from the menu, with the film entry form it opens.
namespace spulora::test {
namespace {

using namespace spulora::literals;
using window::DialogProbe;
using Lines = std::vector<std::string>;

constexpr int kTime = ids::kSpaceRunningTime;
constexpr int kList = ids::kSpaceCassettes;

// An empty mode leaves the recording mode of the film unset.
struct Film {
    const char* title;
    std::int16_t cassette;
    std::int16_t position;
    std::int16_t minutes;
    const char* mode = "";
};

// On tapes of 240 minutes: cassette 1 has 23 minutes free, cassette 2 (one lp film of 102
// minutes) 189, cassette 3 103 and a film without running time, cassette 4 is over-full.
class SpaceAssistant : public MainWindowTest {
protected:
    // The figures are 117 + 100 = 217 minutes on cassette 1, 102 / 2 = 51 on cassette 2, 137 on
    // cassette 3 and 191 + 170 = 361 on cassette 4. Fargo has cassette number 0 and so belongs to
    // no cassette.
    void SetUp() override {
        start();
        for (const Film& f : std::initializer_list<Film>{{"Alien", 1, 1, 117},
                                                         {"Brazil", 1, 2, 100},
                                                         {"Casablanca", 2, 1, 102, "lp"},
                                                         {"Dune", 3, 1, 137},
                                                         {"Eraserhead", 3, 3, 0},
                                                         {"Fargo", 0, 0, 98},
                                                         {"Gandhi", 4, 1, 191},
                                                         {"Heat", 4, 2, 170}}) {
            FilmRecord film;
            film.setText(TextField::Title, f.title);
            film.cassetteNumber = f.cassette;
            film.position = f.position;
            film.runningTime = f.minutes;
            if (*f.mode != 0) film.setText(TextField::RecordingMode, f.mode);
            main->document().insertFilm(film);
        }
        // The films went straight into the document, so the menu states must be refreshed before a
        // test can choose the command, which is disabled while there is no film.
        main->updateCommandStates();
    }
    const FilmRecord* film(std::string_view title) {
        return main->document().findFilmByTitle(title);
    }
};

TEST_F(SpaceAssistant, ListsTheCassettesWithRoomBestFitFirstAsTheUserTypes) {
    user.on(ids::kSpaceAssistantDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Platz finden");
        EXPECT_TRUE(d.isChecked(ids::kSpaceShortPlay));
        // Four characters are enough for the largest accepted time, 1000.
        EXPECT_EQ(d.textLimit(kTime), 4);
        EXPECT_EQ(d.focused(), kTime);
        EXPECT_TRUE(d.items(kList).empty());
        EXPECT_FALSE(d.isEnabled(ids::kEnterButton));
        EXPECT_EQ(d.text(ids::kSpaceHeading),
                  "Bitte die Laufzeit in Minuten eingeben (1 bis 1000; Bandl\x84nge 240 min).");

        d.type(kTime, "95");
        EXPECT_EQ(d.text(ids::kSpaceHeading),
                  "Kassetten mit Platz f\x81r 95 min in sp (Bandl\x84nge 240 min):");
        // The rows are sorted by what is left afterwards, least first: 103 - 95 = 8, 189 - 95 =
        // 94, 240 - 95 = 145. Cassette 1 has only 23 minutes and cassette 4 none, so both are
        // missing. The new cassette still gets number 5, one above the highest in use.
        EXPECT_EQ(d.items(kList),
                  (Lines{"Kassette 3: 103 min frei, danach 8 min übrig, 1 Film ohne Laufzeit"_cp,
                         "Kassette 2: 189 min frei, danach 94 min übrig"_cp,
                         "Kassette 5 (neu): 240 min frei, danach 145 min übrig"_cp}));
        // The best fit is preselected, so pressing the enter button right away takes it.
        EXPECT_EQ(d.selected(kList), 0);
        EXPECT_TRUE(d.isEnabled(ids::kEnterButton));

        // In lp the recording takes 48 minutes; on cassette 2 its half and that of the lp film
        // there are taken together: (102 + 95) / 2 rounds up to 99.
        d.click(ids::kSpaceLongPlay);
        EXPECT_EQ(d.items(kList),
                  (Lines{"Kassette 3: 103 min frei, danach 55 min übrig, 1 Film ohne Laufzeit"_cp,
                         "Kassette 2: 189 min frei, danach 141 min übrig"_cp,
                         "Kassette 5 (neu): 240 min frei, danach 192 min übrig"_cp}));

        // The times on either side of 1 to 1000, a text that is no number and an empty field each
        // have to clear the rows left by the previous input and disable the button.
        for (const char* wrong : {"0", "1001", "x", ""}) {
            d.type(kTime, wrong);
            EXPECT_TRUE(d.items(kList).empty()) << wrong;
            EXPECT_FALSE(d.isEnabled(ids::kEnterButton)) << wrong;
        }
        // Going back to sp matters here: in lp, 241 minutes would take only 121 and still fit.
        d.click(ids::kSpaceShortPlay);
        d.type(kTime, "241");
        EXPECT_TRUE(d.items(kList).empty());
        EXPECT_EQ(d.text(ids::kSpaceHeading),
                  "Keine Kassette hat Platz f\x81r 241 min in sp (Bandl\x84nge 240 min).");
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdFindSpace);
    // Searching alone must neither mark the document as modified nor add a film.
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_EQ(main->document().size(), 8u);
}

// The two steps of the collector: the running time, then "~Film eingeben" on the best fit.
TEST_F(SpaceAssistant, EntersTheNewFilmOnTheChosenCassetteAfterItsLastFilm) {
    user.on(ids::kSpaceAssistantDialog, [](DialogProbe& d) {
        d.type(kTime, "110");
        EXPECT_EQ(d.items(kList),
                  (Lines{"Kassette 2: 189 min frei, danach 79 min übrig"_cp,
                         "Kassette 5 (neu): 240 min frei, danach 130 min übrig"_cp}));
        d.press(ids::kEnterButton);
    });
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        // The form opens filled in from the chosen row and the typed time: position 2 follows
        // Casablanca at position 1. The mode is the one chosen in the assistant, not the lp of the
        // film already there.
        EXPECT_EQ(d.text(ids::kFilmCassetteNumber), "2");
        EXPECT_EQ(d.text(ids::kFilmPosition), "2");
        EXPECT_EQ(d.text(ids::kFilmRunningTime), "110");
        EXPECT_EQ(d.text(ids::kFilmRecordingMode), "sp");
        // Only the title is typed, so the other values checked in the stored film must come from
        // the prefilled fields.
        d.type(ids::kFilmTitle, "Metropolis");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdFindSpace);
    const FilmRecord* entered = film("Metropolis");
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->cassetteNumber, 2);
    EXPECT_EQ(entered->position, 2);
    EXPECT_EQ(entered->runningTime, 110);
    EXPECT_EQ(entered->recordingMode(), "sp");
    EXPECT_EQ(main->modifiedFlag(), 1);
    // Entered as every film is: it can be taken back.
    ASSERT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
    user.on(ids::kUndoDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(101), Lines{"EINGEBEN - Metropolis"});
        d.select(101, 0);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdUndo);
    // The lookup is repeated because undoing removes the film that the earlier pointer referred
    // to.
    EXPECT_EQ(film("Metropolis"), nullptr);
}

TEST_F(SpaceAssistant, ANewCassetteStartsAtPositionOneAndACancelledFormKeepsTheAssistantOpen) {
    user.on(ids::kSpaceAssistantDialog, [](DialogProbe& d) {
        d.type(kTime, "200");
        d.click(ids::kSpaceLongPlay);
        // Half of 200 is 100. Cassette 3 keeps 103 - 100 = 3 minutes, cassette 2 keeps 240 - (102
        // + 200) / 2 = 89, and the new one 140, which gives the order of the rows.
        ASSERT_EQ(d.items(kList).size(), 3u);  // 100 minutes of tape: cassettes 3, 2 and 5
        d.doubleClick(kList, 1);
        EXPECT_FALSE(d.isDismissed());  // the form was cancelled
        d.doubleClick(kList, 2);
        EXPECT_TRUE(d.isDismissed());
    });
    // Two handlers are registered for the same dialog and are used up in order: the first answers
    // the form for cassette 2 and cancels, the second the one for cassette 5.
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmCassetteNumber), "2");
        d.type(ids::kFilmTitle, "Nie eingegeben");
        d.press(ids::kCancel);
    });
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmCassetteNumber), "5");
        EXPECT_EQ(d.text(ids::kFilmPosition), "1");
        EXPECT_EQ(d.text(ids::kFilmRecordingMode), "lp");
        d.type(ids::kFilmTitle, "Nosferatu");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdFindSpace);
    EXPECT_EQ(film("Nie eingegeben"), nullptr);
    ASSERT_NE(film("Nosferatu"), nullptr);
    EXPECT_EQ(film("Nosferatu")->cassetteNumber, 5);
    EXPECT_EQ(film("Nosferatu")->recordingMode(), "lp");
}

TEST_F(SpaceAssistant, TheTapeLengthFromThePreferencesDecidesWhatFits) {
    user.on(ids::kTapeLengthDialog, [](DialogProbe& d) {
        d.type(ids::kTapeLengthField, "300");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdTapeLength);
    EXPECT_EQ(main->tapeLength(), 300);
    user.on(ids::kSpaceAssistantDialog, [](DialogProbe& d) {
        d.type(kTime, "70");
        // With 300 minutes, cassette 1 has 300 - 217 = 83 free and becomes the best fit for 70;
        // with 240 it had 23 and would not be listed.
        EXPECT_EQ(d.items(kList).front(), "Kassette 1: 83 min frei, danach 13 min übrig"_cp);
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdFindSpace);
}

TEST_F(SpaceAssistant, NeedsAFilm) {
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdFindSpace));
    main->document().clearAll();
    // clearAll() acts on the document alone, so the menu item only turns grey after this refresh.
    main->updateCommandStates();
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdFindSpace));
}

}  // namespace
}  // namespace spulora::test
