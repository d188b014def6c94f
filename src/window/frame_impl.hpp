#pragma once

// Private to the window layer: how the frame, its desktop and the child windows reach each
// other's Qt side.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "window/child_window.hpp"
#include "window/frame_window.hpp"

namespace spulora::window::detail {

struct FrameAccess {
    static bool closeQuery(FrameWindow& frame);
};

struct ChildAccess {
    static QWidget* content(ChildWindow& child);  // the widget that goes into the sub-window
    static QWidget* canvas(ChildWindow& child);   // the painted client area
    static class QScrollBar* scrollBar(ChildWindow& child, Orientation which);
    // The desktop has put the child into `sub`; `closed` runs once the child agreed to close.
    static void placed(ChildWindow& child, QMdiSubWindow* sub, std::function<void()> closed);
    static QMdiSubWindow* subWindow(ChildWindow& child);
    // The sub-window is being destroyed by Qt: the child must not delete any widget itself.
    static void forgetWidgets(ChildWindow& child);
    static bool closeQuery(ChildWindow& child);
    static void resized(ChildWindow& child);
    static void clicked(ChildWindow& child, MouseButton button, Point at);
    static bool key(ChildWindow& child, const KeyEvent& key);
    static void wheel(ChildWindow& child, int notches, unsigned modifiers);
};

}  // namespace spulora::window::detail
