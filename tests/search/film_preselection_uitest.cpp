/*
 * Plays a user through runPreselection and checks the films it hands back. Each test queues its
 * scripts on a ScriptedUser before the call, since the call runs the dialogs and returns only when
 * they are done. The result is optional: it holds film pointers after a successful search and is
 * empty after a cancel or an end. Expected titles follow the collection's order, not the order of
 * insertion.
 */
#include "search/film_preselection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::ScriptedUser;

using Lines = std::vector<std::string>;

constexpr int kField = ids::kPreselectionField;
constexpr int kCriterion = ids::kPreselectionCriterion;
constexpr int kCase = ids::kPreselectionMatchCase;
// These are positions in the field list and must follow its order. The tests read the field's text
// after choosing, so a shifted list shows up as a wrong name.
constexpr int kYearLine = 11;      // "Jahr" in the field list
constexpr int kCategoryLine = 13;  // "Kategorie"

class Preselection : public ::testing::Test {
protected:
    Preselection() {
        struct {
            const char* title;
            std::int16_t year;
        } films[] = {{"Zorro", 1975}, {"alien", 1979}, {"Alien", 1986}, {"Brazil", 1985}};
        for (const auto& f : films) {
            FilmRecord r;
            r.setText(TextField::Title, f.title);
            r.year = f.year;
            // Zorro (1975) becomes "Western" and alien (1979) "Italowestern"; the two films of the
            // eighties get no category.
            if (f.year < 1980) r.addCategory(f.year == 1975 ? "Western" : "Italowestern");
            collection.insertFilm(r);
        }
    }
    static Lines titles(const FilmSelection& films) {
        Lines out;
        for (const FilmRecord* f : films) out.emplace_back(f->title());
        return out;
    }

    FilmCollection collection;
};

TEST_F(Preselection, GivesTheMatchingFilmsInCollectionOrder) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filme editieren");
        EXPECT_EQ(d.text(kField), "Filmtitel");
        EXPECT_EQ(d.text(kCriterion), "");
        EXPECT_FALSE(d.isChecked(kCase));
        d.type(kCriterion, "ALIEN");
        d.press(ids::kOk);
    });
    auto films = runPreselection(collection, "Filme editieren");
    // Stops the test here on an empty result, which must not be dereferenced below.
    ASSERT_TRUE(films);
    EXPECT_EQ(titles(*films), (Lines{"Alien", "alien"}));
    EXPECT_EQ((*films)[0], collection.findFilmByTitle("Alien"));  // references, not copies
    user.expectAllShown();
}

TEST_F(Preselection, TheCategoryFieldFindsEveryFilmWithAMatchingCategory) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        d.choose(kField, kCategoryLine);
        EXPECT_EQ(d.text(kField), "Kategorie");
        EXPECT_TRUE(d.isEnabled(kCase));
        d.type(kCriterion, "WESTERN");
        d.press(ids::kOk);
    });
    auto films = runPreselection(collection, "Filme anzeigen");
    ASSERT_TRUE(films);
    // Z (0x5A) comes before a (0x61), so the byte order puts Zorro first.
    EXPECT_EQ(titles(*films), (Lines{"Zorro", "alien"}));
    user.expectAllShown();
}

TEST_F(Preselection, NothingFoundOffersTheLastEntriesAgain) {
    ScriptedUser user;
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        d.choose(kField, kYearLine);
        // The latest year is 1986, so nothing matches and the not-found dialog opens; its back
        // button leads to the second script for the same dialog.
        d.type(kCriterion, "1990-");
        d.press(ids::kOk);
    });
    user.on(ids::kFilmNotFoundDialog, [](DialogProbe& d) { d.press(ids::kBack); });
    user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(kField), "Jahr");
        EXPECT_EQ(d.text(kCriterion), "1990-");
        // The case box is enabled for the category but disabled for the year, whose patterns are
        // numbers.
        EXPECT_FALSE(d.isEnabled(kCase));
        d.type(kCriterion, "1980-1989");
        d.press(ids::kOk);
    });
    auto films = runPreselection(collection, "Filme drucken");
    ASSERT_TRUE(films);
    EXPECT_EQ(titles(*films), (Lines{"Alien", "Brazil"}));
    EXPECT_EQ(user.shownDialogs(),
              (std::vector<int>{ids::kPreselectionDialog, ids::kFilmNotFoundDialog,
                                ids::kPreselectionDialog}));
    user.expectAllShown();
}

TEST_F(Preselection, CancelAndEndGiveNothing) {
    {
        ScriptedUser user;
        user.on(ids::kPreselectionDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
        EXPECT_FALSE(runPreselection(collection, "Filme anzeigen"));
        user.expectAllShown();
    }
    {
        ScriptedUser user;
        user.on(ids::kPreselectionDialog, [](DialogProbe& d) {
            d.type(kCriterion, "alien");
            d.click(kCase);  // only the upper-case ALIEN would match now
            d.type(kCriterion, "ALIEN");
            d.press(ids::kOk);
        });
        // Ending here gives up the whole preselection, where the back button would ask again.
        user.on(ids::kFilmNotFoundDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
        EXPECT_FALSE(runPreselection(collection, "Filme anzeigen"));
        user.expectAllShown();
    }
}

}  // namespace
}  // namespace spulora
