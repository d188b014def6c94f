#include "dialogs/film_display_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.hpp"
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
    film.setText(TextField::Title,
                 "Die R\x81"
                 "ckkehr");
    film.setText(TextField::Director, "Fritz Lang");
    film.setText(TextField::Country, "Deutschland");
    film.setText(TextField::RecordingMode, "lp");
    film.runningTime = 117;
    for (int i = 0; i < 10; ++i) {
        std::string name = "Darsteller " + std::string(1, static_cast<char>('A' + i));
        film.addActor(name, "", i % 3 == 0);
    }
    film.addCrewMember("Kamera", "Paul Kern");
    FilmRecord before = film;

    ScriptedUser user;
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filmdaten Ausgabe");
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

}  // namespace
}  // namespace spulora
