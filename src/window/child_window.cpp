/*
 * Shows a client area painted by the program, with optional scroll bars, and turns Qt's events
 * into calls of the child's virtual handlers. Canvas takes paint, size, mouse, key and wheel
 * events; Content lays out the canvas and bars and handles closing. Both reach the ChildWindow
 * through the shared Impl, whose `closing` flag silences the handlers once the window is going
 * away. Positions are flipped on the way, since Qt counts y from the top and the program from the
 * bottom. Once ChildAccess::placed has named a sub-window, closing and deleting go through that
 * instead of the bare content.
 */
#include "window/child_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "window/frame_impl.hpp"
#include "window/qt_paint.hpp"
#include "window/qt_support.hpp"

namespace spulora::window {
struct ChildWindow::Impl {
    ChildWindow* self = nullptr;
    // A QPointer turns null when Qt deletes the widget, so the destructor and close() can tell
    // what is left. The plain pointers below are valid only as long as the content lives.
    QPointer<QWidget> content;
    QWidget* canvas = nullptr;
    QScrollBar* vertical = nullptr;
    QScrollBar* horizontal = nullptr;
    QPointer<QMdiSubWindow> sub;
    std::function<void()> closed;
    Qt::MouseButton pressed = Qt::NoButton;
    // Set by the destructor and by forgetWidgets. From then on events must not reach the virtual
    // handlers, because the derived part of the ChildWindow may already be destroyed.
    bool closing = false;

    // Hands onPaint the exposed rectangle by its lower-left corner. In a canvas 100 high, a Qt
    // rectangle with y 10 and height 20 starts at 100 - 10 - 20 = 70 from the bottom.
    void paint(QPaintEvent* event, QWidget* widget) {
        if (closing) return;
        QPainter painter(widget);
        int h = widget->height();
        QRect r = event->rect();
        QtPaintSurface surface(painter, {widget->width(), h},
                               {r.x(), h - r.y() - r.height(), r.width(), r.height()});
        self->onPaint(surface);
    }

    // The top row maps to height - 1 and the bottom row to 0: with height 100, Qt's y 0 becomes 99
    // and y 99 becomes 0.
    Point toOurs(const QPoint& p) const { return {p.x(), canvas->height() - 1 - p.y()}; }

    void connectBar(QScrollBar* bar, Orientation which) {
        // Qt emits actionTriggered after moving the slider position but before value() follows, so
        // the position after the action must be read from sliderPosition().
        QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this, bar, which](int action) {
            ScrollAction ours;
            switch (action) {
                case QAbstractSlider::SliderSingleStepSub:
                    ours = ScrollAction::lineBack;
                    break;
                case QAbstractSlider::SliderSingleStepAdd:
                    ours = ScrollAction::lineForward;
                    break;
                case QAbstractSlider::SliderPageStepSub:
                    ours = ScrollAction::pageBack;
                    break;
                case QAbstractSlider::SliderPageStepAdd:
                    ours = ScrollAction::pageForward;
                    break;
                case QAbstractSlider::SliderMove:
                    ours = ScrollAction::sliderTracking;
                    break;
                // Other actions, such as a jump to either end, are not reported to onScroll.
                default:
                    return;
            }
            if (!closing) self->onScroll(which, ours, bar->sliderPosition());
        });
        QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this, bar, which] {
            if (!closing)
                self->onScroll(which, ScrollAction::sliderReleased, bar->sliderPosition());
        });
    }
};

