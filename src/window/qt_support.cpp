/*
 * Ties Window to its Qt widget and converts texts, mnemonics, colours, pictures and keys between
 * the program's forms and Qt's. The handle's QPointer turns null when Qt destroys the widget, so
 * the Window methods test it on each call. Text goes through the code page 850 conversion one
 * character at a time, and titles, menu texts and the validator build on that. Both key directions
 * share the table kKeys.
 */
#include "window/qt_support.hpp"

#include <QKeyEvent>

#include "db/codepage850.hpp"
#include "window/application.hpp"
#include "window/frame_window.hpp"

namespace spulora::window {

Window::Window() : handle_(std::make_unique<Handle>()) {}
// Defined here because Handle is a complete type only where the private Qt header is included.
Window::~Window() = default;

void Window::setTitle(std::string_view cp850Text) {
    if (QWidget* w = handle_->widget) w->setWindowTitle(toQt(cp850Text));
}

std::string Window::title() const {
    QWidget* w = handle_->widget;
    return w == nullptr ? std::string() : fromQtChecked(w->windowTitle());
}

bool Window::isVisible() const {
    QWidget* w = handle_->widget;
    return w != nullptr && w->isVisible();
}

// An owner whose widget does not exist, or no longer does, counts as no owner. The result is null
// when the main window has no widget either.
QWidget* detail::ownerWidget(const Window* owner) {
    QWidget* widget = WindowAccess::widget(owner);
    if (widget == nullptr && Application::exists()) {
        widget = WindowAccess::widget(Application::instance().mainWindow());
    }
    return widget == nullptr ? nullptr : widget->window();
}

QString toQt(std::string_view cp850Text) {
    // One QChar per byte, left unset here because the loop below writes each of them.
    QString out(static_cast<qsizetype>(cp850Text.size()), Qt::Uninitialized);
    QChar* next = out.data();
    for (unsigned char c : cp850Text) *next++ = QChar(static_cast<char16_t>(cp850::toUnicode(c)));
    return out;
}

std::optional<std::string> fromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        // Characters beyond 16 bits arrive as two surrogates, and neither half can be looked up by
        // itself.
        if (ch.isSurrogate()) return std::nullopt;
        auto byte = cp850::fromUnicode(ch.unicode());
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

std::string fromQtChecked(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        // A character made of two surrogates yields two question marks, one for each half.
        auto byte = ch.isSurrogate() ? std::nullopt : cp850::fromUnicode(ch.unicode());
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return out;
}

bool isCp850Text(const QString& text) {
    for (QChar ch : text) {
        // Refuses tab and line breaks too, as they lie below 0x20. An empty text passes.
        if (ch.unicode() < 0x20 || ch.isSurrogate() || !cp850::fromUnicode(ch.unicode())) {
            return false;
        }
    }
    return true;
}

QString toQtMnemonic(std::string_view cp850Text) {
    QString in = toQt(cp850Text);
    QString out;
    out.reserve(in.size() + 1);
    for (QChar ch : in) {
        // A literal "&" is doubled so that Qt does not take it for a mnemonic: "~Save & Exit"
        // becomes "&Save && Exit".
        if (ch == u'&') {
            out.append(u"&&");
        } else if (ch == u'~') {
            out.append(u'&');
        } else {
            out.append(ch);
        }
    }
    return out;
}

std::string fromQtMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // A doubled "&" is one literal character, so the second is skipped; a single one, even
            // at the end of the text, becomes "~".
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out.append(u'&');
                ++i;
            } else {
                out.append(u'~');
            }
        } else {
            out.append(text[i]);
        }
    }
    return fromQtChecked(out);
}

