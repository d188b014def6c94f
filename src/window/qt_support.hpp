#pragma once

// Private to the window layer: the one place where code page 850 texts, colours, pictures and
// keys meet their Qt forms.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QValidator>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "window/geometry.hpp"
#include "window/image.hpp"
#include "window/window.hpp"

class QKeyEvent;

namespace spulora::window {

struct Window::Handle {
    QPointer<QWidget> widget;
};

namespace detail {

struct WindowAccess {
    static void attach(Window& window, QWidget* widget) { window.handle_->widget = widget; }
    static QWidget* widget(const Window* window) {
        return window == nullptr ? nullptr : window->handle_->widget.data();
    }
};

// The widget that owns dialogs opened for `owner`: its top-level window, or the main window's
// when there is no owner.
QWidget* ownerWidget(const Window* owner);

}  // namespace detail

QString toQt(std::string_view cp850Text);
// Nothing when the text holds a character code page 850 cannot hold.
std::optional<std::string> fromQt(const QString& text);
// For texts that can only hold code page 850 characters (validated input); anything else
// would become '?'.
std::string fromQtChecked(const QString& text);
bool isCp850Text(const QString& text);

// "~" marks the mnemonic in our texts, "&" in Qt's.
QString toQtMnemonic(std::string_view cp850Text);
std::string fromQtMnemonic(const QString& text);

QColor toQColor(Color color, const QColor& fallback);
QPixmap toPixmap(const Image& image);
// The picture together with its double-density variant, if it has one.
QIcon toIcon(const Image& image);

// Our key description of a Qt key event; nothing for keys we do not describe (modifiers alone).
std::optional<KeyEvent> fromQKeyEvent(const QKeyEvent& event);
int toQtKey(const KeyEvent& key);  // key code with modifiers, as QKeySequence takes it

// Refuses any input with characters that code page 850 cannot hold, and control characters:
// typed, pasted or dropped.
class Cp850Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace spulora::window
