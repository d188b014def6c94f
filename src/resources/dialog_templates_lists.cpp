/*
 * Builds the templates for picking a film from a list and for choosing what kind of list to print.
 * The whole set is made on the first call and kept in a function-local static, so later calls
 * return the same vector.
 */
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The film list on screen and the print dialog of the three film lists.
namespace spulora::resources {

using namespace window;

const std::vector<DialogTemplate>& listDialogTemplates() {
    // The lambda runs once, under the language's guard for local statics. The reference handed out
    // stays valid until the program shuts down.
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // "~Anzeigen" reports as a system command, as in the other film lists.
        out.push_back(DialogTemplate{
            ids::kFilmListDialog,
            "Filmliste",
            {tpl::listBox(ids::kFilmList, 16, 72)},
            {tpl::pushButton(ids::kShowButton, "~Anzeigen", sysCommand | defaultButton),
             tpl::pushButton(ids::kEnd, "~Ende", cancelButton)}});
        // The printer text starts empty under its own id, so it can be set at run time while the
        // label 104 beside it stays fixed.
        out.push_back(DialogTemplate{
            ids::kPrintListDialog,
            "Filmliste drucken",
            {tpl::row({tpl::staticText(104, "Drucker:"),
                       tpl::staticText(ids::kPrintListPrinter, "", plain, 36)}),
             tpl::group(ids::kPrintListKinds, "Art der Liste",
                        {tpl::radioButton(ids::kPrintShortList, "kurze Filmliste drucken"),
                         tpl::radioButton(ids::kPrintLongList, "lange Filmliste drucken"),
                         tpl::radioButton(ids::kPrintOccupancy, "Belegungsliste drucken")})},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton),
             tpl::pushButton(ids::kChoosePrinterButton, "~Drucker"), tpl::helpButton()}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
