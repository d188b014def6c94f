#pragma once

#include <memory>
#include <vector>

// The frame's client area holding child windows, with the classic arrangement commands.
namespace spulora::window {

class ChildWindow;
class FrameWindow;

class Desktop {
public:
    // Shows `child` on the desktop and takes it over; it is destroyed when it is closed.
    ChildWindow& add(std::unique_ptr<ChildWindow> child);
    std::vector<ChildWindow*> children() const;  // in the order they were added
    ChildWindow* active() const;

    void tile();              // side by side in a grid that fills the desktop (command 12288)
    void cascade();           // overlapping (12289)
    void closeActive();       // (12290)
    void closeAll();          // (12291); each child's close query may keep it open
    void activateNext();      // (12292)
    void activatePrevious();  // (12323)
    void invalidateAll();     // every child repaints

    // Runs one of the arrangement commands above; false for any other id.
    bool handleCommand(int commandId);

private:
    friend class FrameWindow;
    explicit Desktop(FrameWindow& frame) : frame_(&frame) {}
    FrameWindow* frame_;
};

}  // namespace spulora::window
