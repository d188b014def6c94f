/*
 * Drives the real Qt widgets of a frame and its child windows from a script and reads their state
 * back. A step looks up its widget, action or button afresh, acts on it, and usually lets the
 * event loop run so that the next call sees the result. Commands are found by number: menu items
 * through the menu bar, tool buttons through the property "spuloraCommand". A step whose target is
 * missing reports a script failure and does nothing more. Points arrive with a bottom-left origin
 * and are turned into Qt's top-left one here. The probes hold bare pointers, so the frame and the
 * child must outlive them.
 */
#include "window/window_probe.hpp"

#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "window/frame_impl.hpp"
#include "window/key_click.hpp"
#include "window/qt_menu.hpp"
#include "window/qt_support.hpp"
#include "window/scripted_user.hpp"

namespace spulora::window {
namespace {

// The cast is unchecked: it relies on the widget behind a frame being a QMainWindow.
QMainWindow* mainOf(FrameWindow& frame) {
    return static_cast<QMainWindow*>(detail::WindowAccess::widget(&frame));
}

// Null means that the menu bar has no such item. The queries take that as an answer;
// requiredAction turns it into a script failure.
QAction* actionOf(FrameWindow& frame, int id) {
    return findQtAction(mainOf(frame)->menuBar()->actions(), id);
}

// The menu item the script asks for; a missing one is a script failure.
QAction* requiredAction(FrameWindow& frame, int id) {
    QAction* action = actionOf(frame, id);
    // The failure report may return, so callers still test the result for null.
    if (action == nullptr) reportScriptFailure("the menu has no item " + std::to_string(id));
    return action;
}

// The menus that hold `target`, outermost first.
bool menuPath(const QList<QAction*>& actions, QAction* target, std::vector<QAction*>& path) {
    // Depth-first search. An action is pushed before its submenu is searched and popped when the
    // target is not in there, so on success the path holds just the ancestors. An item in submenu
    // B of menu A gives {A, B}; a menu title gives true with an empty path.
    for (QAction* action : actions) {
        if (action == target) return true;
        if (QMenu* sub = action->menu()) {
            path.push_back(action);
            if (menuPath(sub->actions(), target, path)) return true;
            path.pop_back();
        }
    }
    return false;
}

QPushButton* toolButton(FrameWindow& frame, int command) {
    // findChildren also searches nested widgets, so the buttons need not be direct children of the
    // main window.
    for (QPushButton* button : mainOf(frame)->findChildren<QPushButton*>()) {
        if (button->property("spuloraCommand").toInt() == command) return button;
    }
    reportScriptFailure("no tool button for command " + std::to_string(command));
    return nullptr;
}

// Handles the events that are pending now, such as queued signals, layout and paint requests, so
// that a probe call returns with its effects visible.
void settle() {
    QCoreApplication::processEvents();
}

QScrollBar* requiredScrollBar(ChildWindow& child, Orientation which) {
    QScrollBar* bar = detail::ChildAccess::scrollBar(child, which);
    if (bar == nullptr) reportScriptFailure("the child window has no scroll bars");
    return bar;
}

}  // namespace

FrameProbe::FrameProbe(FrameWindow& frame) : frame_(&frame) {
    QMainWindow* widget = mainOf(frame);
    // A hidden window can neither be active nor hold the focus, so it is shown first. Activation
    // then lets key() find a focus widget and lets the accelerators work.
    if (!widget->isVisible()) widget->show();
    QApplication::setActiveWindow(widget);
    settle();
}

void FrameProbe::key(KeyEvent key) {
    QMainWindow* widget = mainOf(*frame_);
    QWidget* target = QApplication::focusWidget();
    // The focus can be nowhere or in another top-level window. The key then goes to the main
    // window itself, so that it still reaches this frame.
    if (target == nullptr || target->window() != widget) target = widget;
    clickKey(target, key);
    settle();
}

void FrameProbe::chooseMenu(int id) {
    QAction* action = requiredAction(*frame_, id);
    if (action == nullptr) return;
    action->trigger();
    settle();
}

void FrameProbe::highlightMenu(int id) {
    QAction* action = requiredAction(*frame_, id);
    if (action == nullptr) return;
    // Opens the chain from the outside in, because a submenu is placed by the geometry of its
    // parent, which must be open by then. For the path {A, B} the bar opens A, the loop highlights
    // B in A and pops up B's menu, and the last step highlights the item inside it.
    QMenuBar* bar = mainOf(*frame_)->menuBar();
    std::vector<QAction*> path;
    menuPath(bar->actions(), action, path);
    if (path.empty()) {
        bar->setActiveAction(action);  // a menu title
    } else {
        bar->setActiveAction(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            path[i - 1]->menu()->setActiveAction(path[i]);
            // actionGeometry is relative to the parent menu, whose own position is on the screen;
            // their sum puts the submenu at the top right corner of its item.
            path[i]->menu()->popup(path[i - 1]->menu()->actionGeometry(path[i]).topRight() +
                                   path[i - 1]->menu()->pos());
        }
        path.back()->menu()->setActiveAction(action);
    }
    settle();
}

void FrameProbe::closeMenus() {
    // Nested menus are separate popups, so they are closed one by one from the innermost. The
    // limit of 10 ends the loop even if a popup refuses to close.
    for (int guard = 0; guard < 10 && QApplication::activePopupWidget() != nullptr; ++guard) {
        QApplication::activePopupWidget()->close();
        settle();
    }
    settle();
}

void FrameProbe::pointAtMenuTitle(int id) {
    QMenuBar* bar = mainOf(*frame_)->menuBar();
    // Two pixels from the right edge at half height: a bar of 800 x 24 gives (798, 12). This is
    // behind the last title as long as the titles do not fill the bar.
    QPoint at(bar->width() - 2, bar->height() / 2);
    if (id != 0) {
        QAction* action = requiredAction(*frame_, id);
        if (action == nullptr) return;
        at = bar->actionGeometry(action).center();
    }
    // The event carries no button, so it is a plain hover. sendEvent delivers it synchronously and
    // does not take ownership, which is why it can live on the stack; the real pointer stays where
    // it is.
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    settle();
}

void FrameProbe::pointerLeavesMenuBar() {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mainOf(*frame_)->menuBar(), &leave);
    settle();
}

