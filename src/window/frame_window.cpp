/*
 * Runs the main window: a Qt main window with an optional tool bar on top, an MDI desktop in the
 * middle and an optional status bar below. Menu items, tool buttons and accelerators all lead to
 * sendCommand(), which drops disabled commands and hands the rest to onCommand(); the default
 * there tries the desktop first and then the help commands. The shared state lives in
 * FrameWindow::Impl, which the Qt callbacks reach by plain pointer. Child windows are owned here,
 * and a closed one is kept until Qt has destroyed its sub-window.
 */
#include "window/frame_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <set>
#include <vector>

#include "window/application.hpp"
#include "window/child_window.hpp"
#include "window/frame_impl.hpp"
#include "window/help.hpp"
#include "window/help_viewer.hpp"
#include "window/qt_menu.hpp"
#include "window/qt_support.hpp"
#include "window/screen_fit.hpp"

namespace spulora::window {

namespace {

// The Qt window behind a FrameWindow. It reaches the Impl by plain pointer, so the FrameWindow
// destructor calls detach() before it deletes the widget; from then on closeEvent() asks nobody
// and accepts.
class FrameWidget final : public QMainWindow {
public:
    explicit FrameWidget(FrameWindow::Impl& impl) : impl_(&impl) {}
    void detach() { impl_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FrameWindow::Impl* impl_;
};

// A bar of fixed height; the frame places its tool buttons and the status field itself.
class BarWidget final : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent*) override {
        if (resized) resized();
    }
};

// Calls back for the events it watches on a widget; the widget handles them as usual.
class EventWatcher final : public QObject {
public:
    // `seen` runs before the watched widget handles the event, because an event filter comes
    // first. A callback that needs the widget's new state has to defer its work.
    EventWatcher(std::set<QEvent::Type> types, std::function<void()> seen)
        : types_(std::move(types)), seen_(std::move(seen)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (types_.count(event->type()) > 0) seen_();
        return false;
    }

private:
    std::set<QEvent::Type> types_;
    std::function<void()> seen_;
};

// Installed on the application, not on the frame, so it also sees events for dialogs and other
// objects outside it; handleKey() picks out those that concern this frame.
class KeyFilter final : public QObject {
public:
    explicit KeyFilter(FrameWindow::Impl& impl) : impl_(impl) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameWindow::Impl& impl_;
};

void setBarColour(QWidget* bar, Color color) {
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window,
                     toQColor(color, QApplication::palette().color(QPalette::Window)));
    bar->setPalette(palette);
    // A plain child widget does not fill its own background, so without this the palette colour
    // would not show.
    bar->setAutoFillBackground(true);
}

}  // namespace

struct FrameWindow::Impl {
    FrameWindow* self = nullptr;
    // Becomes null by itself when Qt destroys the window; handleKey() relies on that. The plain
    // pointers below belong to widgets inside this window and are valid only as long as it is.
    QPointer<QMainWindow> widget;
    QMdiArea* mdi = nullptr;
    BarWidget* topBar = nullptr;
    BarWidget* bottomBar = nullptr;
    QLabel* status = nullptr;
    // x and y count from the bottom-left corner of the bottom bar; a width of 0 or less stretches
    // the field across the bar.
    Rect statusField{5, 3, 0, 24};
    Color statusColor = Color::defaultColor();
    std::vector<Accelerator> accelerators;
    // The record of which commands are off. Menu actions and tool buttons follow it, and an id may
    // stand here before a menu or button for it exists.
    std::set<int> disabled;
    std::map<int, StatusHint> hints;
    struct ToolButton {
        int command;
        QPointer<QPushButton> button;
        Rect place;  // from the bar's bottom-left corner
    };
    std::vector<ToolButton> toolButtons;
    // Called with the command id and true when a tool button goes down, false when it comes up.
    std::function<void(int, bool)> toolHook;
    // Menu item id to help panel id, for F1 on a highlighted item.
    std::map<int, int> menuHelp;
    std::unique_ptr<KeyFilter> keyFilter;
    std::unique_ptr<EventWatcher> barWatcher;
    bool barHintShown = false;  // a menu title's hint stands in the status line
    std::vector<std::unique_ptr<ChildWindow>> children;
    std::vector<std::unique_ptr<ChildWindow>> closedChildren;  // until their widgets are gone
    // Set first in the destructor; commands, the key filter and the callbacks of closing children
    // then do nothing.
    bool closing = false;

