/*
 * Checks the table of toolbar buttons and the layout made from the settings. toolbarLayout returns
 * the shown buttons in order, each with its command, bitmap and x position, and the two helpers
 * pull out one column for comparison.
 */
#include "prefs/toolbar_settings.hpp"

#include <gtest/gtest.h>

#include <set>

#include "resources/ids.hpp"

namespace spulora {
namespace {

std::vector<int> commands(const std::vector<ToolbarPlace>& places) {
    std::vector<int> out;
    for (const auto& place : places) out.push_back(place.command);
    return out;
}

std::vector<int> xs(const std::vector<ToolbarPlace>& places) {
    std::vector<int> out;
    for (const auto& place : places) out.push_back(place.x);
    return out;
}

// The group sizes 4, 7, 6, 5 and 1 add up to 23. With 23 different bitmaps from 1 to 23, no number
// is missing and none is used twice.
TEST(ToolbarButtons, EveryBitmapServesExactlyOneButtonAndGroupsHaveTheirSizes) {
    std::set<int> bitmaps;
    std::array<int, kToolbarGroupCount> sizes{};
    for (const ToolbarButton& button : toolbarButtons()) {
        bitmaps.insert(button.bitmap);
        ++sizes[button.group];
    }
    EXPECT_EQ(bitmaps.size(), 23u);
    EXPECT_EQ(*bitmaps.begin(), 1);
    EXPECT_EQ(*bitmaps.rbegin(), 23);
    EXPECT_EQ(sizes, kToolbarGroupSizes);
}

TEST(ToolbarLayout, DefaultSettingsShowFourteenButtonsInFiveGroups) {
    auto places = toolbarLayout(ToolbarSettings{});
    EXPECT_EQ(
        commands(places),
        (std::vector<int>{ids::kCmdOpen, ids::kCmdSave, ids::kCmdPrintList, ids::kCmdEnterFilm,
                          ids::kCmdEditFilm, ids::kCmdDeleteFilm, ids::kCmdInformation,
                          ids::kCmdFilmList, ids::kCmdSearch, ids::kCmdQuery1, ids::kCmdQuery1 + 1,
                          ids::kCmdQuery1 + 2, ids::kCmdQuery4, ids::kCmdHelpContents}));
    // Buttons stand 45 apart, with 5 more between groups: the third is at 93, and the next group
    // starts at 93 + 45 + 5 = 143.
    EXPECT_EQ(xs(places),
              (std::vector<int>{3, 48, 93, 143, 188, 233, 283, 328, 378, 423, 468, 513, 558, 608}));
    EXPECT_EQ(places[0].bitmap, 2);
    EXPECT_EQ(places.back().bitmap, 14);
}

TEST(ToolbarLayout, HiddenButtonsAndEmptyGroupsTakeNoSpace) {
    ToolbarSettings settings;
    settings.groups[1] = {};         // "Bearbeiten" all off
    settings.setShown(0, 0, true);   // "Neu"
    settings.setShown(0, 2, false);  // "Speichern"
    auto places = toolbarLayout(settings);
    EXPECT_EQ(commands(places)[0], ids::kCmdNew);
    EXPECT_EQ(commands(places)[2], ids::kCmdPrintList);
    EXPECT_EQ(places[3].command, ids::kCmdInformation);
    // Three buttons precede it, and the empty group between adds no second gap: 3 + 135 + 5 = 143.
    EXPECT_EQ(places[3].x, 3 + 3 * 45 + 5);

    ToolbarSettings none;
    for (auto& group : none.groups) group = {};
    EXPECT_TRUE(toolbarLayout(none).empty());
}

}  // namespace
}  // namespace spulora
