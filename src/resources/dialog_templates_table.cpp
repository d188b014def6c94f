/*
 * Describes the dialog for one filter of the film table and the dialog that switches its columns
 * on and off. A filter consists of a search text, a case option and the choice whether matching
 * films are kept or left out. The column boxes are generated from a shared table of texts, so
 * their ids and their texts must stay in the same order.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

const std::vector<DialogTemplate>& tableDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // The title is the name of the filter it edits.
        out.push_back(DialogTemplate{
            ids::kTableFilterDialog,
            "",
            {tpl::row({tpl::label("Suchbegriff:"),
                       tpl::entry(ids::kFilterText, kFilterTextLimit, plain, 30)}),
             tpl::checkBox(ids::kFilterCaseSensitive, "Groß- und Kleinschreibung beachten"_cp),
             tpl::group(ids::kFilterUsage, "Verwendung",
                        {tpl::radioButton(ids::kFilterInclude, "Filme einschließen"_cp),
                         tpl::radioButton(ids::kFilterExclude, "Filme ausschließen"_cp)})},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        std::vector<LayoutItem> boxes;
        // Box i gets the id kFirstColumnFlag + i and text i, up to kFirstColumnFlag + 10. The
        // eleven ids must be consecutive, and the text table needs at least eleven entries.
        for (int i = 0; i < 11; ++i)
            boxes.push_back(tpl::checkBox(ids::kFirstColumnFlag + i, kTableColumnFlagTexts[i]));
        // The boxes stand in a single column; the vector is not used again and is moved in.
        out.push_back(DialogTemplate{
            ids::kTableColumnsDialog,
            "Einstellungen Tabelle",
            {tpl::column(std::move(boxes))},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