    // Turns the bottom-left origin into Qt's top-left one. With the default field in a bar 800
    // wide and 30 high, the width is 800 - 2 * 5 = 790 and the top is 30 - 3 - 24 = 3.
    void placeStatusField() {
        int width =
            statusField.width > 0 ? statusField.width : bottomBar->width() - 2 * statusField.x;
        int top = bottomBar->height() - statusField.y - statusField.height;
        status->setGeometry(statusField.x, top, std::max(0, width), statusField.height);
    }

    void placeToolButtons() {
        for (auto& tool : toolButtons) {
            // The QPointer is null when Qt has already destroyed the button.
            if (!tool.button) continue;
            const Rect& r = tool.place;
            // Flips the origin as for the status field: in a bar 40 high, a button with y 4 and
            // height 30 gets top 40 - 4 - 30 = 6.
            tool.button->setGeometry(r.x, topBar->height() - r.y - r.height, r.width, r.height);
        }
    }

    void connectMenuHints();
    bool handleKey(QObject* watched, QEvent* event);
    void childClosed(ChildWindow* child);
};

namespace {

void FrameWidget::closeEvent(QCloseEvent* event) {
    // A refusal ignores the event, which keeps the window open and also skips the exit from the
    // message loop below.
    if (impl_ != nullptr && !detail::FrameAccess::closeQuery(*impl_->self)) {
        event->ignore();
        return;
    }
    event->accept();
    // The message loop ends with the main window (a test without a loop is not affected).
    if (impl_ != nullptr && Application::exists() &&
        Application::instance().mainWindow() == impl_->self) {
        QCoreApplication::exit(0);
    }
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    return impl_.handleKey(watched, event);
}

}  // namespace

bool detail::FrameAccess::closeQuery(FrameWindow& frame) {
    return frame.onCloseQuery();
}

void FrameWindow::Impl::connectMenuHints() {
    QMenuBar* bar = widget->menuBar();
    auto hover = [this](QAction* action) {
        int id = actionId(action);
        // An item without a hint leaves the status line as it stands.
        if (hints.count(id) > 0) self->showStatusHint(id);
    };
    // The menu bar object stays the same when a new menu is set, so the old connection must go or
    // one hover would be handled several times.
    QObject::disconnect(bar, &QMenuBar::hovered, nullptr, nullptr);
    QObject::connect(bar, &QMenuBar::hovered, widget, [this, hover](QAction* action) {
        hover(action);
        barHintShown = true;
    });
    // The bar tells when a title is highlighted, not when the pointer leaves it: after the
    // bar has handled a move or the leaving, no title highlighted and no menu open means
    // the empty hint.
    if (!barWatcher) {
        barWatcher = std::make_unique<EventWatcher>(
            std::set<QEvent::Type>{QEvent::MouseMove, QEvent::Leave}, [this] {
                if (!barHintShown) return;
                // A zero timer runs on the next turn of the event loop, after the bar has
                // processed the event. With `widget` as context the call is dropped if the window
                // dies first.
                QTimer::singleShot(0, widget, [this] {
                    QMenuBar* bar = widget->menuBar();
                    if (!barHintShown || bar->activeAction() != nullptr ||
                        QApplication::activePopupWidget() != nullptr)
                        return;
                    barHintShown = false;
                    self->showStatusHint(ids::kNoMenuHint);
                });
            });
        bar->installEventFilter(barWatcher.get());
    }
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        QObject::connect(menu, &QMenu::hovered, widget, hover);
        QObject::connect(menu, &QMenu::aboutToHide, widget, [this] {
            // When the last menu has closed, the empty hint returns.
            QTimer::singleShot(0, widget, [this] {
                // Moving on to the next menu hides the first one too; a popup that is open by now
                // means that its hints are in use.
                if (QApplication::activePopupWidget() != nullptr) return;
                barHintShown = false;
                self->showStatusHint(ids::kNoMenuHint);
            });
        });
    }
}

