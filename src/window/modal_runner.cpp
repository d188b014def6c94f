/*
 * Carries out the waiting operations of the program on the screen with Qt dialogs and menus, and
 * keeps the pointer that lets another runner take over. Callers reach the current runner through
 * modalRunner, which falls back to the screen runner while none is installed. Menu hovering and
 * help requests are passed on to the application's main window and help viewer, if they exist.
 */
#include "window/modal_runner.hpp"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QUrl>

#include "window/application.hpp"
#include "window/dialog_impl.hpp"
#include "window/frame_window.hpp"
#include "window/help_viewer.hpp"
#include "window/qt_file_dialog.hpp"
#include "window/qt_menu.hpp"
#include "window/qt_support.hpp"
#include "window/standard_ids.hpp"

namespace spulora::window {
namespace {

// An id without a hint leaves the status line as it was.
void showMainWindowHint(int id) {
    if (!Application::exists()) return;
    FrameWindow* frame = Application::instance().mainWindow();
    if (frame != nullptr && frame->hasStatusHint(id)) frame->showStatusHint(id);
}

// The program's runner: everything is shown on the screen and waits for the user.
class ScreenRunner final : public ModalRunner {
public:
    void runDialog(Dialog& dialog) override {
        auto& impl = detail::DialogAccess::impl(dialog);
        QDialog* widget = impl.widget;
        if (widget == nullptr) return;
        impl.inExec = true;
        widget->exec();
        impl.inExec = false;
        // exec also returns when the user closes the window without an answer; the dialog then
        // gets kDialogClosed as its result.
        if (!impl.dismissed) dialog.dismiss(kDialogClosed);
    }

    void openDialog(Dialog& dialog) override {
        QDialog* widget = detail::DialogAccess::impl(dialog).widget;
        if (widget == nullptr) return;
        // Application-modal while it is open: the other windows repaint but take no input.
        widget->setWindowModality(Qt::ApplicationModal);
        widget->show();
        widget->raise();
        widget->activateWindow();
        // Lets the dialog paint before the caller goes on with its work.
        QCoreApplication::processEvents();
    }

    void processDialogEvents(Dialog&) override { QCoreApplication::processEvents(); }

    void closeDialog(Dialog& dialog) override {
        if (QDialog* widget = detail::DialogAccess::impl(dialog).widget) widget->hide();
    }

    std::optional<std::string> runFileDialog(const FileDialogRequest& request,
                                             Window* owner) override {
        QFileDialog dialog(detail::ownerWidget(owner));
        setUpFileDialog(dialog, request);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return chosenFile(dialog);
    }

    int runPopupMenu(const Menu& menu, Window* owner) override {
        QMenu popup(detail::ownerWidget(owner));
        fillQtMenu(&popup, menu.items);
        auto hover = [](QAction* action) { showMainWindowHint(actionId(action)); };
        QObject::connect(&popup, &QMenu::hovered, &popup, hover);
        // Must follow fillQtMenu, which creates the entries; findChildren reaches submenus at
        // every depth.
        for (QMenu* sub : popup.findChildren<QMenu*>()) {
            QObject::connect(sub, &QMenu::hovered, &popup, hover);
        }
        QAction* chosen = popup.exec(QCursor::pos());
        // The last hovered item's hint would otherwise remain after the menu has closed.
        showMainWindowHint(ids::kNoMenuHint);
        return chosen == nullptr ? 0 : actionId(chosen);
    }

    void showHelp(const HelpRequest& request) override {
        if (!Application::exists()) return;
        if (HelpViewer* viewer = Application::instance().helpViewer()) viewer->show(request);
    }

    // A file URL: the desktop chooses the program by the file's type, and the name is never
    // read as a command or an option, whatever characters it holds.
    bool openWithDesktop(const std::string& nativePath) override {
        QString path = QFile::decodeName(QByteArray::fromStdString(nativePath));
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
};

// Created at the first use and kept until the program ends.
ScreenRunner& screenRunner() {
    static ScreenRunner runner;
    return runner;
}

// Not owned: whoever installs a runner keeps it alive while it is installed.
ModalRunner* installed = nullptr;

}  // namespace

ModalRunner& modalRunner() {
    return installed != nullptr ? *installed : screenRunner();
}

// Returns null if the screen runner was in use; handing the result back in restores the former
// state either way.
ModalRunner* installModalRunner(ModalRunner* runner) {
    ModalRunner* previous = installed;
    installed = runner;
    return previous;
}

}  // namespace spulora::window
