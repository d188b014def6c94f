/*
 * Carries a CSV import from the choice of a file to the closing report. importFilms runs the
 * stages in a fixed order: read the bytes, read the rows in slices, refuse a file with a problem,
 * let the user adjust the preview, convert the rows in slices, check the size of the collection,
 * then add the films and report. The stages share one CsvImportFile: the preview writes the user's
 * choices straight into it, and the conversion works from it afterwards. The preview redraws its
 * lists from that object after a change of settings, so the object and not the controls holds the
 * choices.
 */
#include "exchange/import_dialogs.hpp"

#include <algorithm>
#include <filesystem>

#include "db/cp850_literal.hpp"
#include "db/safe_file.hpp"
#include "db/utf8.hpp"
#include "dialogs/message_dialog.hpp"
#include "exchange/sliced_work.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/file_dialog.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

constexpr std::size_t kPreviewRows = 20;
// The progress dialog handles its events only between slices, so a larger number makes "Abbruch"
// slower to answer.
constexpr std::size_t kRowsPerSlice = 2000;

// Indexed by the position in the character set list, so the order must match the lines that onInit
// puts there.
const TextEncoding kEncodings[] = {TextEncoding::utf8, TextEncoding::windows1252};

void showFailure(std::string_view text, window::Window* owner) {
    TextDialog(ids::kExchangeFailedDialog, owner, "Fehler: " + std::string(text)).run();
}

// Only 1 takes the singular: 1 gives "1 Film", while 0 and 2 take "Filme".
std::string countText(std::size_t n, std::string_view one, std::string_view many) {
    return formatNumber(static_cast<long>(n)) + " " + std::string(n == 1 ? one : many);
}

// Reads the rows that are not read yet; false when the user cancelled.
bool readRows(CsvImportFile& file, window::Window* owner) {
    // The step lambda returns true once all rows are read, which ends the loop in runSliced. A
    // stop by the user makes runSliced return false with the rows only partly read, so callers
    // must not go on with the file then.
    return runSliced(
        {"Import", "Die Datei wird gelesen ...", [&] { return file.readRows(kRowsPerSlice); },
         [&] { return file.readFraction(); }},
        owner);
}

// Works on the caller's file by reference: choices take effect in it at once and are not undone
// when the dialog is cancelled.
class ImportPreviewDialog : public window::Dialog {
public:
    ImportPreviewDialog(CsvImportFile& file, const std::string& displayName, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kImportPreviewDialog), owner),
          file_(file),
          displayName_(displayName) {}

protected:
    void onInit() override {
        setText(ids::kImportFileName, displayName_);
        list(ids::kImportEncoding).setLines({"UTF-8", "Windows-1252"});
        list(ids::kImportSeparator).setLines({"Komma", "Semikolon", "Tabulator"});
        // Entry 0 stands for a column that is left out, so the fields start at entry 1.
        // showColumnField and setColumnField both rely on this shift by one.
        std::vector<std::string> fields{"(nicht übernehmen)"_cp};
        for (ExchangeField field : filmFields()) fields.emplace_back(exchangeFieldName(field));
        list(ids::kImportColumnField).setLines(fields);
        list(ids::kImportEncoding).select(file_.encoding() == TextEncoding::utf8 ? 0 : 1);
        for (int i = 0; i < 3; ++i)
            if (kCsvSeparators[i] == file_.separator()) list(ids::kImportSeparator).select(i);
        // Comes last because it selects an entry in the field list, which must be filled by then.
        refresh(0);
    }

    void onControl(int id, window::Notification what) override {
        if (what != window::Notification::selectionChanged) return;
        switch (id) {
            case ids::kImportEncoding:
                if (int i = list(id).selected(); i >= 0) file_.setEncoding(kEncodings[i]);
                refresh(list(ids::kImportColumns).selected());
                break;
            case ids::kImportSeparator:
                if (int i = list(id).selected(); i >= 0) {
                    file_.setSeparator(kCsvSeparators[i]);
                    // The new separator cuts the rows anew, so they must be read before anything
                    // is drawn from them. If the user stops the reading, the table is incomplete
                    // and the whole preview ends as cancelled.
                    if (!readRows(file_, this)) {
                        dismiss(ids::kCancel);
                        return;
                    }
                }
                // Other columns may have come out of the new separator, so the selection goes back
                // to the first one.
                refresh(0);
                break;
            case ids::kImportColumns:
                showColumnField();
                break;
            case ids::kImportColumnField:
                setColumnField();
                break;
            default:
                break;
        }
    }

