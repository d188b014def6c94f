/*
 * Lets the user edit search criteria in the film entry form, where four number fields hold
 * criterion text instead of plain numbers. runCriteriaDialog() gives the dialog a working copy and
 * assigns it back only if the form's confirming button ended the dialog. Text fields reach the
 * copy after all checks have passed, while the actor and crew editors work on it directly. Any
 * other ending clears the film part of the caller's criteria and resets its hits.
 */
#include "search/criteria_dialog.hpp"

#include <array>
#include <utility>

#include "db/stored_text.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/cast_entry_dialogs.hpp"
#include "dialogs/cast_list_editor.hpp"
#include "dialogs/film_entry_dialog.hpp"
#include "dialogs/film_form.hpp"
#include "dialogs/stored_text_input.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/number_field_check.hpp"

namespace spulora {
namespace {

constexpr CastEditorTemplates kActorCriteriaEditor{ids::kActorCriteriaDialog,
                                                   ids::kActorCriterionDialog};
constexpr CastEditorTemplates kCrewCriteriaEditor{ids::kCrewCriteriaDialog,
                                                  ids::kCrewCriterionDialog};

class CriteriaDialog : public FilmEntryDialog {
public:
    CriteriaDialog(SearchCriteria& working, const DefaultsLists& suggestions, int templateId,
                   window::Window* owner)
        : FilmEntryDialog(working, suggestions, owner, templateId), working_(working) {}

protected:
    void onInit() override {
        FilmEntryDialog::onInit();
        // An empty line first: a chosen recording mode can be taken back.
        list(ids::kFilmRecordingMode).insert("", 0);
        for (auto [id, text] : numberTexts()) {
            setTextLimitFitting(*this, id, resources::kNumberCriterionLimit, *text);
            setText(id, *text);
        }
    }

    void onCommand(int id) override {
        switch (id) {
            case ids::kSearchButton:
            case ids::kOk:
                // A refused field leaves the dialog open with no text field copied yet.
                if (!inputAcceptable()) return;
                readFilmTextFields(*this, working_);
                for (auto [field, text] : numberTexts()) *text = trimBlanks(getText(field));
                // The button's own id becomes the result, which runCriteriaDialog() compares with
                // the one it expects.
                dismiss(id);
                return;
            case ids::kActorsButton:
                // The editor gets the working copy itself, so the visible list must be refilled
                // afterwards. Cancelling the form later still drops the change along with the
                // copy.
                editActorList(working_, this, kActorCriteriaEditor);
                fillActorList(*this, ids::kFilmActors, working_);
                return;
            case ids::kCrewButton:
                editCrewList(working_, this, kCrewCriteriaEditor);
                fillCrewList(*this, ids::kFilmCrew, working_);
                return;
            // An id that editPlainList() does not take ends the dialog as cancelled.
            default:
                // The category criteria: the film's category editor on the criteria.
                if (!editPlainList(id)) dismiss(ids::kCancel);
        }
    }

    void onDoubleClick(int controlId) override {
        // The plain lists get the first try; actors and crew open the entry dialog for the
        // selected line, without the list editor in between.
        if (editPlainListLine(controlId)) return;
        if (controlId == ids::kFilmActors) {
            editActor(working_, list(ids::kFilmActors).selected(), this,
                      kActorCriteriaEditor.entry);
            fillActorList(*this, ids::kFilmActors, working_);
        } else if (controlId == ids::kFilmCrew) {
            editCrewMember(working_, list(ids::kFilmCrew).selected(), this,
                           kCrewCriteriaEditor.entry);
            fillCrewList(*this, ids::kFilmCrew, working_);
        }
    }

    // The stored-query form shares the help panel of the search form.
    int helpPanel() const override {
        return ids::kDialogHelpPanelBase + ids::kSearchCriteriaDialog;
    }

private:
    // The criteria of a stored query live in the settings file: what it could not give back
    // is refused as in the film form. A number field that fits no criterion form is named in a
    // message and gets the focus.
    bool inputAcceptable() {
        if (!filmTextFieldsAcceptable(*this)) return false;
        for (auto [id, label] :
             {std::pair{ids::kFilmCassetteNumber, "Kassetten-Nr."},
              std::pair{ids::kFilmPosition, "Reihenfolge"}, std::pair{ids::kFilmYear, "Jahr"},
              std::pair{ids::kFilmRunningTime, "Laufzeit"}}) {
            // Trimmed just as onCommand() trims before storing, so the text checked is the text
            // kept.
            std::string text(trimBlanks(getText(id)));
            if (!acceptStoredText(*this, id, checkStoredText(StoredText::numberCriterion, text),
                                  label))
                return false;
            if (!acceptNumberCriterion(text, label, this)) {
                setFocus(id);
                return false;
            }
        }
        return true;
    }

    // Pairs each number field with the address of its text in the working copy. onInit() reads
    // through these pointers and onCommand() writes through them, so a field added here is both
    // loaded and stored; its check needs a line in inputAcceptable() too.
    std::array<std::pair<int, String255*>, 4> numberTexts() {
        return {{{ids::kFilmCassetteNumber, &working_.cassetteNumberText},
                 {ids::kFilmPosition, &working_.positionText},
                 {ids::kFilmYear, &working_.yearText},
                 {ids::kFilmRunningTime, &working_.runningTimeText}}};
    }

    // A reference: the criteria must outlive the dialog.
    SearchCriteria& working_;
};

}  // namespace

bool runCriteriaDialog(SearchCriteria& criteria, const DefaultsLists& suggestions, int templateId,
                       window::Window* owner) {
    SearchCriteria working;
    working.assign(criteria);
    // The search form confirms with kSearchButton, other templates with kOk.
    int confirm = templateId == ids::kSearchCriteriaDialog ? ids::kSearchButton : ids::kOk;
    if (CriteriaDialog(working, suggestions, templateId, owner).run() == confirm) {
        criteria.assign(working);
        return true;
    }
    // Cancelling does not restore the earlier criteria: a caller that still needs them must keep
    // its own copy.
    criteria.resetHits();
    criteria.FilmRecord::clear();
    return false;
}

}  // namespace spulora
