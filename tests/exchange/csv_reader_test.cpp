#include "exchange/csv_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

// Rows as "line: cell|cell|..." with "!" after the line for a quote fault.
std::vector<std::string> rowsOf(std::string_view text, char separator = ',') {
    CsvTable table;
    EXPECT_TRUE(CsvReader(text, separator).read(table));
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        std::string row = std::to_string(table.line(r)) + (table.hasQuoteFault(r) ? "!" : "") + ":";
        for (std::size_t c = 0; c < table.cells(r).size(); ++c)
            row += (c > 0 ? "|" : " ") + std::string(table.cells(r)[c]);
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

TEST(CsvReader, SplitsRowsAndCells) {
    struct Case {
        const char* text;
        Rows rows;
    } cases[] = {
        {"a,b\r\nc,d\r\n", {"1: a|b", "2: c|d"}},
        {"a,b\nc,d", {"1: a|b", "2: c|d"}},             // LF, no line end at the end
        {"a\rb\r\n\r\nc", {"1: a", "2: b", "4: c"}},    // CR alone; empty lines give no row
        {"a,,\r\n,", {"1: a||", "2: |"}},               // empty cells, also at the end
        {" a , b ", {"1:  a | b "}},                    // blanks stay
        {"\"a,b\",\"c\"\"d\"\"\"", {"1: a,b|c\"d\""}},  // quoted separator, doubled quotes
        {"\"x\r\ny\nz\",w\r\nnext", {"1: x\r\ny\nz|w", "4: next"}},  // line breaks inside
        {"12\" Single,b", {"1: 12\" Single|b"}},          // a quote inside an unquoted cell
        {"\"Alien\" 2,b\nc", {"1!: Alien 2|b", "2: c"}},  // text after the closing quote
        {"\"\",\"\"", {"1: |"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rowsOf(c.text), c.rows);
    }
    EXPECT_EQ(rowsOf("a;b,c\td", ';'), (Rows{"1: a|b,c\td"}));
    EXPECT_EQ(rowsOf("a;b,c\td", '\t'), (Rows{"1: a;b,c|d"}));
}

TEST(CsvReader, AQuoteNeverClosedRunsToTheEnd) {
    CsvTable table;
    CsvReader reader("a,b\n\"c\nd,e\n", ',');
    EXPECT_TRUE(reader.read(table));
    EXPECT_EQ(table.unclosedQuoteLine(), 2u);
    ASSERT_EQ(table.rowCount(), 2u);
    EXPECT_EQ(table.cells(1)[0], "c\nd,e\n");
}

TEST(CsvReader, ReadsInSlices) {
    CsvTable table;
    CsvReader reader("a\nb\nc\n", ',');
    EXPECT_FALSE(reader.read(table, 2));
    EXPECT_EQ(table.rowCount(), 2u);
    EXPECT_LT(reader.fraction(), 1.0);
    EXPECT_TRUE(reader.read(table, 2));
    EXPECT_EQ(table.rowCount(), 3u);
    EXPECT_EQ(reader.fraction(), 1.0);
}

TEST(CsvReader, DetectsTheSeparator) {
    struct Case {
        const char* text;
        char separator;
    } cases[] = {
        {"Titel;Jahr\nA;1\n", ';'},
        {"Titel\tJahr\nA\t1\n", '\t'},
        {"Titel,Jahr\nA,1\n", ','},
        {"Titel\nA\n", ','},                          // one column: comma
        {"Titel;Jahr, Land\nA;1, D\nB;2, E\n", ';'},  // commas inside cells
        {"\"a;b\",c\n\"d;e\",f\n", ','},              // separators in quotes do not count
        {"a,b;c;d\n1,2;3;4\n5;6;7\n", ';'},           // the one that fits more rows
        {"a,b;c\n1,2;3\n", ';'},                      // a tie: semicolon before comma
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(detectSeparator(c.text), c.separator);
    }
}

}  // namespace
}  // namespace spulora
