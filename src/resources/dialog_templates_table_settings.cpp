/*
 * Describes the notebook that gathers the table's columns, sort key and filters, and the dialog
 * that prints the table. The pages have no title or buttons of their own, since the notebook's
 * buttons confirm or cancel them together. Columns and sort keys are laid out by loops that fill
 * two columns downwards, with ids computed from the index, so the order of the texts is tied to
 * the ids.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The table settings notebook with its pages and the table print dialog.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

const std::vector<DialogTemplate>& tableSettingsDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        out.push_back(DialogTemplate{
            ids::kTableSettingsDialog,
            "Einstellungen Tabelle",
            {tpl::notebook(ids::kTableSettingsNotebook, 84, 16)},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});

        // Page "~Spalten": column flags 1 to 11.
        const auto& columns = kTableColumnFlagTexts;
        std::vector<LayoutItem> rows;
        // Row i holds flag i on the left and flag i + 6 on the right, so reading down the left
        // column and then the right gives the flags in order.
        for (int i = 0; i < 6; ++i) {
            std::vector<LayoutItem> cells{tpl::checkBox(ids::kFirstColumnFlag + i, columns[i])};
            // Eleven flags leave the last row half empty: for i = 4 the partner is 10, for i = 5
            // it would be 11, past the last text. Without the test the loop would read beyond the
            // flags.
            if (i + 6 < 11)
                cells.push_back(tpl::checkBox(ids::kFirstColumnFlag + 6 + i, columns[i + 6]));
            // The cells vector is new in each pass, so moving it out is harmless.
            rows.push_back(tpl::row(std::move(cells)));
        }
        out.push_back(DialogTemplate{ids::kTableColumnsPage,
                                     "",
                                     {tpl::group(0, "Spalten", {tpl::grid(std::move(rows))})},
                                     {}});

        // Page "S~ortieren": sort keys 1 to 9.
        const char* keys[] = {"Kassettennummer", "Reihenfolge", "Filmtitel", "Tonart",
                              "Bildformat",      "SP/LP",       "Land",      "Jahr",
                              "Laufzeit"};
        std::vector<LayoutItem> keyRows;
        // Same scheme with nine keys in five rows: 100 "Kassettennummer" stands beside 105
        // "SP/LP", 103 "Tonart" beside 108 "Laufzeit".
        for (int i = 0; i < 5; ++i) {
            std::vector<LayoutItem> cells{tpl::radioButton(100 + i, keys[i])};
            // For i = 4 the partner would be keys[9], one past the end, so "Bildformat" stands
            // alone in its row. The id of a key is 100 plus its index; 105 + i is the same rule
            // for index i + 5.
            if (i + 5 < 9) cells.push_back(tpl::radioButton(105 + i, keys[i + 5]));
            keyRows.push_back(tpl::row(std::move(cells)));
        }
        out.push_back(
            DialogTemplate{ids::kTableSortPage,
                           "",
                           {tpl::group(0, "Sortierkriterium", {tpl::grid(std::move(keyRows))})},
                           {}});

        // A filter page: the filter dialog's fields without title and buttons.
        out.push_back(DialogTemplate{
            ids::kTableFilterPage,
            "",
            {tpl::row({tpl::label("Suchbegriff:"), tpl::entry(ids::kFilterText, kFilterTextLimit)}),
             tpl::checkBox(ids::kFilterCaseSensitive, "Groß- und Kleinschreibung beachten"_cp),
             tpl::group(0, "Verwendung",
                        {tpl::radioButton(ids::kFilterInclude, "Filme einschließen"_cp),
                         tpl::radioButton(ids::kFilterExclude, "Filme ausschließen"_cp)}),
             tpl::stretch()},
            {}});

        // The range is either the whole table or the pages between two spin buttons, which share a
        // row with their radio button. The labels 105, 107 and 109 use literal ids, so new
        // controls in this dialog must avoid these numbers. "~Drucker" has neither flag and its
        // own id, which lets the caller tell it from confirming and cancelling.
        out.push_back(DialogTemplate{
            ids::kTablePrintDialog,
            "Tabelle drucken",
            {tpl::row({tpl::staticText(100, "Drucker:"),
                       tpl::staticText(ids::kTablePrintPrinter, "", plain, 36), tpl::stretch()}),
             tpl::group(
                 ids::kTablePrintRange, "Bereich",
                 {tpl::radioButton(ids::kTablePrintAll, "Alles"),
                  tpl::row({tpl::radioButton(ids::kTablePrintPages, "Seite"),
                            tpl::staticText(105, "von"), tpl::spinButton(ids::kTablePrintFirstPage),
                            tpl::staticText(107, "bis"), tpl::spinButton(ids::kTablePrintLastPage),
                            tpl::stretch()})}),
             tpl::row({tpl::staticText(109, "Exemplare:"), tpl::spinButton(ids::kTablePrintCopies),
                       tpl::stretch()})},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton(),
             tpl::pushButton(ids::kChoosePrinterButton, "~Drucker")}});
        // Returned by name, so the vector is moved or built in place and not copied into the
        // static.
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
