/*
 * Checks the dialog that displays a film without editing it: the texts and lists it shows, the
 * picture it picks and the files it lets the user open. Each test fills a FilmRecord, registers
 * scripts with ScriptedUser and calls showFilmDialog, which plays them before it returns. What the
 * user object recorded, such as help requests and opened files, is checked afterwards. The fixture
 * also names a collection file, against whose folder relative file and picture names are resolved.
 */
#include "dialogs/film_display_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/film_references.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::ScriptedUser;

// The help panels asked for, in order.
std::vector<int> helpPanels(const ScriptedUser& user) {
    std::vector<int> panels;
    for (const auto& r : user.helpRequests()) panels.push_back(r.panel);
    return panels;
}

TEST(FilmDisplayDialog, ShowsTheFilmWithEmptyZeroNumbersAndLeavesItUnchanged) {
    FilmRecord film;
    // The split keeps the c, a hex digit, out of the escape before it.
    film.setText(TextField::Title,
                 "Die R\x81"
                 "ckkehr");
    film.setText(TextField::Director, "Fritz Lang");
    film.setText(TextField::Country, "Deutschland");
    film.setText(TextField::RecordingMode, "lp");
    film.runningTime = 117;
    // The leads are i = 0, 3, 6 and 9, which gives A, D, G and J. They must head the list below,
    // followed by the other six, with the order of entry kept inside each group.
    for (int i = 0; i < 10; ++i) {
        std::string name = "Darsteller " + std::string(1, static_cast<char>('A' + i));
        film.addActor(name, "", i % 3 == 0);
    }
    film.addCrewMember("Kamera", "Paul Kern");
    FilmRecord before = film;

    ScriptedUser user;
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filmdaten Ausgabe");
        // The first three are numbers left at 0, the last two are texts that were not set; both
        // kinds must appear as an empty field, not as "0".
        for (int id : {ids::kFilmCassetteNumber, ids::kFilmPosition, ids::kFilmYear,
                       ids::kFilmProducer, ids::kFilmSoundType}) {
            EXPECT_EQ(d.text(id), "") << id;
        }
        EXPECT_EQ(d.text(ids::kFilmRunningTime), "117");
        EXPECT_EQ(d.text(ids::kFilmTitle),
                  "Die R\x81"
                  "ckkehr");
        EXPECT_EQ(d.text(ids::kFilmDirector), "Fritz Lang");
        EXPECT_EQ(d.text(ids::kFilmCountry), "Deutschland");
        EXPECT_EQ(d.text(ids::kFilmRecordingMode), "lp");
        EXPECT_EQ(d.items(ids::kFilmActors),
                  (std::vector<std::string>{"Darsteller A *", "Darsteller D *", "Darsteller G *",
                                            "Darsteller J *", "Darsteller B", "Darsteller C",
                                            "Darsteller E", "Darsteller F", "Darsteller H",
                                            "Darsteller I"}));
        EXPECT_EQ(d.items(ids::kFilmCrew), std::vector<std::string>{"Kamera: Paul Kern"});
        d.key(window::KeyEvent::virtualKey(window::VirtualKey::f1));
        d.press(ids::kOk);
    });
    showFilmDialog(film, nullptr);
    EXPECT_EQ(film, before);
    EXPECT_EQ(helpPanels(user), std::vector<int>{ids::kDialogHelpPanelBase + 13});
    user.expectAllShown();
}

// The picture fixtures: cover.png 40 x 60, still.jpg 80 x 50, wide.png 1200 x 300, and
// kein_bild.jpg, which is text. The collection's file lies beside them.
const std::string kPictures = std::string(SPULORA_TEST_DATA) + "/pictures";

// The collection file source is set through a free function and outlives a test, so the destructor
// clears it again; otherwise a later test would resolve names against this folder. Each test gets
// its own film and its own scripted user.
class FilmDisplay : public ::testing::Test {
protected:
    FilmDisplay() {
        setCollectionFileSource([] { return kPictures + "/FILME.VDB"; });
        film.setText(TextField::Title, "Rio Bravo");
    }
    ~FilmDisplay() override { setCollectionFileSource(nullptr); }

    FilmRecord film;
    ScriptedUser user;
};

// The size as drawn, after any scaling; {0, 0} means that no picture is shown.
window::Size pictureShown(DialogProbe& d) {
    return d.dialog().pictureSize(ids::kFilmCover);
}