// Looks at each key in up to two forms, first ShortcutOverride and then KeyPress. A key it knows
// is taken in both, but commands and help run on KeyPress only, so one press acts once. Returning
// true keeps the event from the widget it was meant for.
bool FrameWindow::Impl::handleKey(QObject* watched, QEvent* event) {
    if (closing || widget.isNull()) return false;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    bool press = event->type() == QEvent::KeyPress;
    bool f1 = keyEvent->key() == Qt::Key_F1 && keyEvent->modifiers() == Qt::NoModifier;
    // F1 on a highlighted item of one of our menus shows that item's panel.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        // While a menu is open, other keys belong to it, so accelerators rest.
        if (!f1 || !press) return false;
        int id = actionId(menu->activeAction());
        auto it = menuHelp.find(id);
        // The open popup may be a menu from elsewhere, such as a context menu, so the id must also
        // be found in this frame's menu bar.
        if (it == menuHelp.end() || findQtAction(widget->menuBar()->actions(), id) == nullptr) {
            return false;
        }
        showHelpPanel(it->second);
        return true;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    // Keys typed in a dialog or another top-level window are not the frame's, and accelerators
    // must not fire there.
    if (target == nullptr || target->window() != widget) return false;
    if (f1) {
        if (press) showHelpPanel(ids::kExtendedHelpPanel);
        event->accept();
        return true;
    }
    auto key = fromQKeyEvent(*keyEvent);
    if (!key) return false;
    for (const auto& accelerator : accelerators) {
        // The first matching entry wins. The key is used up even when its command is disabled,
        // since sendCommand() drops the command only after the match.
        if (accelerator.key != *key) continue;
        // Accepting the override keeps the key from the menu bar's mnemonics.
        event->accept();
        if (press) self->sendCommand(accelerator.command);
        return true;
    }
    return false;
}

// Moves the child out of the open list but keeps it alive: its sub-window still exists and is
// deleted later. The destroyed handler in Desktop::add() releases it. An unknown child is ignored.
void FrameWindow::Impl::childClosed(ChildWindow* child) {
    auto it = std::find_if(children.begin(), children.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children.end()) return;
    closedChildren.push_back(std::move(*it));
    children.erase(it);
}

FrameWindow::FrameWindow(std::string_view title)
    : impl_(std::make_unique<Impl>()), desktop_(*this) {
    impl_->self = this;
    auto* frame = new FrameWidget(*impl_);
    impl_->widget = frame;
    detail::WindowAccess::attach(*this, frame);
    frame->setWindowTitle(toQt(title));
    // Qt no longer counts this window when it decides whether the last one has closed;
    // closeEvent() ends the message loop itself.
    frame->setAttribute(Qt::WA_QuitOnClose, false);

    auto* central = new QWidget(frame);
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    impl_->topBar = new BarWidget(central);
    // Both bars start hidden with no height and take up no room until setTopBarHeight() or
    // setBottomBarHeight() gives them some.
    impl_->topBar->setFixedHeight(0);
    impl_->topBar->hide();
    impl_->mdi = new QMdiArea(central);
    // Makes next and previous step through the children in the order they were added, not the
    // order they were last used.
    impl_->mdi->setActivationOrder(QMdiArea::CreationOrder);
    impl_->bottomBar = new BarWidget(central);
    impl_->bottomBar->setFixedHeight(0);
    impl_->bottomBar->hide();
    impl_->status = new QLabel(impl_->bottomBar);
    // Shows the text literally; Qt would otherwise try to detect markup in it.
    impl_->status->setTextFormat(Qt::PlainText);
    impl_->status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    impl_->bottomBar->resized = [impl = impl_.get()] { impl->placeStatusField(); };
    impl_->topBar->resized = [impl = impl_.get()] { impl->placeToolButtons(); };
    box->addWidget(impl_->topBar);
    box->addWidget(impl_->mdi, 1);
    box->addWidget(impl_->bottomBar);
    frame->setCentralWidget(central);
    frame->resize(800, 600);
    setBarColor(Color::palette(15));

    // Done last, because the filter can be called as soon as it is installed and reads the members
    // set up above.
    impl_->keyFilter = std::make_unique<KeyFilter>(*impl_);
    qApp->installEventFilter(impl_->keyFilter.get());
}

// The order matters. `closing` silences the callbacks, the application stops calling the key
// filter, the children go while the frame's widgets still exist, and only then is the window
// detached and deleted. The Impl itself outlives all of this.
FrameWindow::~FrameWindow() {
    impl_->closing = true;
    qApp->removeEventFilter(impl_->keyFilter.get());
    impl_->children.clear();
    impl_->closedChildren.clear();
    if (QMainWindow* widget = impl_->widget) {
        static_cast<FrameWidget*>(widget)->detach();
        delete widget;
    }
    if (Application::exists() && Application::instance().mainWindow() == this) {
        Application::instance().setMainWindow(nullptr);
    }
}

