#include "window/application.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <stdexcept>

#include "window/frame_window.hpp"
#include "window/help_viewer.hpp"
#include "window/qt_support.hpp"

namespace spulora::window {
namespace {
Application* theApplication = nullptr;

// Qt's own dialogs and menus (file dialogs, the print and page set-up dialogs, the context
// menus of entry fields, standard buttons) speak German whatever the system's locale: the
// German catalogue from Qt's translations folder. Without it they stay English.
std::unique_ptr<QTranslator> installGermanQtTexts() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
}  // namespace

struct Application::Impl {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTranslator> qtTexts;
    std::string title;
    FrameWindow* mainWindow = nullptr;
    std::unique_ptr<HelpViewer> help;
    std::vector<std::string> arguments;  // as the system gave them, byte for byte
};

Application::Application(int& argc, char** argv, std::string_view title)
    : impl_(std::make_unique<Impl>()) {
    if (theApplication != nullptr) throw std::logic_error("a second Application");
    impl_->app = std::make_unique<QApplication>(argc, argv);
    // Qt has taken its own options (-platform ...) out of argv by now.
    for (int i = 1; i < argc; ++i) impl_->arguments.emplace_back(argv[i]);
    impl_->qtTexts = installGermanQtTexts();
    impl_->title = std::string(title);
    QApplication::setApplicationName(toQt(title));
    // The program ends when its main window has closed, not when the last window did.
    QApplication::setQuitOnLastWindowClosed(false);
    theApplication = this;
}

Application::~Application() {
    impl_->help.reset();
    theApplication = nullptr;
}

Application& Application::instance() {
    if (theApplication == nullptr) throw std::logic_error("no Application");
    return *theApplication;
}

bool Application::exists() {
    return theApplication != nullptr;
}

const std::string& Application::title() const {
    return impl_->title;
}

std::vector<std::string> Application::arguments() const {
    return impl_->arguments;
}

void Application::setMainWindow(FrameWindow* frame) {
    impl_->mainWindow = frame;
}

FrameWindow* Application::mainWindow() const {
    return impl_->mainWindow;
}

void Application::setHelp(std::string fileName, std::string_view windowTitle) {
    impl_->help = std::make_unique<HelpViewer>(std::move(fileName), windowTitle);
}

HelpViewer* Application::helpViewer() const {
    return impl_->help.get();
}

int Application::run() {
    if (impl_->mainWindow == nullptr) return 1;
    impl_->mainWindow->show();
    return QApplication::exec();
}

}  // namespace spulora::window
