/*
 * Moves films between the program and the system clipboard by way of their text form. Both kinds
 * of paste, whole films and cast lines, get their text from clipboardTextForPaste, so the message
 * about unusable text is shown in one place.
 */
#include "dialogs/film_clipboard.hpp"

#include "dialogs/message_dialog.hpp"
#include "db/clipboard_form.hpp"
#include "resources/ids.hpp"
#include "window/clipboard.hpp"

namespace spulora {

void copyFilmToClipboard(const FilmRecord& film) {
    window::setClipboardText(filmClipboardText(film));
}

void copyFilmsToClipboard(const std::vector<const FilmRecord*>& films) {
    window::setClipboardText(filmsClipboardText(films));
}

std::optional<std::string> clipboardTextForPaste(window::Window* owner) {
    window::ClipboardText clip = window::clipboardText();
    switch (clip.status) {
        case window::ClipboardText::Status::text:
            return std::move(clip.text);
        case window::ClipboardText::Status::notConvertible:
            MessageDialog(ids::kClipboardUnusableDialog, owner).run();
            return std::nullopt;
        // An empty clipboard gives no message; callers see the same empty result as for unusable
        // text.
        case window::ClipboardText::Status::empty:
            break;
    }
    return std::nullopt;
}

std::vector<FilmRecord> pasteFilmsFromClipboard(window::Window* owner) {
    std::optional<std::string> text = clipboardTextForPaste(owner);
    if (!text) return {};
    return readClipboardFilms(*text);
}

}  // namespace spulora
