#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The one application object: the toolkit, the message loop, the main window that owns
// dialogs, and the help window.
namespace spulora::window {

class FrameWindow;
class HelpViewer;

class Application {
public:
    Application(int& argc, char** argv, std::string_view title);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& instance();  // the one that exists; a fault when there is none
    static bool exists();

    const std::string& title() const;  // code page 850
    // Command-line arguments after the program name, as native byte strings.
    std::vector<std::string> arguments() const;

    void setMainWindow(FrameWindow* frame);
    FrameWindow* mainWindow() const;

    // Enables help: the help file (native path) and the title of the help window (cp850).
    void setHelp(std::string fileName, std::string_view windowTitle);
    HelpViewer* helpViewer() const;  // nullptr while help is not set up

    // Shows the main window and dispatches messages until it has closed.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace spulora::window
