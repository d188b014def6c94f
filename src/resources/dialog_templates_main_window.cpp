/*
 * Describes a three-way save prompt and two lists for going back or forward through several steps.
 * The two lists come from one helper, so they share layout and control ids and differ in dialog
 * id, title and label.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The main window's own dialogs: the save prompt and the undo and redo lists.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

namespace {

// Title and label are taken by value and moved into the template. The list box has the same id 101
// in both dialogs, so one piece of code can serve either.
DialogTemplate historyTemplate(int id, std::string title, std::string label) {
    return DialogTemplate{
        id,
        std::move(title),
        {tpl::label(std::move(label)), tpl::listBox(101, 8, 45)},
        {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
         tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}};
}

}  // namespace

const std::vector<DialogTemplate>& mainWindowDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // Static 100 receives the file name.
        out.push_back(messageTemplate(
            ids::kSaveChangesDialog, "", "wurde modifiziert. Speichern ?",
            {tpl::pushButton(ids::kYes, "~JA", defaultButton), tpl::pushButton(ids::kNo, "~Nein"),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton)}));
        out.push_back(
            historyTemplate(ids::kUndoDialog, "Rückgängig machen"_cp, "Rückgängig machen bis:"_cp));
        // Pure ASCII text needs no _cp suffix, unlike the undo texts with their umlauts.
        out.push_back(historyTemplate(ids::kRedoDialog, "Widerrufen", "Widerrufen bis:"));
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
