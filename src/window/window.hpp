#pragma once

#include <memory>
#include <string>
#include <string_view>

// The common base of frame windows, child windows and dialogs: something that has a title and
// can own dialogs. The Qt widget behind it is known only inside the window layer.
namespace spulora::window {

namespace detail {
struct WindowAccess;
}

class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setTitle(std::string_view cp850Text);
    std::string title() const;
    bool isVisible() const;

protected:
    Window();

private:
    friend struct detail::WindowAccess;
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace spulora::window
