#pragma once

#include <memory>

#include "app/main_window.hpp"
#include "window/application.hpp"

namespace spulora {

// The program run: the window layer's application object with the title "Spulora", and the
// one main window.
class Application {
public:
    Application(int& argc, char** argv);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates the main window, sets it up and dispatches messages until it has closed. The
    // result is the process's exit status.
    int run();
    MainWindow* mainWindow() const { return mainWindow_.get(); }

private:
    void createMainWindow();

    window::Application application_;
    std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace spulora
