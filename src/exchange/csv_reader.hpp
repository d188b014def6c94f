#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as spreadsheets and other programs write them (RFC 4180, read
// leniently): rows end at CR LF, CR or LF outside quotes; a cell that begins with a quote
// runs to the closing quote, "" standing for one quote inside it, and may hold separators
// and line breaks. A quote inside a cell that does not begin with one is an ordinary
// character (12" Single). Text after a closing quote is taken into the cell as it stands,
// and the row is marked for it. Completely empty lines give no row.
namespace spulora {

// The separators a reader offers.
inline constexpr char kCsvSeparators[] = {',', ';', '\t'};

// The rows read so far. Cells are views into the text given to the reader, or into the
// table's own storage for cells with quotes inside.
class CsvTable {
public:
    std::size_t rowCount() const { return rows_.size(); }
    // The line of the text, from 1, where the row begins.
    std::size_t line(std::size_t row) const { return rows_[row].line; }
    std::span<const std::string_view> cells(std::size_t row) const {
        return {cells_.data() + rows_[row].first, rows_[row].count};
    }
    // Text followed a closing quote in a cell of the row.
    bool hasQuoteFault(std::size_t row) const { return rows_[row].quoteFault; }
    // The line where a quoted cell begins that the text never closes: that cell runs to the
    // end of the text, the last row read.
    std::optional<std::size_t> unclosedQuoteLine() const { return unclosedQuoteLine_; }
    void clear();

private:
    friend class CsvReader;
    struct Row {
        std::size_t line = 0;
        std::size_t first = 0;
        std::uint32_t count = 0;
        bool quoteFault = false;
    };
    std::vector<std::string_view> cells_;
    std::vector<Row> rows_;
    std::deque<std::string> owned_;
    std::optional<std::size_t> unclosedQuoteLine_;
};

// Reads rows out of a text in slices, so that a long file can show its progress. The text
// must outlive the reader and the table.
class CsvReader {
public:
    CsvReader(std::string_view text, char separator);

    // Reads up to maxRows further rows into the table; true once the text is read to its end.
    bool read(CsvTable& table, std::size_t maxRows = static_cast<std::size_t>(-1));
    bool atEnd() const { return pos_ >= text_.size(); }
    // How much of the text is read, 0 to 1.
    double fraction() const {
        return text_.empty() ? 1.0 : static_cast<double>(pos_) / static_cast<double>(text_.size());
    }

private:
    void readRow(CsvTable& table);
    std::string_view quotedCell(CsvTable& table, bool& fault);
    void countLineBreaks(std::string_view text);

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    bool stopBreak_[256] = {};  // separator, CR, LF
};

// The separator a text uses: of comma, semicolon and tab, the one that splits most of its
// first rows into as many cells as the first row (then: into more cells; then tab before
// semicolon before comma). Comma when none splits the first row.
char detectSeparator(std::string_view text);

}  // namespace spulora
