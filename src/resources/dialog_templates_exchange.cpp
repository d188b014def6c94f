/*
 * Builds the dialogs for exporting films, for checking a CSV file before its import, for reporting
 * the result and for showing a failure. The table is made once, on the first call, and then shared
 * by reference. The templates fix only the arrangement: file name, preview, summary and report
 * lines are empty and get their contents at run time through the ids, so changing an id here means
 * changing the code that fills the control.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The dialogs that take films out to CSV and HTML files and in from CSV files.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

const std::vector<DialogTemplate>& exchangeDialogTemplates() {
    // The lambda runs once and its result is const from then on, so callers may keep references to
    // single templates.
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // Each call makes a new button, because a layout item becomes part of the dialog it is put
        // into.
        auto cancel = [] { return tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton); };
        // Both groups have the id 0, so neither can be singled out by it; the choices are
        // addressed through the ids of the radio buttons. The tilde marks the letter that selects
        // a control from the keyboard. The letters C, M, D, T, S, E and A differ, so a new choice
        // needs one that is still free.
        out.push_back(DialogTemplate{
            ids::kExportDialog,
            "Filme exportieren",
            {tpl::group(
                 0, "Format",
                 {tpl::radioButton(ids::kExportCsv, "~CSV-Datei für Tabellenkalkulationen"_cp),
                  tpl::radioButton(ids::kExportHtml, "HT~ML-Seite für den Browser"_cp)}),
             tpl::group(0, "Filme",
                        {tpl::radioButton(ids::kExportCollection, "Alle Filme der ~Datenbank"),
                         tpl::radioButton(ids::kExportTable, "Die Zeilen der ~Tabelle"),
                         tpl::radioButton(ids::kExportSearchResult, "Das ~Suchergebnis")})},
            {tpl::pushButton(ids::kOk, "~Exportieren", defaultButton), cancel(),
             tpl::helpButton()}});
        // The mapping of the file's columns can be changed; the preview follows it.
        out.push_back(DialogTemplate{
            ids::kImportPreviewDialog,
            "CSV-Datei importieren",
            {tpl::row({tpl::label("Datei:"), tpl::staticText(ids::kImportFileName, "", plain, 60),
                       tpl::stretch()}),
             tpl::row({tpl::label("~Zeichensatz:"), tpl::dropDownList(ids::kImportEncoding, 14),
                       tpl::label("~Trennzeichen:"), tpl::dropDownList(ids::kImportSeparator, 12),
                       tpl::stretch()}),
             tpl::row(
                 {tpl::column({tpl::label("S~palten der Datei:"),
                               tpl::listBox(ids::kImportColumns, 8, 36)}),
                  tpl::column({tpl::label("~Feld der Spalte:"),
                               tpl::dropDownList(ids::kImportColumnField, 22), tpl::stretch()})}),
             tpl::staticText(ids::kImportPreviewFields, "", plain, 90),
             tpl::listBox(ids::kImportPreviewRows, 8, 90),
             tpl::staticText(ids::kImportSummary, "", plain, 90)},
            {tpl::pushButton(ids::kOk, "~Importieren", defaultButton), cancel(),
             tpl::helpButton()}});
        // Two empty texts for the summary and details stand above a list of 12 visible lines for
        // the single messages. There is nothing left to cancel, so the one button answers both
        // Enter and Escape.
        out.push_back(DialogTemplate{
            ids::kImportReportDialog,
            "Import",
            {tpl::staticText(ids::kReportSummary, "", plain, 90),
             tpl::staticText(ids::kReportDetails, "", plain, 90),
             tpl::listBox(ids::kReportLines, 12, 90)},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton), tpl::helpButton()}});
        // The caller's text, one or two lines of the width of the longest fixed message.
        out.push_back(
            DialogTemplate{ids::kExchangeFailedDialog,
                           "",
                           {tpl::staticText(ids::kMessageLine1, "", wordBreak, 64)},
                           {tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton)}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
