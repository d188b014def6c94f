#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "window/modal_runner.hpp"
#include "window/window.hpp"

// The help window: shows panels of the help file, its contents and its index. The file is
// read when help is first asked for; a missing or unreadable file is reported in the window
// itself and the program goes on.
namespace spulora::window {

class HelpViewer : public Window {
public:
    HelpViewer(std::string fileName, std::string_view windowTitle);
    ~HelpViewer() override;

    // Shows the request and brings the window up. Asked for from a modal dialog, the window
    // belongs to that dialog (the dialog does not block it) and stands beside it, not over it.
    void show(const HelpRequest& request);
    // Whether the help window, shown, overlaps the other window (shown) on the screen.
    bool covers(const Window& other) const;
    // Shown and not blocked by a modal dialog: it takes clicks and keys.
    bool takesInput() const;
    int currentPanel() const;       // 0 when contents, index or a message is shown
    std::string shownText() const;  // the plain text on display, UTF-8
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace spulora::window