void FrameWindow::setMenuBar(const Menu& menuBar) {
    QMenuBar* bar = impl_->widget->menuBar();
    bar->clear();
    for (const auto& item : menuBar.items) {
        if (item.kind == MenuItem::Kind::submenu) {
            QMenu* menu = bar->addMenu(toQtMnemonic(item.text));
            // Titles carry their id like items do, so hovering over one can find its hint.
            menu->menuAction()->setData(item.id);
            fillQtMenu(menu, item.items);
        } else if (item.kind == MenuItem::Kind::item) {
            QAction* action = bar->addAction(toQtMnemonic(item.text));
            action->setData(item.id);
        }
    }
    // Items the menu data marks disabled start disabled as commands.
    std::function<void(const std::vector<MenuItem>&)> collect =
        [&](const std::vector<MenuItem>& items) {
            for (const auto& item : items) {
                if (item.kind == MenuItem::Kind::separator) continue;
                if (!item.enabled) enableCommand(item.id, false);
                if (item.checked) checkCommand(item.id, true);
                collect(item.items);
            }
        };
    // Must follow the building of the actions, because enableCommand() and checkCommand() look
    // them up in the bar.
    collect(menuBar.items);
    // The set outlives a menu: a command disabled earlier stays disabled here even if the new menu
    // data marks its item enabled.
    for (int id : impl_->disabled) {
        if (QAction* action = findQtAction(bar->actions(), id)) action->setEnabled(false);
    }
    QObject::disconnect(bar, &QMenuBar::triggered, nullptr, nullptr);  // a menu set before
    QObject::connect(bar, &QMenuBar::triggered, impl_->widget, [this](QAction* action) {
        // The bar also reports items chosen inside its menus, so this one connection serves them
        // all. An action that opens a menu sends no command.
        if (action->menu() == nullptr) sendCommand(actionId(action));
    });
    impl_->connectMenuHints();
}

void FrameWindow::setAccelerators(std::vector<Accelerator> table) {
    impl_->accelerators = std::move(table);
}

void FrameWindow::setIcon(const Image& image) {
    impl_->widget->setWindowIcon(toPixmap(image));
}

// The common gate for menu, tool buttons and accelerators, so a disabled command cannot get
// through by any of them.
void FrameWindow::sendCommand(int id) {
    if (impl_->closing || impl_->disabled.count(id) > 0) return;
    onCommand(id);
}

// Records the state first and then updates what shows it. An id with neither menu item nor button
// is still recorded, and addToolButton() and setMenuBar() apply it later.
void FrameWindow::enableCommand(int id, bool on) {
    if (on) {
        impl_->disabled.erase(id);
    } else {
        impl_->disabled.insert(id);
    }
    if (QAction* action = findQtAction(impl_->widget->menuBar()->actions(), id)) {
        action->setEnabled(on);
    }
    for (auto& tool : impl_->toolButtons) {
        if (tool.command == id && tool.button) tool.button->setEnabled(on);
    }
}

bool FrameWindow::isCommandEnabled(int id) const {
    return impl_->disabled.count(id) == 0;
}

void FrameWindow::checkCommand(int id, bool on) {
    if (QAction* action = findQtAction(impl_->widget->menuBar()->actions(), id)) {
        setActionChecked(action, on);
    }
}

bool FrameWindow::isCommandChecked(int id) const {
    QAction* action = findQtAction(impl_->widget->menuBar()->actions(), id);
    return action != nullptr && action->isChecked();
}

void FrameWindow::setStatusHints(std::vector<StatusHint> hints) {
    impl_->hints.clear();
    // Replaces the earlier hints; when an id occurs twice, the later hint wins.
    for (auto& hint : hints) impl_->hints[hint.id] = std::move(hint);
}

bool FrameWindow::hasStatusHint(int id) const {
    return impl_->hints.count(id) > 0;
}

void FrameWindow::showStatusHint(int id) {
    auto it = impl_->hints.find(id);
    // An unknown id changes neither text nor colour.
    if (it == impl_->hints.end()) return;
    setStatusColor(it->second.color);
    setStatusText(it->second.text);
}

void FrameWindow::setStatusText(std::string_view cp850Text) {
    impl_->status->setText(toQt(cp850Text));
    // Painted at once: a command may keep the message loop busy while its text stands.
    if (impl_->status->isVisible()) impl_->status->repaint();
}

std::string FrameWindow::statusText() const {
    return fromQtChecked(impl_->status->text());
}

