/*
 * Runs the entry form over a film record. The controls are filled once at the start, and texts and
 * numbers go back into the film only after Ok has passed every check. The cast and crew editors
 * write into the film directly, so their list boxes are refilled after each call. editFilmDialog
 * puts a copy under the form, which keeps those direct changes from the caller's film unless the
 * form ends with Ok.
 */
#include "dialogs/film_entry_dialog.hpp"

#include "db/text_helpers.hpp"
#include "dialogs/cast_entry_dialogs.hpp"
#include "dialogs/cast_list_editor.hpp"
#include "dialogs/film_form.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/dialog_templates.hpp"

namespace spulora {
FilmEntryDialog::FilmEntryDialog(FilmRecord& film, const DefaultsLists& suggestions,
                                 window::Window* owner, int templateId)
    : window::Dialog(resources::dialogTemplate(templateId), owner),
      film_(film),
      suggestions_(suggestions) {}

void FilmEntryDialog::onInit() {
    setUpFilmControls(*this, film_, suggestions_);
    setFocus(ids::kFilmTitle);
}

// The title is trimmed first, so one made of blanks counts as missing. The text check comes last
// and shows its own message.
bool FilmEntryDialog::inputAcceptable() {
    if (trimBlanks(getText(ids::kFilmTitle)).empty()) {
        MessageDialog(ids::kNoTitleDialog, this).run();
        return false;
    }
    if (!filmNumberFieldsValid(*this)) {
        MessageDialog(ids::kBadNumberDialog, this).run();
        return false;
    }
    return filmTextFieldsAcceptable(*this);
}

void FilmEntryDialog::onCommand(int id) {
    switch (id) {
        case ids::kOk:
            // Must come before both reads: a refused input returns here with no field stored and
            // the form still open.
            if (!inputAcceptable()) return;
            readFilmTextFields(*this, film_);
            readFilmNumberFields(*this, film_);
            dismiss(ids::kOk);
            return;
        case ids::kActorsButton:
            editActorList(film_, this);
            fillActorList(*this, ids::kFilmActors, film_);
            return;
        case ids::kCrewButton:
            editCrewList(film_, this);
            fillCrewList(*this, ids::kFilmCrew, film_);
            return;
        default:
            dismiss(ids::kCancel);
    }
}

void FilmEntryDialog::onDoubleClick(int controlId) {
    if (controlId == ids::kFilmActors) {
        // The selected line serves as the actor's index because the list box holds one line per
        // actor in list order.
        editActor(film_, list(ids::kFilmActors).selected(), this);
        fillActorList(*this, ids::kFilmActors, film_);
    } else if (controlId == ids::kFilmCrew) {
        editCrewMember(film_, list(ids::kFilmCrew).selected(), this);
        fillCrewList(*this, ids::kFilmCrew, film_);
    }
}

bool editFilmDialog(FilmRecord& working, const DefaultsLists& suggestions, window::Window* owner) {
    FilmRecord copy;
    copy.assign(working);
    if (FilmEntryDialog(copy, suggestions, owner).run() == ids::kOk) {
        working.assign(copy);
        return true;
    }
    working.clear();
    return false;
}

}  // namespace spulora
