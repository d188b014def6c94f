/*
 * Builds the dialogs for renumbering cassettes, for listing actors, professions and crew names,
 * and for renaming an entry. The table is made on the first call and kept, so references to its
 * entries stay valid. Small helpers supply the button pair and the old-and-new-text grid that
 * several dialogs share. Controls mostly have plain numbers that start again at 100 in each
 * template, so a number means something only together with its dialog. Counts, lists and old texts
 * are empty here and need filling when a dialog is shown.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The numbering assistant and the actor and crew name assistants.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

namespace {

// Enter presses the default button, so a dialog that uses this one should mark no other button as
// default.
LayoutItem okButton() {
    return tpl::pushButton(ids::kOk, "~Ok", defaultButton);
}
// The cancel style makes Escape answer like this button.
LayoutItem cancelButtonItem() {
    return tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton);
}

// Old text shown, new text typed (templates 17 and 54).
LayoutItem renameGrid(std::string oldLabel, std::string newLabel) {
    // The grid takes the ids 100 to 103 for itself: 100 and 101 are the labels, 102 the old text
    // and 103 the new one. It can therefore stand only once in a dialog, and further controls
    // there start at 104. The new text may have 255 characters although the field shows about 40
    // of them.
    return tpl::grid(
        {tpl::row({tpl::staticText(100, std::move(oldLabel)), tpl::staticText(102, "", plain, 40)}),
         tpl::row({tpl::staticText(101, std::move(newLabel)), tpl::entry(103, 255, plain, 40)})});
}

}  // namespace

const std::vector<DialogTemplate>& assistDialogTemplates() {
    // Built on the first call instead of at program start, so the table does not depend on the
    // order in which static objects of other files are initialised.
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // The choice is read from the radio buttons 101 to 103 inside group 100. The number field
        // is 105, holds at most four characters, and has a label without a number of its own.
        out.push_back(
            DialogTemplate{ids::kNumberingDialog,
                           "Numerierung's Assistent",
                           {tpl::group(100, "Art der Änderung"_cp,
                                       {tpl::radioButton(101, "Automatisches Neunumerieren"),
                                        tpl::radioButton(102, "Kassetten-Nummer einfügen"_cp),
                                        tpl::radioButton(103, "Kassetten-Nummer löschen"_cp)}),
                            tpl::row({tpl::label("Kassetten-Nummer:"),
                                      tpl::entry(105, 4, rightAligned, 6), tpl::stretch()})},
                           {okButton(), cancelButtonItem(), tpl::helpButton()}});
        // The caption is split over two statics stacked in a column, so that the narrow field can
        // stand beside both. The field takes a single character, the initial letter.
        out.push_back(DialogTemplate{
            ids::kActorAssistantDialog,
            "Schauspieler Assistent",
            {tpl::group(100, "Art der Liste",
                        {tpl::radioButton(101, "Hauptrollen"), tpl::radioButton(102, "Nebenrollen"),
                         tpl::radioButton(103, "Beides")}),
             tpl::row({tpl::column({tpl::staticText(104, "Abfangsbuchstabe"),
                                    tpl::staticText(105, "(optional): ")}),
                       tpl::entry(106, 1, plain, 3), tpl::stretch()})},
            {okButton(), cancelButtonItem(), tpl::helpButton()}});
        out.push_back(
            DialogTemplate{ids::kCrewAssistantDialog,
                           "Mitarbeiter Assistent",
                           {tpl::group(100, "Art der Liste",
                                       {tpl::radioButton(101, "Liste der Berufsbezeichnungen"),
                                        tpl::radioButton(102, "Liste der Mitarbeiternamen")})},
                           {okButton(), cancelButtonItem(), tpl::helpButton()}});
        // Enter goes on to the names of a profession, while Escape ends the dialog, so the default
        // and cancel styles sit on different buttons than in the Ok and Abbruch pair. Static 102
        // is the empty, right-aligned place for the count.
        out.push_back(DialogTemplate{
            ids::kProfessionListDialog,
            "Liste der Berufsbezeichnungen",
            {tpl::listBox(100, 14, 40),
             tpl::row({tpl::staticText(101, "Anzahl Bezeichnungen:"),
                       tpl::staticText(102, "", rightAligned, 6), tpl::stretch()})},
            {tpl::pushButton(ids::kEnd, "~Ende", cancelButton),
             tpl::pushButton(ids::kNamesButton, "~Namen", defaultButton), tpl::helpButton()}});
        out.push_back(DialogTemplate{ids::kRenameTitleDialog,
                                     "Bezeichnung ändern"_cp,
                                     {renameGrid("Alte Bezeichnung:", "Neue Bezeichnung:")},
                                     {okButton(), cancelButtonItem()}});
        // The group begins at 104 because renameGrid has used 100 to 103. Its two radio buttons
        // decide whether the new name goes into the whole database or only into the listed films.
        out.push_back(
            DialogTemplate{ids::kRenameNameDialog,
                           "Name ändern"_cp,
                           {renameGrid("Alter Name:", "Neuer Name:"),
                            tpl::group(104, "Änderung"_cp,
                                       {tpl::radioButton(105, "gesamte Datenbank"),
                                        tpl::radioButton(106, "nur aufgelistete Filme")})},
                           {okButton(), cancelButtonItem()}});
        out.push_back(
            DialogTemplate{ids::kNameListNotebook,
                           "Schauspielerliste",
                           {tpl::notebook(100, 72, 22)},
                           {tpl::pushButton(ids::kEnd, "~Ende", cancelButton), tpl::helpButton()}});
        // The page has neither title nor buttons. Its left half lists the names with their count
        // in 102, its right half the films with their count in 105. List 100 here has the same
        // number as the notebook control above, which does no harm because the two belong to
        // different templates.
        out.push_back(DialogTemplate{
            ids::kNameListPage,
            "",
            {tpl::row({tpl::column(
                           {tpl::listBox(100, 16, 32),
                            tpl::row({tpl::staticText(101, "Anzahl Schauspieler:"),
                                      tpl::staticText(102, "", rightAligned, 6), tpl::stretch()})}),
                       tpl::column({tpl::listBox(103, 16, 36),
                                    tpl::row({tpl::staticText(104, "Anzahl Filme:"),
                                              tpl::staticText(105, "", rightAligned, 6),
                                              tpl::stretch()})})})},
            {}});
        // Both lines have 56 characters, so at one byte each messageTemplate makes the statics 58
        // wide. The only button has both styles, so Enter and Escape give the same answer.
        out.push_back(
            messageTemplate(ids::kNumberingNoRoomDialog,
                            "Fehler: Es kann keine Kassetten-Nummer eingefügt werden."_cp,
                            "Ein Film trägt schon die höchste Kassetten-Nummer 32767."_cp,
                            {tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton)}));
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
