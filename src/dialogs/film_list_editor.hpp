#pragma once

#include <string>
#include <string_view>

#include "db/film_record.hpp"
#include "dialogs/defaults_list.hpp"
#include "window/window.hpp"

// The editors of a film's plain lists: "Kategorien bearbeiten", "Dateien bearbeiten" and
// "Bilder bearbeiten", each with its entry dialog ("Kategorie Eingabe", "Datei Eingabe",
// "Bild Eingabe"). They enter, edit and delete entries, which keep the order in which they were
// entered; every change goes into the film at once. An entry is stored trimmed; an empty one
// is never stored, and a text the film's files could not give back unchanged (after saving and
// loading, and after copying and pasting the film) is refused with the message of the text
// rule while the entry dialog stays open.
namespace spulora {

// Runs the list editor of `list` on the film until "E~nde". The category entry dialog offers
// `suggestions` in its drop-down list (the other lists have none).
void editFilmList(ListField list, FilmRecord& film, const DefaultsList& suggestions,
                  window::Window* owner);

// Edits entry `index` of the list (a line of a list box filled with fillPlainList) in the
// entry dialog: on "~Ok" the entry gets the edited text at its place, or is removed when the
// text was cleared, and the result is true. Nothing happens for -1 (no line selected).
bool editFilmListEntry(ListField list, FilmRecord& film, int index, const DefaultsList& suggestions,
                       window::Window* owner);

}  // namespace spulora