namespace {

class Canvas final : public QWidget {
public:
    Canvas(ChildWindow::Impl& impl, QWidget* parent) : QWidget(parent), impl_(impl) {
        // Qt fills the canvas with the Base colour before each paint event, so onPaint starts on
        // an empty ground.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override { impl_.paint(event, this); }
    void resizeEvent(QResizeEvent*) override {
        if (!impl_.closing) detail::ChildAccess::resized(*impl_.self);
    }
    void mousePressEvent(QMouseEvent* event) override { impl_.pressed = event->button(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A click counts when the button released is the one last pressed. `pressed` is reset
        // before the handler runs, so no state has to be touched after it.
        if (event->button() != impl_.pressed || impl_.closing) return;
        impl_.pressed = Qt::NoButton;
        MouseButton button = event->button() == Qt::RightButton    ? MouseButton::right
                             : event->button() == Qt::MiddleButton ? MouseButton::middle
                                                                   : MouseButton::left;
        detail::ChildAccess::clicked(*impl_.self, button,
                                     impl_.toOurs(event->position().toPoint()));
    }
    void keyPressEvent(QKeyEvent* event) override {
        // A key that does not convert, or that onKey does not use, goes to QWidget, which passes
        // it on to the parent widget.
        std::optional<KeyEvent> key = fromQKeyEvent(*event);
        if (impl_.closing || !key || !detail::ChildAccess::key(*impl_.self, *key))
            QWidget::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        // Eighths of a degree; a notch is 15 degrees. Shift turns a wheel into a horizontal
        // one on some systems, so either direction counts.
        QPoint delta = event->angleDelta();
        int eighths = delta.y() != 0 ? delta.y() : delta.x();
        wheelRest_ += eighths;
        // Fine-grained wheels send parts of a notch, so the remainder is carried over. Three
        // events of 50 add up to 150: one notch, with 30 kept. Division truncates towards zero, so
        // -150 gives -1 and keeps -30.
        int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches != 0 && !impl_.closing)
            detail::ChildAccess::wheel(*impl_.self, notches, modifiersOf(event->modifiers()));
        event->accept();
    }

private:
    static unsigned modifiersOf(Qt::KeyboardModifiers m) {
        return (m & Qt::ShiftModifier ? shift : 0u) | (m & Qt::ControlModifier ? ctrl : 0u) |
               (m & Qt::AltModifier ? alt : 0u);
    }

    ChildWindow::Impl& impl_;
    int wheelRest_ = 0;
};

// The widget that is closed, alone or inside a sub-window. After detach() it no longer refers to
// the Impl and accepts a close without asking.
class Content final : public QWidget {
public:
    explicit Content(ChildWindow::Impl& impl) : impl_(&impl) {}
    void detach() { impl_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (impl_ == nullptr || impl_->closing) return event->accept();
        if (!detail::ChildAccess::closeQuery(*impl_->self)) {
            event->ignore();
            return;
        }
        event->accept();
        // Runs only after onCloseQuery has agreed; it is empty until placed() supplies it.
        if (impl_->closed) impl_->closed();
    }

private:
    ChildWindow::Impl* impl_;
};

}  // namespace

ChildWindow::ChildWindow(std::string_view title, bool withScrollBars)
    : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    auto* content = new Content(*impl_);
    impl_->content = content;
    detail::WindowAccess::attach(*this, content);
    content->setWindowTitle(toQt(title));
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    impl_->canvas = new Canvas(*impl_, content);
    grid->addWidget(impl_->canvas, 0, 0);
    // Without scroll bars both pointers stay null; setScrollBar then does nothing and
    // scrollBarPosition returns 0.
    if (withScrollBars) {
        impl_->vertical = new QScrollBar(Qt::Vertical, content);
        impl_->horizontal = new QScrollBar(Qt::Horizontal, content);
        for (QScrollBar* bar : {impl_->vertical, impl_->horizontal}) {
            bar->setRange(0, 0);
            bar->setSingleStep(1);
            bar->setEnabled(false);
        }
        grid->addWidget(impl_->vertical, 0, 1);
        grid->addWidget(impl_->horizontal, 1, 0);
        impl_->connectBar(impl_->vertical, Orientation::vertical);
        impl_->connectBar(impl_->horizontal, Orientation::horizontal);
    }
}

ChildWindow::~ChildWindow() {
    // Must come first: deleting the widgets can still send events, and the derived handlers no
    // longer exist here. After forgetWidgets both pointers are null and nothing is deleted.
    impl_->closing = true;
    if (QWidget* sub = impl_->sub) {
        delete sub;  // takes the content with it
    } else if (QWidget* content = impl_->content) {
        static_cast<Content*>(content)->detach();
        delete content;
    }
}

