/*
 * Exchanges plain text with the system clipboard, converting between Qt's Unicode strings and code
 * page 850; reading also tells missing text from text that does not convert.
 */
#include "window/clipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "window/qt_support.hpp"

namespace spulora::window {

ClipboardText clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return {ClipboardText::Status::empty, {}};
    QString text = data->text();
    // An empty string is reported like a clipboard without text.
    if (text.isEmpty()) return {ClipboardText::Status::empty, {}};
    auto converted = fromQt(text);
    if (!converted) return {ClipboardText::Status::notConvertible, {}};
    return {ClipboardText::Status::text, std::move(*converted)};
}

void setClipboardText(std::string_view cp850Text) {
    QGuiApplication::clipboard()->setText(toQt(cp850Text));
}

}  // namespace spulora::window
