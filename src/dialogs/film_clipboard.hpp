#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/film_record.hpp"
#include "window/window.hpp"

// Films on the system clipboard in their text form (db/clipboard_form.hpp). The system
// clipboard holds Unicode text; the window layer converts it from and to code page 850, so a
// copied film pastes into any editor with its umlauts and text from an editor pastes back.
// Lines are joined with CR LF; pasted text may end its lines with CR LF, LF or CR.
namespace spulora {

// One film, without "*END*".
void copyFilmToClipboard(const FilmRecord& film);
// Several films, each followed by "*END*", in the given order.
void copyFilmsToClipboard(const std::vector<const FilmRecord*>& films);

// The clipboard's text for pasting, or nothing when it holds no text. Text with a character
// that code page 850 cannot hold (such as "€" or typographic quotes) is not changed into
// something else: the user is told (message dialog 60, owned by `owner`) and nothing is
// pasted.
std::optional<std::string> clipboardTextForPaste(window::Window* owner);

// The films of the clipboard text, in text order, without those that read as empty; none when
// the clipboard holds no usable text (see clipboardTextForPaste).
std::vector<FilmRecord> pasteFilmsFromClipboard(window::Window* owner);

}  // namespace spulora
