#include "window/modal_runner.hpp"

#include <QCursor>
#include <QMenu>
#include <QTimer>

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
        if (!impl.dismissed) dialog.dismiss(kDialogClosed);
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
        for (QMenu* sub : popup.findChildren<QMenu*>()) {
            QObject::connect(sub, &QMenu::hovered, &popup, hover);
        }
        QAction* chosen = popup.exec(QCursor::pos());
        showMainWindowHint(ids::kNoMenuHint);
        return chosen == nullptr ? 0 : actionId(chosen);
    }

    void showHelp(const HelpRequest& request) override {
        if (!Application::exists()) return;
        if (HelpViewer* viewer = Application::instance().helpViewer()) viewer->show(request);
    }
};

ScreenRunner& screenRunner() {
    static ScreenRunner runner;
    return runner;
}

ModalRunner* installed = nullptr;

}  // namespace

ModalRunner& modalRunner() {
    return installed != nullptr ? *installed : screenRunner();
}

ModalRunner* installModalRunner(ModalRunner* runner) {
    ModalRunner* previous = installed;
    installed = runner;
    return previous;
}

}  // namespace spulora::window