bool FrameProbe::isMenuOpen() const {
    // Counts whatever popup widget the application shows, so an open context menu gives true as
    // well.
    return QApplication::activePopupWidget() != nullptr;
}

bool FrameProbe::hasMenuItem(int id) const {
    return actionOf(*frame_, id) != nullptr;
}

bool FrameProbe::isMenuEnabled(int id) const {
    QAction* action = actionOf(*frame_, id);
    // A missing item reads as disabled and is no script failure; use hasMenuItem to tell the two
    // apart.
    return action != nullptr && action->isEnabled();
}

bool FrameProbe::isMenuChecked(int id) const {
    // Asks the frame for the state of the command, not the Qt action as the neighbouring queries
    // do.
    return frame_->isCommandChecked(id);
}

std::string FrameProbe::menuText(int id) const {
    QAction* action = actionOf(*frame_, id);
    // Qt keeps the accelerator behind a tab in the item text, so the part before the first tab is
    // the label: "&Neu\tF2" is cut to "&Neu" before the mnemonic is converted back. A missing item
    // gives an empty string.
    return action == nullptr ? std::string() : fromQtMnemonic(action->text().section(u'\t', 0, 0));
}

void FrameProbe::pressToolButton(int command) {
    if (QPushButton* button = toolButton(*frame_, command)) {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
}

void FrameProbe::holdToolButton(int command) {
    // The press is left standing without settling, so a test can look at the state while the
    // button is down. releaseToolButton with the same command has to follow.
    if (QPushButton* button = toolButton(*frame_, command))
        QTest::mousePress(button, Qt::LeftButton);
}

void FrameProbe::releaseToolButton(int command) {
    if (QPushButton* button = toolButton(*frame_, command)) {
        QTest::mouseRelease(button, Qt::LeftButton);
        settle();
    }
}

std::vector<int> FrameProbe::toolButtons() const {
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : mainOf(*frame_)->findChildren<QPushButton*>()) {
        // Other push buttons in the window lack the property. They must be skipped here, because
        // toInt would read them as command 0.
        if (button->property("spuloraCommand").isValid()) buttons.push_back(button);
    }
    // findChildren follows the object tree, not the layout, hence the sort. x() is relative to the
    // parent, so the order holds for buttons that share one bar.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    std::vector<int> out;
    for (QPushButton* button : buttons) out.push_back(button->property("spuloraCommand").toInt());
    return out;
}

