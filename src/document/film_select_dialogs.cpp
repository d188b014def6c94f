/*
 * Carries out the edit, delete, copy, paste and print actions of the film list dialogs. An action
 * takes its films from the list kept by the base dialog and passes them to the document, the
 * clipboard or the printer. The list holds pointers, so after a change to the document its entries
 * must be replaced or removed to match. setChanged leaves the mark that the film commands read
 * through changed(), and dismiss ends the dialog.
 */
#include "document/film_select_dialogs.hpp"

#include "dialogs/film_clipboard.hpp"
#include "dialogs/film_entry_dialog.hpp"
#include "dialogs/message_dialog.hpp"
#include "dialogs/print_commands.hpp"
#include "print/film_print_job.hpp"
#include "resources/ids.hpp"

namespace spulora {
namespace {

// The range constructor converts pointer by pointer, as a vector of FilmRecord* does not convert
// to one of const pointers. The films are not copied.
std::vector<const FilmRecord*> constFilms(const std::vector<FilmRecord*>& films) {
    return {films.begin(), films.end()};
}

}  // namespace

void showCollectionFull(window::Window* owner) {
    MessageDialog(ids::kCollectionFullDialog, owner).run();
}

EditFilmsDialog::EditFilmsDialog(FilmSelection films, FilmDocument& document,
                                 const DefaultsLists& defaults, window::Window* owner)
    : FilmSelectDialog(std::move(films), ids::kEditFilmsDialog, owner),
      document_(document),
      defaults_(defaults) {}

void EditFilmsDialog::actOnSelected() {
    int index = selectedIndex();
    if (index < 0) return;
    FilmRecord& old = *selection()[static_cast<std::size_t>(index)];
    // The form works on a copy, so declining it leaves the document's film as it was.
    FilmRecord working(old);
    if (!editFilmDialog(working, defaults_, this)) return;
    // changeFilm takes the old film out of the document and returns a new record at another
    // address, so the entry must be switched to it. Sorting follows because the title may have
    // changed.
    replaceEntry(index, document_.changeFilm(old, working));
    setChanged();
    resort();
}

DeleteFilmsDialog::DeleteFilmsDialog(FilmSelection films, FilmDocument& document,
                                     window::Window* owner)
    : FilmSelectDialog(std::move(films), ids::kDeleteFilmsDialog, owner), document_(document) {}

void DeleteFilmsDialog::actOnSelected() {
    int index = selectedIndex();
    if (index < 0) return;
    // The pointer is read from the list before its entry goes. Once dropFilms returns, the entry
    // names a film that is no longer in the document, so it must be removed at once.
    document_.dropFilms({selection()[static_cast<std::size_t>(index)]});
    removeEntry(index);
    setChanged();
    if (selection().empty()) dismiss(ids::kEnd);
}

void DeleteFilmsDialog::actOnAll() {
    if (MessageDialog(ids::kDeleteAllFilmsDialog, this).run() != ids::kYes) return;
    document_.dropFilms(selection());
    // Cleared only after dropFilms, which reads this same list.
    selection().clear();
    setChanged();
    dismiss(ids::kEnd);
}

CopyFilmsDialog::CopyFilmsDialog(FilmSelection films, window::Window* owner)
    : FilmSelectDialog(std::move(films), ids::kCopyFilmsDialog, owner) {}

void CopyFilmsDialog::actOnSelected() {
    std::vector<FilmRecord*> chosen = selectedFilms();
    if (chosen.empty()) return;
    copyFilmsToClipboard(constFilms(chosen));
    setChanged();
    dismiss(ids::kEnd);
}

void CopyFilmsDialog::actOnAll() {
    copyFilmsToClipboard(constFilms(selection()));
    setChanged();
    dismiss(ids::kEnd);
}

PasteFilmsDialog::PasteFilmsDialog(FilmSelection films, FilmDocument& document,
                                   const DefaultsLists& defaults, window::Window* owner)
    : FilmSelectDialog(std::move(films), ids::kPasteFilmsDialog, owner),
      document_(document),
      defaults_(defaults) {}

void PasteFilmsDialog::onInit() {
    resort();
}

PasteFilmsDialog::Pasted PasteFilmsDialog::paste(int index) {
    // Tested for each film, because the one before may have taken the last place, and ahead of the
    // form, so nobody edits a film that cannot be kept. Only Pasted::yes removes the entry; the
    // other results leave the list as it was.
    if (document_.isFull()) {
        showCollectionFull(this);
        return Pasted::noRoom;
    }
    FilmRecord working(*selection()[static_cast<std::size_t>(index)]);
    if (!isChecked(ids::kPasteUnchanged) && !editFilmDialog(working, defaults_, this)) {
        return Pasted::declined;
    }
    document_.addFilm(working, UndoKind::paste);
    removeEntry(index);
    return Pasted::yes;
}

void PasteFilmsDialog::actOnSelected() {
    int index = selectedIndex();
    if (index < 0) return;
    if (paste(index) == Pasted::noRoom) return;
    setChanged();
    if (selection().empty()) dismiss(ids::kEnd);
}

void PasteFilmsDialog::actOnAll() {
    // Declined films stay in the list; the next one then stands one place further on.
    std::size_t index = 0;
    // After a paste the next film moves up to the same index, so only a declined film advances it.
    // With A, B, C and B declined, the index stays 0 for A, becomes 1 after B, and C is then found
    // at 1; B remains and the loop ends. A full collection stops the loop, so its message appears
    // once.
    while (index < selection().size()) {
        Pasted result = paste(static_cast<int>(index));
        if (result == Pasted::noRoom) break;
        if (result == Pasted::declined) ++index;
    }
    setChanged();
    dismiss(ids::kEnd);
}

PrintFilmsDialog::PrintFilmsDialog(FilmSelection films, FilmDocument& document,
                                   const PrintSettings& settings, window::Window* owner)
    : FilmSelectDialog(std::move(films), ids::kPrintFilmsDialog, owner),
      document_(document),
      settings_(settings) {}

bool PrintFilmsDialog::print(const std::vector<FilmRecord*>& films) {
    const PrintOutcome outcome = printWithProgress(
        [&](JobMonitor* monitor) {
            return printFilmSheets(document_.printer(), constFilms(films), settings_, monitor);
        },
        this);
    // A failure has already been reported by printWithProgress, so the callers need only the yes
    // or no.
    if (outcome != PrintOutcome::printed) return false;
    setChanged();
    return true;
}

void PrintFilmsDialog::actOnSelected() {
    std::vector<FilmRecord*> chosen = selectedFilms();
    // The dialog stays open when nothing was printed, which leaves the selection in place for
    // another try.
    if (!chosen.empty() && print(chosen)) dismiss(ids::kEnd);
}

void PrintFilmsDialog::actOnAll() {
    print(selection());
    dismiss(ids::kEnd);
}

void PrintFilmsDialog::onCommand(int id) {
    if (id != ids::kPreviewButton) {
        FilmSelectDialog::onCommand(id);
        return;
    }
    // Settled once before the preview opens, so the sheets drawn and the action chosen below
    // follow the same case.
    const bool selected = !selectedFilms().empty();
    const std::vector<FilmRecord*> films = selected ? selectedFilms() : selection();
    const PrintDrawing sheets = filmSheetsDrawing(constFilms(films), settings_);
    if (!printFromPreview(previewPrint(document_.printer(), sheets, this), this)) return;
    if (selected) {
        actOnSelected();
    } else {
        actOnAll();
    }
}

}  // namespace spulora
