/*
 * Describes the choice of a printer and the notebook of print options, one page for each kind of
 * printout. Pages are built from shared pieces, so a control with the same purpose has the same id
 * on several pages and must be looked up within its own page. The order of the steps matters where
 * one page is made by extending another.
 */
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The printer selection and the print output settings with their notebook pages.
namespace spulora::resources {

using namespace window;

namespace {

// Title and subtitle in a grid, so that the two entries line up. The limit is passed twice, as the
// text limit and as the width, so a full line stays visible without scrolling. Each call gives a
// new item for one page.
LayoutItem titleFields() {
    return tpl::grid({
        tpl::row({tpl::label("Titel:"), tpl::entry(ids::kPrintListTitle, kPrintListTextLimit, plain,
                                                   kPrintListTextLimit)}),
        tpl::row(
            {tpl::label("Untertitel:"),
             tpl::entry(ids::kPrintListSubtitle, kPrintListTextLimit, plain, kPrintListTextLimit)}),
    });
}

}  // namespace

const std::vector<DialogTemplate>& printDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // "~Einstellungen" has neither flag, so Enter accepts the printer and Escape cancels.
        out.push_back(DialogTemplate{
            ids::kPrinterDialog,
            "Druckerauswahl",
            {tpl::listBox(ids::kPrinterList, 8, 40)},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kJobPropertiesButton, "~Einstellungen"),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});

        out.push_back(DialogTemplate{
            ids::kPrintSettingsDialog,
            "Ausdruck einstellen",
            {tpl::notebook(ids::kPrintSettingsNotebook, 72, 14)},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});

        // Page "~Filmdaten": the twelve fields of the film data sheet, 101 to 112.
        const char* fields[] = {"Kassettennummer", "Reihenfolge", "Produzent", "Regie",
                                "Schauspieler",    "Mitarbeiter", "Tonart",    "Bildformat",
                                "sp/lp",           "Land",        "Jahr",      "Laufzeit"};
        std::vector<LayoutItem> rows;
        // Fills two columns downwards: the left one holds fields 0 to 5, the right one 6 to 11.
        // For i = 0 the row pairs 101 "Kassettennummer" with 107 "Tonart", for i = 5 it pairs 106
        // "Mitarbeiter" with 112 "Laufzeit". An id is 101 plus the index in fields, so reordering
        // the texts changes what each id means.
        for (int i = 0; i < 6; ++i) {
            rows.push_back(tpl::row(
                {tpl::checkBox(101 + i, fields[i]), tpl::checkBox(107 + i, fields[6 + i])}));
        }
        out.push_back(DialogTemplate{ids::kFilmDataPrintPage,
                                     "",
                                     {tpl::group(0, "Filmdaten", {tpl::grid(std::move(rows))})},
                                     {}});

        // Kept in a variable because two pages start from these four items.
        std::vector<LayoutItem> listPage{
            titleFields(), tpl::checkBox(ids::kPrintListCassette, "Kassettennummer ausdrucken"),
            tpl::checkBox(ids::kPrintListRunningTime, "Laufzeit ausdrucken"),
            tpl::checkBox(ids::kPrintListPageNumbers, "Seitennumerierung")};
        // Passed as a copy on purpose: the vector is still needed below. This must stay ahead of
        // the next push_back, or the plain list page would get the fifth control too.
        out.push_back(DialogTemplate{ids::kListPrintPage, "", listPage, {}});
        // Page "~Belegungsliste": the controls of 56 and the cassettes' figures.
        listPage.push_back(
            tpl::checkBox(ids::kPrintListSpace, "Belegte und freie Minuten ausdrucken"));
        // Last use of listPage, so it can be moved; it now holds five items.
        out.push_back(DialogTemplate{ids::kOccupancyPrintPage, "", std::move(listPage), {}});

        // The long list offers neither cassette number nor running time as an option, so it does
        // not start from listPage.
        out.push_back(DialogTemplate{
            ids::kLongListPrintPage,
            "",
            {titleFields(), tpl::checkBox(ids::kPrintListPageNumbers, "Seitennumerierung")},
            {}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
