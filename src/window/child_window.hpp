#pragma once

#include <memory>
#include <string_view>

#include "window/geometry.hpp"
#include "window/image.hpp"
#include "window/paint_surface.hpp"
#include "window/window.hpp"

// A child window on the frame's desktop: a client area painted by the program (bottom-left
// origin), optional scroll bars, mouse clicks. Put it on the desktop with Desktop::add, which
// owns it from then on and destroys it when it is closed.
namespace spulora::window {

namespace detail {
struct ChildAccess;
}

enum class Orientation { vertical, horizontal };

enum class ScrollAction {
    lineBack,        // line up / line left
    lineForward,     // line down / line right
    pageBack,        // page up / page left
    pageForward,     // page down / page right
    sliderTracking,  // the slider is being dragged
    sliderReleased,  // the slider was let go at a position
};

class FrameWindow;

class ChildWindow : public Window {
public:
    struct Impl;  // the window layer's side, opaque to the program

    explicit ChildWindow(std::string_view title, bool withScrollBars = true);
    ~ChildWindow() override;

    Size clientSize() const;
    void invalidate();  // repaint the whole client area
    // Moves the present picture by dx to the right and dy upwards; only the uncovered strip is
    // repainted.
    void scrollContents(int dx, int dy);
    // A scroll bar in the window's own units (rows, pixels): the slider at `position`, from 0
    // to total - visible, its length the share `visible` of `total`. While everything is
    // visible the bar is inactive.
    void setScrollBar(Orientation which, int position, int visible, int total);
    int scrollBarPosition(Orientation which) const;
    void setIcon(const Image& image);
    void close();  // as the close control does: asks onCloseQuery first

protected:
    virtual void onPaint(PaintSurface& surface) {}
    virtual void onSize(Size client) {}
    // `position` is the slider's position after the action, in the units of setScrollBar;
    // sliderTracking reports every move while the slider is dragged.
    virtual void onScroll(Orientation which, ScrollAction action, int position) {}
    virtual void onMouseClick(MouseButton button, Point at) {}
    // A key pressed while the client area has the focus (a click gives it); true when used.
    virtual bool onKey(const KeyEvent& key) { return false; }
    // The mouse wheel turned by `notches` (positive: away from the user) with the modifiers
    // held (KeyModifier bits).
    virtual void onWheel(int notches, unsigned modifiers) {}
    virtual bool onCloseQuery() { return true; }

private:
    friend struct detail::ChildAccess;
    std::unique_ptr<Impl> impl_;
};

}  // namespace spulora::window
