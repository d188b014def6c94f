#include "app/application.hpp"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/file_names.hpp"
#include "print/qt_print_spooler.hpp"

namespace spulora {
namespace {

// The folders that may hold the help file: the one the program was started in, then the
// program's own folder, then the data folder of an installation, found relative to the
// program so that an installation works under any prefix.
std::vector<std::string> helpFolders(const std::filesystem::path& current) {
    std::vector<std::string> folders{current.native()};
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && program.has_parent_path()) {
        folders.push_back(program.parent_path().native());
        folders.push_back((program.parent_path() / SPULORA_DATA_FROM_PROGRAM).lexically_normal());
    }
    return folders;
}

}  // namespace

Application::Application(int& argc, char** argv) : application_(argc, argv, "Spulora") {}

void Application::createMainWindow() {
    // The document's printer, made with the main window, lists the system's print queues.
    installPrintSpooler(std::make_shared<QtPrintSpooler>());
    mainWindow_ = std::make_unique<MainWindow>(application_.title());
    application_.setMainWindow(mainWindow_.get());
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error) {
        application_.setHelp(findHelpFile(helpFolders(folder)),
                             application_.title() + " Online Hilfe");
    }
}

int Application::run() {
    createMainWindow();
    mainWindow_->setupFrame();
    mainWindow_->setupWindow(application_.arguments());
    return application_.run();
}

}  // namespace spulora