private:
    // The columns, the field of the chosen one, the preview and the summary, from the file.
    void refresh(int column) {
        std::vector<std::string> lines;
        const auto& names = file_.columnNames();
        for (std::size_t c = 0; c < names.size(); ++c) {
            const auto& field = file_.columnFields[c];
            lines.push_back(
                names[c] + " \xAF " +
                (field ? std::string(exchangeFieldName(*field)) : "(nicht übernehmen)"_cp));
        }
        list(ids::kImportColumns).setLines(lines);
        // Keeps the selection inside the list: with 3 columns, 5 becomes 2, and -1 for no
        // selection becomes 0.
        if (!lines.empty())
            list(ids::kImportColumns)
                .select(std::clamp(column, 0, static_cast<int>(lines.size()) - 1));
        showColumnField();
        fillPreview();
    }

    void showColumnField() {
        int column = list(ids::kImportColumns).selected();
        bool valid = column >= 0 && static_cast<std::size_t>(column) < file_.columnFields.size();
        enable(ids::kImportColumnField, valid);
        if (!valid) return;
        const auto& field = file_.columnFields[static_cast<std::size_t>(column)];
        // Uses the field's enum value as its position, which holds only while filmFields() lists
        // the fields in the order of their values, starting at 0.
        list(ids::kImportColumnField).select(field ? static_cast<int>(*field) + 1 : 0);
    }

    // A field goes to one column only: the column that had it before gives it up.
    void setColumnField() {
        int column = list(ids::kImportColumns).selected();
        int choice = list(ids::kImportColumnField).selected();
        if (column < 0 || choice < 0) return;
        std::optional<ExchangeField> field;
        if (choice > 0) field = filmFields()[static_cast<std::size_t>(choice - 1)];
        // For example, if column 0 gives a field and the user picks the same one for column 2,
        // column 0 is emptied first and column 2 then takes it. Choice 0 leaves field empty and
        // takes nothing from other columns.
        for (auto& other : file_.columnFields)
            if (field && other == field) other.reset();
        file_.columnFields[static_cast<std::size_t>(column)] = field;
        // Draws all columns again, since the line of the column that lost the field changes too.
        refresh(column);
    }

    void fillPreview() {
        std::string fields;
        // The heading and the rows below walk columnFields in the same order and skip the same
        // columns, so their parts line up.
        for (const auto& field : file_.columnFields) {
            if (!field) continue;
            if (!fields.empty()) fields += " | ";
            fields += exchangeFieldName(*field);
        }
        bool anyField = !fields.empty();
        setText(ids::kImportPreviewFields,
                anyField ? "Vorschau: " + fields : "Vorschau: keine Spalte wird übernommen"_cp);
        std::vector<std::string> rows;
        const CsvTable& table = file_.table();
        // Row 0 is the header, so the preview starts at 1. Rows that give no film count towards
        // the limit as well.
        for (std::size_t row = 1; row < table.rowCount() && rows.size() < kPreviewRows; ++row) {
            std::string line = "Zeile " + formatNumber(static_cast<long>(table.line(row))) + ": ";
            if (auto film = importRow(file_, row)) {
                bool first = true;
                for (const auto& field : file_.columnFields) {
                    if (!field) continue;
                    if (!first) line += " | ";
                    first = false;
                    // The cell is written from the converted film and not copied from the file, so
                    // the user sees what the import would keep.
                    std::string cell = exchangeCell(*film, *field, row);
                    // A list line cannot show line breaks: one at the end is dropped and the
                    // others become "; ", so "a\nb\n" is shown as "a; b".
                    if (cell.ends_with('\n')) cell.pop_back();
                    for (std::size_t at = cell.find('\n'); at != std::string::npos;
                         at = cell.find('\n', at))
                        cell.replace(at, 1, "; ");
                    line += cell;
                }
            } else {
                auto cells = table.cells(row);
                // A row without any cells counts as blank too, because all_of is true for an empty
                // range.
                bool blank = std::all_of(cells.begin(), cells.end(),
                                         [](std::string_view c) { return trimBlanks(c).empty(); });
                line += blank ? "(leere Zeile)" : "(keine Filmdaten)";
            }
            rows.push_back(line);
        }
        list(ids::kImportPreviewRows).setLines(rows);
        auto problem = file_.problem();
        std::string summary;
        if (problem) {
            summary = *problem;
        } else {
            summary = countText(file_.dataRowCount(), "Zeile", "Zeilen") + " nach der Kopfzeile";
            std::size_t left = leftOutColumns(file_).size();
            if (left > 0)
                summary += ", " + countText(left, "Spalte wird", "Spalten werden") +
                           " nicht übernommen"_cp;
            summary += ".";
        }
        setText(ids::kImportSummary, summary);
        // Importing needs a file without a problem and at least one column that gives a field.
        enable(ids::kOk, !problem && anyField);
    }

    CsvImportFile& file_;
    std::string displayName_;
};

