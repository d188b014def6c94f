#include "window/child_window.hpp"

#include <gtest/gtest.h>

#include "window/frame_window.hpp"
#include "window/window_probe.hpp"

namespace spulora::window {
namespace {

// Paints a red square in the bottom-left corner and a blue line along the top row; records
// clicks and scroll commands.
class Canvas : public ChildWindow {
public:
    Canvas() : ChildWindow("Tabelle -1-") {}
    int paints = 0;
    std::vector<Point> rightClicks;
    std::vector<std::pair<ScrollAction, int>> scrolls;
    AdvanceTable advances{};

protected:
    void onPaint(PaintSurface& surface) override {
        ++paints;
        surface.fillRect({0, 0, 10, 10}, Color::palette(2));
        surface.setColor(Color::palette(1));
        int top = surface.size().height - 1;
        surface.drawLine({0, top}, {surface.size().width - 1, top});
        surface.setFont({"Tms Rmn", 15});
        advances = surface.advances();
        surface.setColor(Color::palette(7));
        surface.drawText({20, 20}, "Alien \x8E");
    }
    void onMouseClick(MouseButton button, Point at) override {
        if (button == MouseButton::right) rightClicks.push_back(at);
    }
    void onScroll(Orientation which, ScrollAction action, int position) override {
        if (which == Orientation::vertical) scrolls.emplace_back(action, position);
    }
};

TEST(ChildWindow, PaintsWithTheOriginAtTheBottomLeft) {
    FrameWindow frame("Spulora");
    frame.show();
    auto& canvas = static_cast<Canvas&>(frame.desktop().add(std::make_unique<Canvas>()));
    ChildWindowProbe probe(canvas);
    probe.resizeClient({200, 100});
    EXPECT_EQ(canvas.clientSize(), (Size{200, 100}));
    probe.paintNow();
    EXPECT_GT(canvas.paints, 0);
    EXPECT_EQ(probe.pixel({0, 0}), Color::palette(2));
    EXPECT_EQ(probe.pixel({9, 9}), Color::palette(2));
    EXPECT_NE(probe.pixel({10, 10}), Color::palette(2));
    EXPECT_EQ(probe.pixel({100, 99}), Color::palette(1));
    EXPECT_NE(probe.pixel({100, 0}), Color::palette(1));

    // Widths come from the advance table the surface draws with.
    EXPECT_EQ(canvas.advances, fontAdvances({"Tms Rmn", 15}));
    EXPECT_GT(textWidth(canvas.advances, "W"), textWidth(canvas.advances, "i"));
    EXPECT_EQ(textWidth(canvas.advances, "Alien"), canvas.advances['A'] + canvas.advances['l'] +
                                                       canvas.advances['i'] + canvas.advances['e'] +
                                                       canvas.advances['n']);
}

TEST(ChildWindow, ClicksAndScrollCommandsArriveInOurCoordinates) {
    FrameWindow frame("Spulora");
    frame.show();
    auto& canvas = static_cast<Canvas&>(frame.desktop().add(std::make_unique<Canvas>()));
    ChildWindowProbe probe(canvas);
    probe.resizeClient({200, 100});
    probe.click(MouseButton::right, {5, 7});
    probe.click(MouseButton::left, {1, 1});
    EXPECT_EQ(canvas.rightClicks, std::vector<Point>{(Point{5, 7})});

    // Units of the window: rows 11 to 20 of 30 shown, the slider a third of the track.
    canvas.setScrollBar(Orientation::vertical, 10, 10, 30);
    EXPECT_EQ(probe.scrollPosition(Orientation::vertical), 10);
    EXPECT_EQ(probe.scrollVisiblePercent(Orientation::vertical), 33);
    EXPECT_TRUE(probe.isScrollBarActive(Orientation::vertical));
    probe.scroll(Orientation::vertical, ScrollAction::lineForward);
    probe.scroll(Orientation::vertical, ScrollAction::pageBack);
    probe.dragSlider(Orientation::vertical, 12);
    probe.releaseSlider(Orientation::vertical, 15);
    ASSERT_GE(canvas.scrolls.size(), 4u);
    EXPECT_EQ(canvas.scrolls[0].first, ScrollAction::lineForward);
    EXPECT_EQ(canvas.scrolls[1].first, ScrollAction::pageBack);
    EXPECT_EQ(canvas.scrolls[2], std::make_pair(ScrollAction::sliderTracking, 12));
    EXPECT_EQ(canvas.scrolls.back(), std::make_pair(ScrollAction::sliderReleased, 15));
    // Everything visible: the bar is inactive and takes no clicks.
    canvas.setScrollBar(Orientation::vertical, 0, 30, 30);
    EXPECT_FALSE(probe.isScrollBarActive(Orientation::vertical));
    const std::size_t before = canvas.scrolls.size();
    probe.scroll(Orientation::vertical, ScrollAction::pageForward);
    EXPECT_EQ(canvas.scrolls.size(), before);
    canvas.scrollContents(0, 22);
    canvas.invalidate();
}

}  // namespace
}  // namespace spulora::window
