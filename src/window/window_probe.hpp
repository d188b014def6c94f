#pragma once

#include <string>
#include <vector>

#include "window/child_window.hpp"
#include "window/frame_window.hpp"
#include "window/geometry.hpp"

// Test drivers for the frame and its child windows, acting on the real widgets as a person
// would: keys, menus, tool buttons, clicks and scroll bars. Dialogs, file dialogs and pop-up
// menus opened by these actions are answered by the installed ScriptedUser.
namespace spulora::window {

class FrameProbe {
public:
    explicit FrameProbe(FrameWindow& frame);

    // A key pressed while the frame (not a dialog) is active; accelerators act on it.
    void key(KeyEvent key);
    // Clicks the menu item; a disabled item does nothing.
    void chooseMenu(int id);
    // Opens the menus down to the item and highlights it, as moving the mouse there does.
    void highlightMenu(int id);
    void closeMenus();
    // Moves the mouse pointer over a menu title without clicking (0: over the bar behind
    // the last title), or out of the menu bar.
    void pointAtMenuTitle(int id);
    void pointerLeavesMenuBar();
    bool isMenuOpen() const;
    bool hasMenuItem(int id) const;
    bool isMenuEnabled(int id) const;
    bool isMenuChecked(int id) const;
    std::string menuText(int id) const;  // as given, with "~"; the accelerator text left out

    void pressToolButton(int command);        // left button down and up
    void holdToolButton(int command);         // left button down
    void releaseToolButton(int command);      // left button up
    std::vector<int> toolButtons() const;     // their commands, from left to right
    Rect toolButtonPlace(int command) const;  // from the top bar's bottom-left corner
    bool isToolButtonEnabled(int command) const;

    std::string statusText() const;
    std::vector<std::string> childTitles() const;  // in desktop order
    std::string activeChildTitle() const;

    void saveImage(const std::string& fileName) const;

private:
    FrameWindow* frame_;
};

class ChildWindowProbe {
public:
    explicit ChildWindowProbe(ChildWindow& child);

    void click(MouseButton button, Point at);  // client coordinates, bottom-left origin
    void key(const KeyEvent& key);             // to the client area
    void wheel(int notches, unsigned modifiers = noModifier);
    void scroll(Orientation which, ScrollAction action);  // arrows and page areas
    void dragSlider(Orientation which, int position);     // drag the slider there, hold it
    void releaseSlider(Orientation which, int position);  // drag the slider there, let go
    int scrollPosition(Orientation which) const;
    // The slider's length in percent of the track, rounded down; 100 when the bar is inactive.
    int scrollVisiblePercent(Orientation which) const;
    bool isScrollBarActive(Orientation which) const;
    void resizeClient(Size size);
    // As the sub-window's minimise and restore controls: a minimised child is not painted.
    void minimize();
    void restore();
    void paintNow();
    Color pixel(Point at) const;  // as painted now, client coordinates
    void saveImage(const std::string& fileName) const;

private:
    ChildWindow* child_;
};

}  // namespace spulora::window
