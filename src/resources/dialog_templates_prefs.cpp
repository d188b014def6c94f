/*
 * Defines two notebooks for editing preferences, the page that goes into each, and a small dialog
 * for entering one default value. Notebook and page are separate templates: the notebook brings
 * the frame and the buttons, the page brings just the controls. Both notebooks use the same
 * notebook id, and both pages the same list id, so shared code can find them without knowing which
 * one is open.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The notebooks for the default value lists and the toolbar buttons, with their pages.
namespace spulora::resources {

using namespace window;
using namespace spulora::literals;

const std::vector<DialogTemplate>& prefsDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // The notebook names no pages here; whoever opens the dialog has to add them.
        out.push_back(DialogTemplate{
            ids::kDefaultsDialog,
            "Vorgaben bearbeiten",
            {tpl::notebook(ids::kPrefsNotebook, 56, 12)},
            {tpl::pushButton(ids::kEnd, "~Ende", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        // Title and button list stay empty because the page sits inside the notebook. The stretch
        // at the end of the column takes up the spare height, which keeps the three buttons
        // together at the top.
        out.push_back(DialogTemplate{
            ids::kDefaultsPage,
            "",
            {tpl::row({tpl::listBox(ids::kPrefsList, 8, 34),
                       tpl::column({tpl::pushButton(ids::kEnterButton, "~Eingeben"),
                                    tpl::pushButton(ids::kEditButton, "E~ditieren"),
                                    tpl::pushButton(ids::kDeleteButton, "~Löschen"_cp),
                                    tpl::stretch()})})},
            {}});
        // The 0 stands where other entries pass their text limit; it has to be written so that the
        // style and the width 34 can follow.
        out.push_back(DialogTemplate{
            ids::kDefaultEntryDialog,
            "Vorgaben - Eingabe",
            {tpl::label("Neuer Begriff als Vorgabe eingeben:"),
             tpl::entry(ids::kDefaultEntryField, 0, plain, 34)},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        out.push_back(DialogTemplate{
            ids::kToolbarDialog,
            "Symbolleiste bearbeiten",
            {tpl::notebook(ids::kPrefsNotebook, 64, 10)},
            {tpl::pushButton(ids::kEnd, "~Ende", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        // Several toolbar buttons can be marked at once, hence the multiple selection that the
        // page of default values does without.
        out.push_back(DialogTemplate{
            ids::kToolbarPage,
            "",
            {tpl::listBox(ids::kPrefsList, 7, 30, multipleSelection)},
            {}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