Color Color::palette(int index) {
    static constexpr std::uint8_t kTable[16][3] = {
        {255, 255, 255}, {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
        {0, 255, 0},     {0, 255, 255}, {255, 255, 0}, {0, 0, 0},
        {128, 128, 128}, {0, 0, 128},   {128, 0, 0},   {128, 0, 128},
        {0, 128, 0},     {0, 128, 128}, {128, 128, 0}, {204, 204, 204},
    };
    // Valid indexes are 0 to 15; anything else gives the default colour, for which toQColor uses
    // its caller's fallback.
    if (index < 0 || index > 15) return defaultColor();
    return rgb(kTable[index][0], kTable[index][1], kTable[index][2]);
}

QColor toQColor(Color color, const QColor& fallback) {
    return color.isDefault ? fallback : QColor(color.red, color.green, color.blue);
}

QPixmap toPixmap(const Image& image) {
    QPixmap pixmap;
    // XPM data takes precedence over encoded bytes. With neither, or with bytes Qt cannot decode,
    // the pixmap stays null.
    if (image.xpm() != nullptr) {
        pixmap = QPixmap(image.xpm());
    } else if (image.bytes() != nullptr) {
        pixmap.loadFromData(image.bytes(), static_cast<uint>(image.size()));
    }
    return pixmap;
}

QIcon toIcon(const Image& image) {
    QIcon icon(toPixmap(image));
    if (image.bytes2x() != nullptr) {
        QPixmap large;
        // The larger picture is added only when it decodes; otherwise the icon keeps just the
        // normal one.
        if (large.loadFromData(image.bytes2x(), static_cast<uint>(image.size2x()))) {
            icon.addPixmap(large);
        }
    }
    return icon;
}

namespace {

struct KeyPair {
    VirtualKey ours;
    int qt;
};
// Read in both directions, so each key stands here once on either side. The keypad's Enter and
// Qt's Backtab are missing because fromQKeyEvent replaces them before the search.
constexpr KeyPair kKeys[] = {
    {VirtualKey::enter, Qt::Key_Return},
    {VirtualKey::escape, Qt::Key_Escape},
    {VirtualKey::tab, Qt::Key_Tab},
    {VirtualKey::backspace, Qt::Key_Backspace},
    {VirtualKey::deleteKey, Qt::Key_Delete},
    {VirtualKey::insert, Qt::Key_Insert},
    {VirtualKey::space, Qt::Key_Space},
    {VirtualKey::up, Qt::Key_Up},
    {VirtualKey::down, Qt::Key_Down},
    {VirtualKey::left, Qt::Key_Left},
    {VirtualKey::right, Qt::Key_Right},
    {VirtualKey::pageUp, Qt::Key_PageUp},
    {VirtualKey::pageDown, Qt::Key_PageDown},
    {VirtualKey::home, Qt::Key_Home},
    {VirtualKey::end, Qt::Key_End},
    {VirtualKey::f1, Qt::Key_F1},
    {VirtualKey::f2, Qt::Key_F2},
    {VirtualKey::f3, Qt::Key_F3},
    {VirtualKey::f4, Qt::Key_F4},
    {VirtualKey::f5, Qt::Key_F5},
    {VirtualKey::f6, Qt::Key_F6},
    {VirtualKey::f7, Qt::Key_F7},
    {VirtualKey::f8, Qt::Key_F8},
    {VirtualKey::f9, Qt::Key_F9},
    {VirtualKey::f10, Qt::Key_F10},
    {VirtualKey::f11, Qt::Key_F11},
    {VirtualKey::f12, Qt::Key_F12},
};

// Other Qt modifiers, such as the keypad flag, are dropped.
unsigned fromQtModifiers(Qt::KeyboardModifiers mods) {
    unsigned out = noModifier;
    if (mods & Qt::ShiftModifier) out |= shift;
    if (mods & Qt::ControlModifier) out |= ctrl;
    if (mods & Qt::AltModifier) out |= alt;
    return out;
}

}  // namespace

std::optional<KeyEvent> fromQKeyEvent(const QKeyEvent& event) {
    int key = event.key();
    unsigned mods = fromQtModifiers(event.modifiers());
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    // Qt reports Shift+Tab as Backtab; the Shift itself stays in mods.
    if (key == Qt::Key_Backtab) key = Qt::Key_Tab;
    // The table goes first because keys such as the space bar also carry text and would otherwise
    // come out as character keys.
    for (const auto& pair : kKeys) {
        if (pair.qt == key) return KeyEvent::virtualKey(pair.ours, mods);
    }
    // Character keys: letters by their key code, so Alt and Ctrl combinations (whose text is
    // often empty or a control character) still carry their letter.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        char c = static_cast<char>('a' + (key - Qt::Key_A));
        // Shift alone gives the capital: 'a' is 97, less 32 is 65, 'A'. With Ctrl or Alt the
        // letter stays small and Shift shows only in the modifiers.
        if ((mods & shift) != 0 && (mods & (ctrl | alt)) == 0) c = static_cast<char>(c - 32);
        return KeyEvent::charKey(c, mods);
    }
    QString text = event.text();
    // Covers digits, punctuation and national letters as the keyboard layout produced them.
    if (text.size() == 1 && text[0].unicode() >= 0x20) {
        if (auto byte = cp850::fromUnicode(text[0].unicode())) {
            return KeyEvent::charKey(static_cast<char>(*byte), mods);
        }
    }
    // Reached when the text was no help, as with Ctrl and a punctuation key. In this range Qt's
    // key codes equal the ASCII characters.
    if (key > 0 && key < 0x80 && key >= 0x20) {
        return KeyEvent::charKey(static_cast<char>(QChar(key).toLower().unicode()), mods);
    }
    return std::nullopt;
}

int toQtKey(const KeyEvent& key) {
    int code = 0;
    if (key.key == VirtualKey::none) {
        auto c = static_cast<unsigned char>(key.character);
        char32_t cp = cp850::toUnicode(c);
        // Qt's letter codes are the capitals, so 'a' must become 0x41, which is Qt::Key_A.
        code = static_cast<int>(QChar(static_cast<char16_t>(cp)).toUpper().unicode());
    } else {
        for (const auto& pair : kKeys) {
            if (pair.ours == key.key) code = pair.qt;
        }
    }
    // The modifier flags lie above the key codes, so OR joins them without changing the key.
    if (key.modifiers & shift) code |= Qt::SHIFT;
    if (key.modifiers & ctrl) code |= Qt::CTRL;
    if (key.modifiers & alt) code |= Qt::ALT;
    return code;
}

QValidator::State Cp850Validator::validate(QString& input, int&) const {
    // Never answers Intermediate, so a line edit refuses the change at once. The input itself is
    // left as it is.
    return isCp850Text(input) ? Acceptable : Invalid;
}

}  // namespace spulora::window
