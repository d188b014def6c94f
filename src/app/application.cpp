#include "app/application.hpp"

#include <filesystem>
#include <system_error>

#include "app/file_names.hpp"
#include "print/qt_print_spooler.hpp"

namespace spulora {

Application::Application(int& argc, char** argv) : application_(argc, argv, "Spulora") {}

void Application::createMainWindow() {
    // The document's printer, made with the main window, lists the system's print queues.
    installPrintSpooler(std::make_shared<QtPrintSpooler>());
    mainWindow_ = std::make_unique<MainWindow>(application_.title());
    application_.setMainWindow(mainWindow_.get());
    // The help file is looked for in the folder the program was started in.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error) {
        application_.setHelp(helpFilePath(folder.native()), application_.title() + " Online Hilfe");
    }
}

int Application::run() {
    createMainWindow();
    mainWindow_->setupFrame();
    mainWindow_->setupWindow(application_.arguments());
    return application_.run();
}

}  // namespace spulora