void FrameWindow::setStatusColor(Color color) {
    // Kept as given, because the palette holds only the QColor made from it and statusColor() must
    // return the original.
    impl_->statusColor = color;
    QPalette palette = impl_->status->palette();
    palette.setColor(QPalette::WindowText,
                     toQColor(color, QApplication::palette().color(QPalette::WindowText)));
    impl_->status->setPalette(palette);
}

Color FrameWindow::statusColor() const {
    return impl_->statusColor;
}

void FrameWindow::setStatusField(int x, int y, int width, int height) {
    impl_->statusField = {x, y, width, height};
    impl_->placeStatusField();
}

void FrameWindow::setTopBarHeight(int pixels) {
    impl_->topBar->setFixedHeight(std::max(0, pixels));
    // A height of 0 or less hides the bar; a negative one is set as 0.
    impl_->topBar->setVisible(pixels > 0);
}

void FrameWindow::setBottomBarHeight(int pixels) {
    impl_->bottomBar->setFixedHeight(std::max(0, pixels));
    impl_->bottomBar->setVisible(pixels > 0);
    // Placed explicitly as well, since a hidden bar may not get its resize event until it is
    // shown.
    impl_->placeStatusField();
}

void FrameWindow::setBarColor(Color color) {
    setBarColour(impl_->topBar, color);
    setBarColour(impl_->bottomBar, color);
}

void FrameWindow::addToolButton(int command, const Image& image, Rect place) {
    auto* button = new QPushButton(impl_->topBar);
    button->setProperty("spuloraCommand", command);
    QPixmap pixmap = toPixmap(image);
    button->setIcon(toIcon(image));
    // Without a pixmap the icon gets the button's size less 6 pixels each way: a 32 x 30 button
    // gives 26 x 24.
    button->setIconSize(pixmap.isNull() ? QSize(place.width - 6, place.height - 6) : pixmap.size());
    // A click leaves the keyboard focus where it was, for instance in the active child window.
    button->setFocusPolicy(Qt::NoFocus);
    // Picks up a command that was disabled before its button existed.
    button->setEnabled(isCommandEnabled(command));
    QObject::connect(button, &QPushButton::clicked, impl_->widget,
                     [this, command] { sendCommand(command); });
    QObject::connect(button, &QPushButton::pressed, impl_->widget, [this, command] {
        // The hook is looked up at each press, so it may be set, replaced or cleared after the
        // buttons were added.
        if (impl_->toolHook) impl_->toolHook(command, true);
    });
    QObject::connect(button, &QPushButton::released, impl_->widget, [this, command] {
        if (impl_->toolHook) impl_->toolHook(command, false);
    });
    button->show();
    impl_->toolButtons.push_back({command, button, place});
    impl_->placeToolButtons();
}

void FrameWindow::removeToolButtons() {
    // Deletes the buttons at once; deleting one that Qt has already destroyed is a null pointer
    // and does nothing.
    for (auto& tool : impl_->toolButtons) delete tool.button.data();
    impl_->toolButtons.clear();
}

void FrameWindow::setToolButtonHook(std::function<void(int, bool)> hook) {
    impl_->toolHook = std::move(hook);
}

Desktop& FrameWindow::desktop() {
    return desktop_;
}

void FrameWindow::setMenuHelpPanels(std::vector<std::pair<int, int>> itemToPanel) {
    impl_->menuHelp = {itemToPanel.begin(), itemToPanel.end()};
}

void FrameWindow::show() {
    impl_->widget->show();
}

void FrameWindow::close() {
    impl_->widget->close();
}