Size ChildWindow::clientSize() const {
    return {impl_->canvas->width(), impl_->canvas->height()};
}

void ChildWindow::invalidate() {
    impl_->canvas->update();
}

void ChildWindow::scrollContents(int dx, int dy) {
    // Qt's positive direction is down, so the upward dy changes sign.
    impl_->canvas->scroll(dx, -dy);
}

// The largest position is total - visible. With 20 of 100 rows visible it is 80, so position 95 is
// cut to 80; with 30 visible of 10 it is 0 and the bar is disabled. A `visible` below 1 counts as
// 1.
void ChildWindow::setScrollBar(Orientation which, int position, int visible, int total) {
    QScrollBar* bar = which == Orientation::vertical ? impl_->vertical : impl_->horizontal;
    if (bar == nullptr) return;
    const int page = std::max(1, visible);
    const int maximum = std::max(0, total - page);
    const QSignalBlocker blocker(bar);
    // While the user drags, the slider stays where the pointer holds it.
    if (!bar->isSliderDown()) {
        bar->setRange(0, maximum);
        bar->setPageStep(page);
        bar->setValue(std::clamp(position, 0, maximum));
    }
    bar->setEnabled(maximum > 0);
}

int ChildWindow::scrollBarPosition(Orientation which) const {
    QScrollBar* bar = which == Orientation::vertical ? impl_->vertical : impl_->horizontal;
    return bar == nullptr ? 0 : bar->value();
}

void ChildWindow::setIcon(const Image& image) {
    QPixmap pixmap = toPixmap(image);
    if (impl_->content) impl_->content->setWindowIcon(pixmap);
    if (impl_->sub) impl_->sub->setWindowIcon(pixmap);
}

void ChildWindow::close() {
    if (impl_->sub) {
        // A sub-window closes its inner widget first, so Content::closeEvent asks the query on
        // this path as well.
        impl_->sub->close();
    } else if (impl_->content) {
        impl_->content->close();
    }
}

QWidget* detail::ChildAccess::content(ChildWindow& child) {
    return child.impl_->content;
}

QWidget* detail::ChildAccess::canvas(ChildWindow& child) {
    return child.impl_->canvas;
}

QScrollBar* detail::ChildAccess::scrollBar(ChildWindow& child, Orientation which) {
    return which == Orientation::vertical ? child.impl_->vertical : child.impl_->horizontal;
}

void detail::ChildAccess::placed(ChildWindow& child, QMdiSubWindow* sub,
                                 std::function<void()> closed) {
    child.impl_->sub = sub;
    child.impl_->closed = std::move(closed);
    WindowAccess::attach(child, sub);
}

QMdiSubWindow* detail::ChildAccess::subWindow(ChildWindow& child) {
    return child.impl_->sub;
}

// Gives the widgets up without deleting them; the destructor then leaves them to whoever holds
// them. `canvas` and the bars are not cleared, so methods that use them need the widgets to be
// alive.
void detail::ChildAccess::forgetWidgets(ChildWindow& child) {
    child.impl_->closing = true;
    if (QWidget* content = child.impl_->content) static_cast<Content*>(content)->detach();
    child.impl_->sub = nullptr;
    child.impl_->content = nullptr;
}

bool detail::ChildAccess::closeQuery(ChildWindow& child) {
    return child.onCloseQuery();
}

void detail::ChildAccess::resized(ChildWindow& child) {
    child.onSize(child.clientSize());
}

void detail::ChildAccess::clicked(ChildWindow& child, MouseButton button, Point at) {
    child.onMouseClick(button, at);
}

bool detail::ChildAccess::key(ChildWindow& child, const KeyEvent& key) {
    return child.onKey(key);
}

void detail::ChildAccess::wheel(ChildWindow& child, int notches, unsigned modifiers) {
    child.onWheel(notches, modifiers);
}

}  // namespace spulora::window