TEST_F(FilmDisplay, ShowsTheListsAndTheFirstReadablePictureScaledToFit) {
    film.addCategory("Western");
    film.addCategory("*Favorit*");
    film.addFile("rio bravo.txt");
    // The line numbers used in the script follow this order: 0 is missing, 1 is text, 2 to 4 are
    // images, and the absolute path added afterwards is 5.
    for (auto p : {"fehlt.jpg", "kein_bild.jpg", "cover.png", "still.jpg", "wide.png"})
        film.addPicture(p);
    film.addPicture(kPictures + "/still.jpg");  // absolute
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kFilmCategories),
                  (std::vector<std::string>{"Western", "*Favorit*"}));
        EXPECT_EQ(d.items(ids::kFilmFiles), std::vector<std::string>{"rio bravo.txt"});
        EXPECT_EQ(d.items(ids::kFilmPictures).size(), 6u);
        // The first two name no image: the cover is the third, at its own size.
        EXPECT_EQ(d.selected(ids::kFilmPictures), 2);
        EXPECT_EQ(pictureShown(d), (window::Size{40, 60}));
        d.select(ids::kFilmPictures, 3);
        EXPECT_EQ(pictureShown(d), (window::Size{80, 50}));
        // Larger than the room: scaled down, the aspect kept.
        d.select(ids::kFilmPictures, 4);
        window::Size wide = pictureShown(d);
        // The exact size depends on the room in the dialog, so only bounds are checked. The image
        // is 4 to 1, and the tolerance of 4 allows the height to be rounded by one pixel: 402 wide
        // gives a height of 100 or 101, thus 400 or 404.
        EXPECT_LT(wide.width, 1200);
        EXPECT_GT(wide.width, 100);
        EXPECT_NEAR(wide.width, 4 * wide.height, 4);
        // No image: nothing shown, and no message either.
        d.select(ids::kFilmPictures, 1);
        EXPECT_EQ(pictureShown(d), (window::Size{0, 0}));
        d.select(ids::kFilmPictures, 5);
        EXPECT_EQ(pictureShown(d), (window::Size{80, 50}));
        d.press(ids::kOk);
    });
    FilmRecord before = film;
    showFilmDialog(film, nullptr);
    EXPECT_EQ(film, before);
    user.expectAllShown();
}

TEST_F(FilmDisplay, AFilmWithoutReadablePicturesShowsNone) {
    film.addPicture("cover.png/");  // not a file
    film.addPicture(".");
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        // Both lines are in the list, but neither can be shown, so none is preselected.
        EXPECT_EQ(d.selected(ids::kFilmPictures), -1);
        EXPECT_EQ(pictureShown(d), (window::Size{0, 0}));
        d.press(ids::kOk);
    });
    showFilmDialog(film, nullptr);
}

// "Öffnen" is there only for a chosen line that names an existing regular file, and only a
// press hands it on.
TEST_F(FilmDisplay, AFileOpensOnAPressOnlyWhenItExists) {
    for (auto f : {"cover.png", "fehlt.txt", ".", "", kPictures.c_str()}) film.addFile(f);
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kOpenFileButton), "\x99~ffnen");
        EXPECT_FALSE(d.isEnabled(ids::kOpenFileButton));
        for (int line : {1, 2, 3, 4}) {
            d.select(ids::kFilmFiles, line);
            EXPECT_FALSE(d.isEnabled(ids::kOpenFileButton)) << line;
        }
        d.select(ids::kFilmFiles, 0);
        EXPECT_TRUE(d.isEnabled(ids::kOpenFileButton));
        d.press(ids::kOpenFileButton);
        d.press(ids::kOk);
    });
    showFilmDialog(film, nullptr);
    // The relative name is handed on with the collection's folder in front. A single entry also
    // shows that selecting lines opened nothing.
    EXPECT_EQ(user.openedFiles(), std::vector<std::string>{kPictures + "/cover.png"});
}

TEST_F(FilmDisplay, AFileTheDesktopDoesNotOpenGivesAMessage) {
    film.addFile(kPictures + "/still.jpg");
    // The attempt is still recorded in openedFiles, but it counts as failed, which brings up the
    // message.
    user.setDesktopTakesFiles(false);
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        d.select(ids::kFilmFiles, 0);
        d.press(ids::kOpenFileButton);
        // The message has been answered by its own script by now, and the film dialog must still
        // be open behind it.
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kOk);
    });
    user.on(ids::kFileNotOpenedDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    showFilmDialog(film, nullptr);
    EXPECT_EQ(user.openedFiles().size(), 1u);
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