Rect FrameWindow::restoredGeometry() const {
    // For a maximized window this is the geometry it returns to, not the one on the screen. The
    // current geometry stands in when Qt has no valid one.
    QRect r = impl_->widget->normalGeometry();
    if (!r.isValid()) r = impl_->widget->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void FrameWindow::setRestoredGeometry(Rect geometry) {
    // An empty size, such as settings never saved would give, leaves the window as it is.
    if (geometry.width <= 0 || geometry.height <= 0) return;
    // A geometry saved on other screens (or typed into the settings) opens where it can be
    // seen, and no larger than the screen: a window never takes memory for more.
    std::vector<Rect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        QRect r = screen->availableGeometry();
        screens.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    geometry = fitToScreens(geometry, screens);
    impl_->widget->setGeometry(geometry.x, geometry.y, geometry.width, geometry.height);
}

void FrameWindow::onCommand(int id) {
    // The window commands of the desktop come first; an id that neither it nor the switch knows is
    // ignored.
    if (desktop_.handleCommand(id)) return;
    switch (id) {
        case ids::kCmdHelpOnHelp:
            showHelp({HelpRequest::Kind::helpOnHelp, 0});
            break;
        case ids::kCmdExtendedHelp:
            showHelpPanel(ids::kExtendedHelpPanel);
            break;
        case ids::kCmdHelpIndex:
            showHelp({HelpRequest::Kind::index, 0});
            break;
        case ids::kCmdHelpContents:
            showHelp({HelpRequest::Kind::contents, 0});
            break;
        default:
            break;
    }
}

// ---- Desktop ----

ChildWindow& Desktop::add(std::unique_ptr<ChildWindow> child) {
    FrameWindow::Impl& frame = *frame_->impl_;
    ChildWindow* raw = child.get();
    QWidget* content = detail::ChildAccess::content(*raw);
    QMdiSubWindow* sub = frame.mdi->addSubWindow(content);
    // Closing must not delete the sub-window by itself; the callback below does that with
    // deleteLater() once the child has moved to the closed list.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(content->windowTitle());
    sub->setWindowIcon(content->windowIcon());
    // Hands over the child before scheduling the deletion, so that the destroyed handler finds it
    // in closedChildren. Deleting later also lets the close that is still running finish.
    detail::ChildAccess::placed(*raw, sub, [impl = &frame, raw, sub] {
        if (impl->closing) return;
        impl->childClosed(raw);
        sub->deleteLater();
    });
    // The last step of closing: the child first forgets its widgets, which Qt is destroying, and
    // is then deleted. Without that order it could delete them a second time.
    QObject::connect(sub, &QObject::destroyed, frame.widget, [impl = &frame, raw] {
        if (impl->closing) return;
        for (auto& closed : impl->closedChildren) {
            if (closed.get() == raw) detail::ChildAccess::forgetWidgets(*raw);
        }
        std::erase_if(impl->closedChildren, [raw](const auto& c) { return c.get() == raw; });
    });
    frame.children.push_back(std::move(child));
    // Half the desktop, but at least 200 x 150: a desktop 1000 x 280 gives 500 x 150.
    sub->resize(std::max(200, frame.mdi->width() / 2), std::max(150, frame.mdi->height() / 2));
    sub->show();
    return *raw;
}

std::vector<ChildWindow*> Desktop::children() const {
    std::vector<ChildWindow*> out;
    for (const auto& child : frame_->impl_->children) out.push_back(child.get());
    return out;
}

ChildWindow* Desktop::active() const {
    QMdiSubWindow* sub = frame_->impl_->mdi->activeSubWindow();
    for (const auto& child : frame_->impl_->children) {
        // The null test keeps a child that has no sub-window from matching when no window is
        // active.
        if (detail::ChildAccess::subWindow(*child) == sub && sub != nullptr) return child.get();
    }
    return nullptr;
}

void Desktop::tile() {
    frame_->impl_->mdi->tileSubWindows();
}
void Desktop::cascade() {
    frame_->impl_->mdi->cascadeSubWindows();
}
void Desktop::closeActive() {
    frame_->impl_->mdi->closeActiveSubWindow();
}

void Desktop::closeAll() {
    // Copies: closing changes the list.
    for (ChildWindow* child : children()) child->close();
}

void Desktop::activateNext() {
    frame_->impl_->mdi->activateNextSubWindow();
}
void Desktop::activatePrevious() {
    frame_->impl_->mdi->activatePreviousSubWindow();
}

void Desktop::invalidateAll() {
    for (const auto& child : frame_->impl_->children) child->invalidate();
}

// True means that the id belongs to the desktop, even when there was no window to act on;
// FrameWindow::onCommand() then looks no further.
bool Desktop::handleCommand(int commandId) {
    switch (commandId) {
        case ids::kCmdTile:
            tile();
            return true;
        case ids::kCmdCascade:
            cascade();
            return true;
        case ids::kCmdCloseWindow:
            closeActive();
            return true;
        case ids::kCmdCloseAllWindows:
            closeAll();
            return true;
        case ids::kCmdNextWindow:
            activateNext();
            return true;
        case ids::kCmdPreviousWindow:
            activatePrevious();
            return true;
        default:
            return false;
    }
}

}  // namespace spulora::window
