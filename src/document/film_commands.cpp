// The film commands of the "~Bearbeiten" and "~Ausgabe" menus as operations of the document:
// each asks for the films and shows its dialog.

#include "db/cp850_literal.hpp"
#include "dialogs/film_clipboard.hpp"
#include "dialogs/film_entry_dialog.hpp"
#include "dialogs/message_dialog.hpp"
#include "document/film_document.hpp"
#include "document/film_select_dialogs.hpp"
#include "resources/ids.hpp"
#include "search/film_preselection.hpp"

namespace spulora {

using namespace spulora::literals;

bool FilmDocument::enterFilm(const DefaultsLists& defaults, window::Window* owner,
                             const FilmRecord& start) {
    // Asked before the form opens, so nobody types a film that cannot be kept.
    if (isFull()) {
        showCollectionFull(owner);
        return false;
    }
    FilmRecord film = start;
    editFilmDialog(film, defaults, owner);
    if (film.isEmpty()) return false;
    // A zero in either field skips the check, so cassette 12 with position 0 brings no message.
    // The message only informs: the film is added at the taken position all the same.
    if (film.cassetteNumber != 0 && film.position != 0 &&
        isPositionTaken(film.cassetteNumber, film.position)) {
        MessageDialog(ids::kPositionTakenDialog, owner).run();
    }
    // A known title is reported, not refused. A film that clashes in both ways shows two messages,
    // one after the other, before it is added.
    if (!film.title().empty() && hasTitle(film.title())) {
        MessageDialog(ids::kTitleExistsDialog, owner).run();
    }
    return addFilm(film, UndoKind::enter) != nullptr;
}

bool FilmDocument::editFilms(const DefaultsLists& defaults, window::Window* owner) {
    auto films = runPreselection(*this, "Filme editieren", owner);
    if (!films) return false;
    EditFilmsDialog dialog(std::move(*films), *this, defaults, owner);
    dialog.run();
    // The answer comes from changed(), not from run(): edits reach the document while the dialog
    // is open, so the way it is closed does not take them back.
    return dialog.changed();
}

bool FilmDocument::deleteFilms(window::Window* owner) {
    auto films = runPreselection(*this, "Filme löschen"_cp, owner);
    if (!films) return false;
    DeleteFilmsDialog dialog(std::move(*films), *this, owner);
    dialog.run();
    return dialog.changed();
}

void FilmDocument::copyFilms(window::Window* owner) {
    auto films = runPreselection(*this, "Filme kopieren", owner);
    if (!films) return;
    CopyFilmsDialog(std::move(*films), owner).run();
}

bool FilmDocument::pasteFilms(const DefaultsLists& defaults, window::Window* owner) {
    std::vector<FilmRecord> pasted = pasteFilmsFromClipboard(owner);
    if (pasted.empty()) return false;
    // Tested after the clipboard is read, so an attempt with nothing to paste ends without the
    // message about the full collection.
    if (isFull()) {
        showCollectionFull(owner);
        return false;
    }
    // The selection holds pointers into `pasted`, so that vector must neither grow nor go away
    // while the dialog runs. Being declared first, it outlives the dialog.
    FilmSelection films;
    films.reserve(pasted.size());
    for (FilmRecord& film : pasted) films.push_back(&film);
    PasteFilmsDialog dialog(std::move(films), *this, defaults, owner);
    dialog.run();
    return dialog.changed();
}

void FilmDocument::showFilms(window::Window* owner) {
    auto films = runPreselection(*this, "Filme anzeigen", owner);
    if (!films) return;
    FilmSelectDialog(std::move(*films), ids::kShowFilmsDialog, owner).run();
}

void FilmDocument::printFilms(const PrintSettings& settings, window::Window* owner) {
    auto films = runPreselection(*this, "Filme drucken", owner);
    if (!films) return;
    // The document goes along for its printer.
    PrintFilmsDialog(std::move(*films), *this, settings, owner).run();
}

}  // namespace spulora