Rect FrameProbe::toolButtonPlace(int command) const {
    QPushButton* button = toolButton(*frame_, command);
    if (button == nullptr) return {};
    QRect r = button->geometry();
    // Qt measures y from the top, Rect from the bottom. In a bar 40 high, a button at y 4 with
    // height 30 has its lower edge at 40 - 4 - 30 = 6.
    int barHeight = button->parentWidget()->height();
    return {r.x(), barHeight - r.y() - r.height(), r.width(), r.height()};
}

bool FrameProbe::isToolButtonEnabled(int command) const {
    // Unlike isMenuEnabled, a missing button is reported as a script failure before false comes
    // back.
    QPushButton* button = toolButton(*frame_, command);
    return button != nullptr && button->isEnabled();
}

std::string FrameProbe::statusText() const {
    return frame_->statusText();
}

std::vector<std::string> FrameProbe::childTitles() const {
    std::vector<std::string> out;
    for (ChildWindow* child : frame_->desktop().children()) out.push_back(child->title());
    return out;
}

std::string FrameProbe::activeChildTitle() const {
    ChildWindow* child = frame_->desktop().active();
    return child == nullptr ? std::string() : child->title();
}

void FrameProbe::saveImage(const std::string& fileName) const {
    // grab() renders this widget and its children, so open menus and dialogs, being windows of
    // their own, are not in the picture.
    mainOf(*frame_)->grab().save(QString::fromStdString(fileName), "PNG");
}

// ---- ChildWindowProbe ----

ChildWindowProbe::ChildWindowProbe(ChildWindow& child) : child_(&child) {}

void ChildWindowProbe::click(MouseButton button, Point at) {
    QWidget* canvas = detail::ChildAccess::canvas(*child_);
    Qt::MouseButton qtButton = button == MouseButton::right    ? Qt::RightButton
                               : button == MouseButton::middle ? Qt::MiddleButton
                                                               : Qt::LeftButton;
    // Rows run from 0 to height - 1, hence the - 1: in a canvas 100 high, y 0 becomes row 99 and y
    // 99 becomes row 0.
    QTest::mouseClick(canvas, qtButton, Qt::NoModifier, QPoint(at.x, canvas->height() - 1 - at.y));
    settle();
}

void ChildWindowProbe::key(const KeyEvent& key) {
    clickKey(detail::ChildAccess::canvas(*child_), key);
    settle();
}

void ChildWindowProbe::wheel(int notches, unsigned modifiers) {
    QWidget* canvas = detail::ChildAccess::canvas(*child_);
    Qt::KeyboardModifiers m;
    if (modifiers & shift) m |= Qt::ShiftModifier;
    if (modifiers & ctrl) m |= Qt::ControlModifier;
    if (modifiers & alt) m |= Qt::AltModifier;
    QPointF at(canvas->width() / 2.0, canvas->height() / 2.0);
    // Qt counts 120 units per wheel notch, and a positive value turns away from the user. Two
    // notches arrive as one event with 240, not as two events. The pointer position is the middle
    // of the canvas.
    QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      m, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
    settle();
}

