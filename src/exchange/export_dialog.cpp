/*
 * Lets the user choose which films to export and in which format, then writes the file.
 * tableExport and listExport turn a table window or a film list into an ExportSource, which can be
 * offered through ExportChoices. runExportDialog shows the dialog, reads the format and source
 * from it once it has closed, asks for a file name and hands the result of exportBytes to
 * writeExportFile. A source holds plain pointers to film records, so the records must stay in
 * place until the export has finished.
 */
#include "exchange/export_dialog.hpp"

#include "db/cp850_literal.hpp"
#include "dialogs/message_dialog.hpp"
#include "exchange/film_export.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "table/table_window.hpp"
#include "window/dialog.hpp"
#include "window/file_dialog.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

ExchangeField exchangeFieldOf(TableColumn column) {
    switch (column) {
        case TableColumn::RunningNumber:
            return ExchangeField::RunningNumber;
        case TableColumn::CassetteNumber:
            return ExchangeField::CassetteNumber;
        case TableColumn::Position:
            return ExchangeField::Position;
        case TableColumn::Title:
            return ExchangeField::Title;
        case TableColumn::Producer:
            return ExchangeField::Producer;
        case TableColumn::Director:
            return ExchangeField::Director;
        case TableColumn::SoundType:
            return ExchangeField::SoundType;
        case TableColumn::PictureFormat:
            return ExchangeField::PictureFormat;
        case TableColumn::RecordingMode:
            return ExchangeField::RecordingMode;
        case TableColumn::Country:
            return ExchangeField::Country;
        case TableColumn::Year:
            return ExchangeField::Year;
        case TableColumn::RunningTime:
            return ExchangeField::RunningTime;
    }
    // Reached only by a value that no case names. Without a default label, compilers can warn when
    // a new TableColumn has no case here.
    return ExchangeField::Title;
}

class ExportDialog : public window::Dialog {
public:
    // Keeps a reference to choices, and source() later points into it, so choices must outlive the
    // dialog.
    ExportDialog(const ExportChoices& choices, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kExportDialog), owner), choices_(choices) {}

    ExportFormat format() const { return format_; }
    const ExportSource* source() const { return source_; }

protected:
    void onInit() override {
        check(ids::kExportCsv);
        if (!choices_.tableTitle.empty())
            setText(ids::kExportTable, "Die Zeilen der ~Tabelle \"" + choices_.tableTitle + "\"");
        enable(ids::kExportCollection, choices_.collection.has_value());
        enable(ids::kExportTable, choices_.table.has_value());
        enable(ids::kExportSearchResult, choices_.searchResult.has_value());
        // The order matches the tests in onCommand. At least one source must be offered, since the
        // last branch there dereferences searchResult.
        if (choices_.table)
            check(ids::kExportTable);
        else if (choices_.collection)
            check(ids::kExportCollection);
        else
            check(ids::kExportSearchResult);
    }

    void onCommand(int id) override {
        if (id == ids::kOk) {
            format_ = isChecked(ids::kExportHtml) ? ExportFormat::html : ExportFormat::csv;
            if (isChecked(ids::kExportTable))
                source_ = &*choices_.table;
            else if (isChecked(ids::kExportCollection))
                source_ = &*choices_.collection;
            else
                source_ = &*choices_.searchResult;
        }
        // Comes after the buttons are read: runExportDialog asks for format() and source() once
        // run() has returned.
        dismiss(id);
    }

private:
    const ExportChoices& choices_;
    ExportFormat format_ = ExportFormat::csv;
    // Stays null until OK is chosen.
    const ExportSource* source_ = nullptr;
};

}  // namespace

ExportSource tableExport(TableWindow& table) {
    ExportSource out;
    const FilmSelection& rows = table.rows();
    out.films.assign(rows.begin(), rows.end());
    // Hidden columns are skipped and the others keep their index order: with column 1 of 0 to 3
    // hidden, the export holds 0, 2 and 3.
    for (int c = 0; c < kTableColumnCount; ++c)
        if (isColumnShown(table.settings(), tableColumn(c)))
            out.columns.push_back(exchangeFieldOf(tableColumn(c)));
    return out;
}

ExportSource listExport(const FilmSelection& films) {
    ExportSource out;
    out.films.assign(films.begin(), films.end());
    out.columns.assign(filmFields().begin(), filmFields().end());
    return out;
}

bool runExportDialog(const ExportChoices& choices, window::Window* owner) {
    ExportDialog dialog(choices, owner);
    if (dialog.run() != ids::kOk || dialog.source() == nullptr) return false;
    ExportFormat format = dialog.format();
    // The extension brings its own dot, so CSV gives "*.csv".
    std::string pattern = "*" + std::string(exportExtension(format));
    auto name =
        window::runFileDialog({ids::kExportFileDialog, window::FileDialogRequest::Kind::save,
                               "Datei exportieren", "Speichern", pattern},
                              owner);
    if (!name) return false;  // a name without extension got the pattern's
    const ExportSource& source = *dialog.source();
    // The whole file is built in memory first, so writing starts only after the last film has been
    // formatted.
    if (writeExportFile(*name, exportBytes(format, source.films, source.columns, choices.title)))
        return true;
    TextDialog(ids::kExchangeFailedDialog, owner,
               "Fehler: Die Datei konnte nicht geschrieben werden.")
        .run();
    return false;
}

}  // namespace spulora
