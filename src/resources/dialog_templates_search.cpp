/*
 * Describes the dialogs a search passes through, from entering criteria over the messages for a
 * failed search to the list of hits and its details. One-off searches and stored queries have
 * their own criteria form and their own "nothing found" message, built from the same parts with
 * other ids and buttons. Two local helpers give actors and crew the same editors. Several dialogs
 * reuse control ids, so a control is identified by its dialog together with its id.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The search command and the stored queries: criteria forms, criteria editors, messages, the
// result list, the details view and the choice of a query slot.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

namespace {

// List on the left, editing buttons on the right, held at the top by the stretch. "E~nde" is both
// default and cancel button: there is no way to discard, because closing the dialog gives the same
// answer whichever key is used.
DialogTemplate criteriaListTemplate(int id, const char* title) {
    return DialogTemplate{
        id,
        title,
        {tpl::row(
            {tpl::listBox(ids::kCastList, 10, 40),
             tpl::column({tpl::pushButton(ids::kEnterButton, "~Eingeben"),
                          tpl::pushButton(ids::kEditButton, "E~ditieren"),
                          tpl::pushButton(ids::kDeleteButton, "~Löschen"_cp), tpl::stretch()})})},
        {tpl::pushButton(ids::kEnd, "E~nde", defaultButton | cancelButton), tpl::helpButton()}};
}

// Takes the caller's fields by value, since it extends them.
DialogTemplate criterionEntryTemplate(int id, const char* title, std::vector<LayoutItem> fields) {
    // Appended before the move below, so the list comes after the caller's fields.
    fields.push_back(tpl::listBox(ids::kCastList, 6, 40));
    return DialogTemplate{
        id,
        title,
        std::move(fields),
        {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
         tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}};
}

}  // namespace

const std::vector<DialogTemplate>& searchDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // A new cancel button for each dialog that can be abandoned.
        auto cancel = [] { return tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton); };
        // The form is shared with the stored query below; both pass the same limit for number
        // criteria and differ in id, title and default button. Here Enter starts the search and
        // reports kSearchButton.
        out.push_back(filmEntryFormTemplate(
            ids::kSearchCriteriaDialog, "Suchkriterien", kNumberCriterionLimit,
            {tpl::pushButton(ids::kSearchButton, "~Suchen", defaultButton), cancel(),
             tpl::helpButton()}));
        // A stored query is just confirmed, so its default button reports kOk.
        out.push_back(filmEntryFormTemplate(
            ids::kQueryCriteriaDialog, "Abfrage Eingabe", kNumberCriterionLimit,
            {tpl::pushButton(ids::kOk, "~OK", defaultButton), cancel(), tpl::helpButton()}));

        out.push_back(criteriaListTemplate(ids::kActorCriteriaDialog, "Schauspieler bearbeiten"));
        out.push_back(criteriaListTemplate(ids::kCrewCriteriaDialog, "Mitarbeiter bearbeiten"));
        // The name entry is kCastFirstField here but kCastSecondField in the crew dialog, so code
        // that serves both has to pick the field by dialog.
        out.push_back(criterionEntryTemplate(
            ids::kActorCriterionDialog, "Schauspieler Eingabe",
            {tpl::row({tpl::label("Name:"), tpl::entry(ids::kCastFirstField)}),
             tpl::checkBox(ids::kCastLead, "Nur Hauptdarsteller durchsuchen")}));
        out.push_back(criterionEntryTemplate(
            ids::kCrewCriterionDialog, "Mitarbeiter Eingabe",
            {tpl::row({tpl::label("Name:"), tpl::entry(ids::kCastSecondField)})}));

        // Shared by the two messages that follow, so that their wording cannot drift apart.
        const char* line1 = "Es wurde kein Film in der aktuellen Datenbank gefunden,";
        const char* line2 = "der den eingegebenen Suchkriterien entspricht.";
        // After a direct search Enter goes back and Escape ends, so the caller has two answers to
        // tell apart.
        out.push_back(messageTemplate(ids::kNothingFoundDialog, line1, line2,
                                      {tpl::pushButton(ids::kBack, "~Zurück"_cp, defaultButton),
                                       tpl::pushButton(ids::kEnd, "~Ende", cancelButton)}));
        // A query leaves nothing to choose, so a single button answers both keys.
        out.push_back(
            messageTemplate(ids::kQueryNothingFoundDialog, line1, line2,
                            {tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton)}));
        // The first line is left empty; the second is fixed and lists the accepted forms: a single
        // year, a closed range, and a range open at either end.
        out.push_back(
            messageTemplate(ids::kInvalidNumberDialog, "",
                            "Erlaubt sind Angaben wie 1995, 1990-1999, 1990- oder -1999.",
                            {tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton)}));

        // The six buttons that work on the result report as system commands; "~Zurück" and "~Ende"
        // do not, and so arrive by a different route. The handler has to cover both. The list has
        // the same id as in the other film lists.
        out.push_back(DialogTemplate{
            ids::kSearchResultDialog,
            "Suchergebnis",
            {tpl::listBox(ids::kFilmList, 14, 44)},
            {tpl::pushButton(ids::kShowButton, "~Anzeigen", sysCommand | defaultButton),
             tpl::pushButton(ids::kInfoButton, "~Info", sysCommand),
             tpl::pushButton(ids::kDetailsButton, "~Details", sysCommand),
             tpl::pushButton(ids::kSort, "~Sortieren", sysCommand),
             tpl::pushButton(ids::kSaveButton, "S~peichern", sysCommand),
             tpl::pushButton(ids::kExportButton, "E~xportieren", sysCommand),
             tpl::pushButton(ids::kBack, "~Zurück"_cp),
             tpl::pushButton(ids::kEnd, "~Ende", cancelButton), tpl::helpButton()}});

        // Two columns side by side, criteria on the left and matching films on the right. The
        // stretch between the label and the count pushes the right-aligned number to the edge.
        out.push_back(DialogTemplate{
            ids::kDetailsDialog,
            "Details",
            {tpl::row(
                {tpl::column({tpl::label("Suchkriterien:"),
                              tpl::listBox(ids::kDetailsCriteria, 12, 36),
                              tpl::checkBox(ids::kDetailsMultiple, "Mehrfachselektion")}),
                 tpl::column({tpl::row({tpl::label("Gefundene Filme:"), tpl::stretch(),
                                        tpl::staticText(ids::kDetailsCount, "", rightAligned, 6)}),
                              tpl::listBox(ids::kDetailsFilms, 12, 40), tpl::stretch()})})},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton), tpl::helpButton()}});

        std::vector<LayoutItem> slots;
        // Relies on the four slot ids being consecutive: i = 0 gives kQuerySlot1 with "Abfrage 1",
        // i = 3 gives kQuerySlot1 + 3 with "Abfrage 4". The text counts from one, the offset from
        // zero.
        for (int i = 0; i < 4; ++i)
            slots.push_back(
                tpl::radioButton(ids::kQuerySlot1 + i, "Abfrage " + std::to_string(i + 1)));
        out.push_back(DialogTemplate{
            ids::kQuerySlotDialog,
            "Auswahl der Abfrage",
            {tpl::column(std::move(slots))},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton), cancel(), tpl::helpButton()}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