void ChildWindowProbe::scroll(Orientation which, ScrollAction action) {
    QScrollBar* bar = requiredScrollBar(*child_, which);
    if (bar == nullptr || !bar->isEnabled()) return;  // an inactive bar takes no clicks
    // triggerAction takes the same route through the slider as a click on an arrow or the page
    // area, so the signals and the range limits apply.
    switch (action) {
        case ScrollAction::lineBack:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case ScrollAction::lineForward:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case ScrollAction::pageBack:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case ScrollAction::pageForward:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case ScrollAction::sliderTracking:
        case ScrollAction::sliderReleased:
            // The slider actions need a target position, which this method does not get.
            reportScriptFailure("use releaseSlider to move the slider");
            break;
    }
    settle();
}

void ChildWindowProbe::dragSlider(Orientation which, int position) {
    QScrollBar* bar = requiredScrollBar(*child_, which);
    if (bar == nullptr || !bar->isEnabled()) return;  // an inactive bar takes no clicks
    // Marking the slider as held first makes the move count as a drag: Qt emits sliderMoved only
    // while it is down. The position is clipped to the bar's range, and the slider stays down
    // until releaseSlider.
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    settle();
}

void ChildWindowProbe::releaseSlider(Orientation which, int position) {
    QScrollBar* bar = requiredScrollBar(*child_, which);
    if (bar == nullptr || !bar->isEnabled()) return;  // an inactive bar takes no clicks
    // Works with or without an earlier dragSlider: if the slider is already held, this line
    // changes nothing and emits no second press. Letting go after the move is what emits
    // sliderReleased.
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
    settle();
}

int ChildWindowProbe::scrollPosition(Orientation which) const {
    return child_->scrollBarPosition(which);
}

int ChildWindowProbe::scrollVisiblePercent(Orientation which) const {
    QScrollBar* bar = detail::ChildAccess::scrollBar(*child_, which);
    if (bar == nullptr) return 0;
    if (!bar->isEnabled()) return 100;
    // The range ends one page before the end of the content, so a page is added to get the full
    // length. With 0 to 300 and a page of 100 the length is 400, and 100 * 100 / 400 gives 25
    // percent.
    const long long length = bar->maximum() - bar->minimum() + bar->pageStep();
    return static_cast<int>(100LL * bar->pageStep() / length);
}

bool ChildWindowProbe::isScrollBarActive(Orientation which) const {
    QScrollBar* bar = detail::ChildAccess::scrollBar(*child_, which);
    return bar != nullptr && bar->isEnabled();
}

void ChildWindowProbe::resizeClient(Size size) {
    QWidget* canvas = detail::ChildAccess::canvas(*child_);
    QWidget* outer = detail::ChildAccess::subWindow(*child_);
    if (outer == nullptr) outer = detail::ChildAccess::content(*child_);
    // The canvas cannot be sized directly, as the window around it also holds borders and bars.
    // The outer widget grows by what the canvas lacks: for 300 x 200 wanted as 400 x 200, it gets
    // 100 wider and keeps its height.
    QSize delta = QSize(size.width, size.height) - canvas->size();
    outer->resize(outer->size() + delta);
    settle();
}

void ChildWindowProbe::minimize() {
    if (QMdiSubWindow* sub = detail::ChildAccess::subWindow(*child_)) sub->showMinimized();
    settle();
}

void ChildWindowProbe::restore() {
    if (QMdiSubWindow* sub = detail::ChildAccess::subWindow(*child_)) sub->showNormal();
    settle();
}

void ChildWindowProbe::paintNow() {
    // repaint() paints before it returns, whereas update() would only queue a request.
    detail::ChildAccess::canvas(*child_)->repaint();
}

Color ChildWindowProbe::pixel(Point at) const {
    QWidget* canvas = detail::ChildAccess::canvas(*child_);
    // Renders the canvas anew for each call, so the colour is that of a fresh paint; the row is
    // flipped as in click().
    QImage image = canvas->grab().toImage();
    QColor c = image.pixelColor(at.x, canvas->height() - 1 - at.y);
    return Color::rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue()));
}

void ChildWindowProbe::saveImage(const std::string& fileName) const {
    detail::ChildAccess::content(*child_)->grab().save(QString::fromStdString(fileName), "PNG");
}

}  // namespace spulora::window
