/*
 * Runs fitToScreens over a table of saved frames, each given as x, y, width and height, against no
 * screen, one screen or two side by side, and compares the whole rectangle.
 */
#include "window/screen_fit.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace spulora::window {
namespace {

// A saved frame on today's screens: kept where it is seen whole, else brought onto the screen
// that holds most of it, never larger than that screen.
TEST(ScreenFit, KeepsWhatFitsAndBringsTheRestOntoAScreen) {
    const std::vector<Rect> one = {{0, 0, 1280, 900}};
    const std::vector<Rect> two = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    const std::vector<Rect> none;
    struct Case {
        const char* what;
        Rect saved;
        const std::vector<Rect>& screens;
        Rect expected;
    };
    // Position is pulled back only as far as needed: at y 700 a height of 600 ends at 1300, so y
    // becomes 900 - 600 = 300. In "wider than the first", 1280 columns lie on the first screen and
    // 120 on the second, so the first one counts and the width is cut to 1280. With no screens the
    // frame comes back unchanged.
    const Case cases[] = {
        {"fits", {100, 50, 800, 600}, one, {100, 50, 800, 600}},
        {"fills the screen", {0, 0, 1280, 900}, one, {0, 0, 1280, 900}},
        {"far to the right", {5000, 40, 800, 600}, one, {480, 40, 800, 600}},
        {"above and left", {-3000, -2000, 800, 600}, one, {0, 0, 800, 600}},
        {"half off the bottom", {100, 700, 800, 600}, one, {100, 300, 800, 600}},
        {"huge", {0, 0, 100000, 100000}, one, {0, 0, 1280, 900}},
        {"huge and far", {100000, 100000, 100000, 100000}, one, {0, 0, 1280, 900}},
        {"across two screens", {1000, 100, 800, 600}, two, {1000, 100, 800, 600}},
        {"on the second screen", {2000, 200, 800, 600}, two, {2000, 200, 800, 600}},
        {"below the second screen", {2000, 1000, 800, 600}, two, {2000, 480, 800, 600}},
        {"wider than the first", {-100, 0, 1500, 600}, two, {0, 0, 1280, 600}},
        {"no screens", {5000, 5000, 10, 10}, none, {5000, 5000, 10, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitToScreens(c.saved, c.screens), c.expected) << c.what;
}

}  // namespace
}  // namespace spulora::window
