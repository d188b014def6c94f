/*
 * Splits a text into rows and cells in one forward pass, copying a cell only when its content is
 * not one unbroken piece of the text. read calls readRow, which cuts plain cells itself and hands
 * those beginning with a quote to quotedCell; both move pos_ and line_ on together. Cells of all
 * rows lie in one flat vector, and a row records where its own begin and how many there are.
 * detectSeparator tries the same reader on a sample with each candidate.
 */
#include "exchange/csv_reader.hpp"

namespace spulora {

void CsvTable::clear() {
    cells_.clear();
    rows_.clear();
    owned_.clear();
    unclosedQuoteLine_.reset();
}

CsvReader::CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {
    // The cast keeps the index within 0 to 255 where char is signed.
    stopBreak_[static_cast<unsigned char>(separator)] = true;
    stopBreak_[static_cast<unsigned char>('\r')] = true;
    stopBreak_[static_cast<unsigned char>('\n')] = true;
}

// Blank lines at the end need a further call: for "a\n\n" with maxRows 1, the first read adds a
// row and answers false, the second adds none and answers true.
bool CsvReader::read(CsvTable& table, std::size_t maxRows) {
    for (std::size_t n = 0; n < maxRows && !atEnd(); ++n) readRow(table);
    return atEnd();
}

// Counts CR LF as one break, so "a\r\nb\rc" gives 2. Callers pass pieces that end at a quote or at
// the end of the text, so no pair is cut in two.
void CsvReader::countLineBreaks(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line_;
        } else if (text[i] == '\r') {
            ++line_;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
}

void CsvReader::readRow(CsvTable& table) {
    const std::size_t n = text_.size();
    auto endOfLine = [&] {
        if (text_[pos_] == '\r' && pos_ + 1 < n && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    };
    while (pos_ < n && (text_[pos_] == '\r' || text_[pos_] == '\n')) endOfLine();
    if (pos_ >= n) return;

    CsvTable::Row row;
    row.line = line_;
    row.first = table.cells_.size();
    // Each pass begins with pos_ < n: the check above ensures it for the first cell, the separator
    // branch below for later ones.
    for (;;) {
        std::string_view cell;
        if (text_[pos_] == '"') {
            bool fault = false;
            cell = quotedCell(table, fault);
            row.quoteFault = row.quoteFault || fault;
        } else {
            std::size_t start = pos_;
            while (pos_ < n && !stopBreak_[static_cast<unsigned char>(text_[pos_])]) ++pos_;
            cell = text_.substr(start, pos_ - start);
        }
        table.cells_.push_back(cell);
        ++row.count;
        if (pos_ >= n) break;
        // Either kind of cell ends at the text's end or at a stopBreak_ byte, so anything but the
        // separator is a line break here.
        if (text_[pos_] != separator_) {
            endOfLine();
            break;
        }
        if (++pos_ >= n) {  // a separator at the very end: one more, empty cell
            table.cells_.emplace_back();
            ++row.count;
            break;
        }
    }
    table.rows_.push_back(row);
}

std::string_view CsvReader::quotedCell(CsvTable& table, bool& fault) {
    const std::size_t n = text_.size();
    const std::size_t startLine = line_;
    std::string* owned = nullptr;
    auto own = [&]() -> std::string& {
        // A deque keeps its elements in place as it grows, so views into cells stored earlier stay
        // valid.
        if (owned == nullptr) owned = &table.owned_.emplace_back();
        return *owned;
    };
    std::size_t segment = ++pos_;  // after the opening quote
    for (;;) {
        std::size_t quote = text_.find('"', pos_);
        if (quote == std::string_view::npos) {
            std::string_view rest = text_.substr(segment);
            countLineBreaks(text_.substr(pos_));
            pos_ = n;
            table.unclosedQuoteLine_ = startLine;
            if (owned == nullptr) return rest;
            return own().append(rest);
        }
        countLineBreaks(text_.substr(pos_, quote - pos_));
        if (quote + 1 < n && text_[quote + 1] == '"') {
            // Takes the piece up to and including the first of the two quotes: "ab""c" is stored
            // as ab" and then c.
            own().append(text_.substr(segment, quote + 1 - segment));
            pos_ = segment = quote + 2;
            continue;
        }
        std::string_view last = text_.substr(segment, quote - segment);
        pos_ = quote + 1;
        if (pos_ < n && !stopBreak_[static_cast<unsigned char>(text_[pos_])]) {
            fault = true;
            std::size_t start = pos_;
            while (pos_ < n && !stopBreak_[static_cast<unsigned char>(text_[pos_])]) ++pos_;
            // "ab"cd gives abcd. The added text stops before a line break, so line_ needs no
            // update.
            own().append(last).append(text_.substr(start, pos_ - start));
            return *owned;
        }
        if (owned == nullptr) return last;
        return own().append(last);
    }
}

char detectSeparator(std::string_view text) {
    constexpr std::size_t kSampleRows = 20;
    char best = ',';
    std::size_t bestCells = 0, bestMatches = 0;
    // On a tie the separator that texts hold least often inside cells wins: tab, then
    // semicolon, then comma.
    for (char separator : {'\t', ';', ','}) {
        CsvTable sample;
        CsvReader(text, separator).read(sample, kSampleRows);
        if (sample.rowCount() == 0) continue;
        std::size_t cells = sample.cells(0).size();
        if (cells < 2) continue;
        std::size_t matches = 0;
        for (std::size_t r = 1; r < sample.rowCount(); ++r)
            if (sample.cells(r).size() == cells) ++matches;
        // The first candidate that splits row 0 is taken even with no matching rows. For "a;b,c"
        // over "d;e,f", semicolon and comma both give 2 cells and 1 match, so semicolon stays.
        if (bestCells == 0 || matches > bestMatches ||
            (matches == bestMatches && cells > bestCells)) {
            best = separator;
            bestCells = cells;
            bestMatches = matches;
        }
    }
    return best;
}

}  // namespace spulora
