#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/film_record.hpp"
#include "db/stored_text.hpp"
#include "exchange/csv_reader.hpp"
#include "exchange/exchange_fields.hpp"
#include "exchange/text_encoding.hpp"

// Films out of the rows of a CSV file: the first row names the columns, every further row
// gives one film. What a row holds that a film cannot keep as it stands (the rule of stored
// texts: what the database file and the clipboard give back unchanged) is changed in a way
// the report names, line by line.
namespace spulora {

// A CSV file read for an import: its text, how it is read, and its rows.
class CsvImportFile {
public:
    // Takes the file's bytes and reads them with the detected character set and separator.
    explicit CsvImportFile(std::string bytes);
    CsvImportFile(const CsvImportFile&) = delete;
    CsvImportFile& operator=(const CsvImportFile&) = delete;

    TextEncoding encoding() const { return encoding_; }
    char separator() const { return separator_; }
    // Reads the rows again with another character set or separator: the column fields are
    // taken from the header again.
    void setEncoding(TextEncoding encoding);
    void setSeparator(char separator);

    // Reading the rows, in slices (the constructor reads none): true once all are read.
    bool readRows(std::size_t maxRows = static_cast<std::size_t>(-1));
    double readFraction() const { return reader_.fraction(); }
    const CsvTable& table() const { return table_; }

    // Why the file cannot be imported at all (code page 850), once its rows are read; nothing
    // when it can: a file with zero bytes, no rows, a quote that is never closed, or a first
    // row of one cell that names no field.
    std::optional<std::string> problem() const;

    // The column names of the first row, in code page 850 ("Spalte 3" for a cell without one).
    const std::vector<std::string>& columnNames() const { return columnNames_; }
    // The field each column gives (by column), as the names suggest: the first column of a
    // field takes it, others are left out. The user may change it.
    std::vector<std::optional<ExchangeField>> columnFields;
    // Rows after the first one.
    std::size_t dataRowCount() const { return table_.rowCount() > 0 ? table_.rowCount() - 1 : 0; }

private:
    void restart();
    void takeHeader();

    FileText file_;
    TextEncoding encoding_;
    char separator_;
    CsvTable table_;
    CsvReader reader_;
    bool headerTaken_ = false;
    std::vector<std::string> columnNames_;
};

// One row that was not taken as it stood: its line in the file and what happened, in code
// page 850 ("Jahr: \"ca. 1985\" ist keine Zahl, leer gelassen").
struct ImportNote {
    std::size_t line = 0;
    std::string text;
    // "Zeile 12: " followed by the text.
    std::string lineText() const;
};

struct ImportResult {
    std::vector<FilmRecord> films;  // in the order of the rows
    std::vector<ImportNote> notes;  // in the order of the rows
    std::size_t changedRows = 0;    // taken with a change
    std::size_t skippedRows = 0;    // not taken
};

class RowConverter;

// Turns the data rows of a file into films, in slices.
class FilmImport {
public:
    // The file must have its rows read and must outlive the import.
    explicit FilmImport(const CsvImportFile& file);
    ~FilmImport();

    // Converts up to maxRows further rows; true once every row is done.
    bool convert(std::size_t maxRows = static_cast<std::size_t>(-1));
    double fraction() const;
    // The films and notes so far; the import is empty afterwards.
    ImportResult take() { return std::move(result_); }

private:
    const CsvImportFile& file_;
    std::unique_ptr<RowConverter> converter_;
    std::size_t nextRow_ = 1;
    ImportResult result_;
};

// The film of one data row (row 1 for the first one after the header): what an import takes
// from that row, for a preview. Nothing when the row gives no film.
std::optional<FilmRecord> importRow(const CsvImportFile& file, std::size_t row);

// The first text of the film that does not pass the rule of stored texts (it would not come
// back unchanged from the database file or the clipboard), nothing when all do. Every film an
// import takes passes.
std::optional<TextCheck> storedTextFault(const FilmRecord& film);

// The report of an import in lines of code page 850: how many films, then one line per note.
std::vector<std::string> importReportLines(const ImportResult& result,
                                           const std::vector<std::string>& leftOutColumns);
// The names of the columns that give no field, for the report.
std::vector<std::string> leftOutColumns(const CsvImportFile& file);

// Why `added` films cannot join a collection of `held` films (code page 850): it would hold
// more than 65,535. Nothing when they can.
std::optional<std::string> tooManyFilms(std::size_t held, std::size_t added);

}  // namespace spulora