class ImportReportDialog : public window::Dialog {
public:
    ImportReportDialog(std::string summary, std::string details, std::vector<std::string> lines,
                       window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kImportReportDialog), owner),
          summary_(std::move(summary)),
          details_(std::move(details)),
          lines_(std::move(lines)) {}

protected:
    void onInit() override {
        setText(ids::kReportSummary, summary_);
        setText(ids::kReportDetails, details_);
        list(ids::kReportLines).setLines(lines_);
    }

private:
    std::string summary_, details_;
    std::vector<std::string> lines_;
};

}  // namespace

bool runImportPreview(CsvImportFile& file, const std::string& displayName, window::Window* owner) {
    return ImportPreviewDialog(file, displayName, owner).run() == ids::kOk;
}

void showImportReport(const ImportResult& result, std::size_t added,
                      const std::vector<std::string>& leftOut, const std::string& displayName,
                      window::Window* owner) {
    std::string summary = added == 0 ? "Es wurde kein Film hinzugefügt."_cp
                                     : countText(added, "Film", "Filme") + " aus \"" + displayName +
                                           "\" hinzugefügt."_cp;
    std::string details;
    if (result.changedRows == 0 && result.skippedRows == 0) {
        details = "Alle Zeilen wurden unverändert übernommen."_cp;
    } else {
        details = countText(result.changedRows, "Zeile", "Zeilen") +
                  " mit Änderungen übernommen, "_cp +
                  countText(result.skippedRows, "Zeile", "Zeilen") + " übersprungen:"_cp;
    }
    ImportReportDialog(summary, details, importReportLines(result, leftOut), owner).run();
}

// Every early return comes before addFilms, so a cancelled or refused import leaves the document
// as it was.
bool importFilms(FilmDocument& document, window::Window* owner) {
    auto name =
        window::runFileDialog({ids::kImportFileDialog, window::FileDialogRequest::Kind::open,
                               "Datei importieren", "Öffnen"_cp, "*.csv"},
                              owner);
    if (!name) return false;
    std::string displayName = displayFileName(std::filesystem::path(*name).filename().string());
    std::string bytes;
    if (!readRegularFile(*name, bytes)) {
        showFailure("Die Datei konnte nicht gelesen werden.", owner);
        return false;
    }
    CsvImportFile file(std::move(bytes));
    if (!readRows(file, owner)) return false;
    if (auto problem = file.problem()) {
        showFailure(*problem, owner);
        return false;
    }
    if (!runImportPreview(file, displayName, owner)) return false;

    // Made only after the preview has settled the column fields. It keeps a reference to file,
    // which is declared earlier and so outlives it.
    FilmImport import(file);
    if (!runSliced(
            {"Import", "Die Filme werden übernommen ..."_cp,
             [&] { return import.convert(kRowsPerSlice); }, [&] { return import.fraction(); }},
            owner))
        return false;
    ImportResult result = import.take();
    // Counted before the films are moved into the document. The notes and row counts stay in
    // result for the report.
    std::size_t added = result.films.size();
    // Checks the films and not the rows, so skipped rows take no room: with 65,000 held, 535 more
    // still fit and 536 are refused as a whole.
    if (auto refusal = tooManyFilms(document.size(), added)) {
        showFailure(*refusal, owner);
        return false;
    }
    document.addFilms(std::move(result.films));
    showImportReport(result, added, leftOutColumns(file), displayName, owner);
    // An import that gives no film still shows its report, but returns false.
    return added > 0;
}

}  // namespace spulora
