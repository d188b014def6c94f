#include "exchange/film_import.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/codepage850.hpp"
#include "support/film_dump.hpp"
#include "support/golden.hpp"

namespace spulora {
namespace {

using testsupport::readFileBytes;

const std::string kDataDir = std::string(SPULORA_TEST_DATA) + "/csv/";

// Everything an import of the file gives, readable: how it was read, the columns, the
// films and the report.
std::string describeImport(const std::string& bytes) {
    CsvImportFile file(bytes);
    file.readRows();
    std::string out =
        std::string("encoding ") +
        (file.encoding() == TextEncoding::utf8 ? "UTF-8" : "Windows-1252") + ", separator " +
        (file.separator() == '\t' ? std::string("tab") : std::string(1, file.separator())) + "\n";
    if (auto problem = file.problem()) return out + "problem: " + cp850::toUtf8(*problem) + "\n";
    for (std::size_t c = 0; c < file.columnNames().size(); ++c) {
        out += "column " + cp850::toUtf8(file.columnNames()[c]) + " -> " +
               (file.columnFields[c] ? cp850::toUtf8(exchangeFieldName(*file.columnFields[c]))
                                     : std::string("(left out)")) +
               "\n";
    }
    FilmImport import(file);
    EXPECT_TRUE(import.convert());
    ImportResult result = import.take();
    for (std::size_t i = 0; i < result.films.size(); ++i)
        out += "film " + std::to_string(i + 1) + "\n" + testsupport::dumpFilm(result.films[i]);
    out += std::to_string(result.changedRows) + " changed, " + std::to_string(result.skippedRows) +
           " skipped\n";
    for (const std::string& line : importReportLines(result, leftOutColumns(file)))
        out += cp850::toUtf8(line) + "\n";
    return out;
}

// Each fixture is imported; NAME.import.txt holds what the import must give.
TEST(FilmImport, GoldenFiles) {
    const char* files[] = {
        "spreadsheet_1252.csv",  // semicolons, Windows-1252, German names, notes of each kind
        "tabs.tsv",              // tabs, LF, English names, a list cell with a line break
        "bom.csv",               // UTF-8 with byte order mark
        "quoted_breaks.csv",     // line breaks in quoted cells, doubled quotes, line numbers
        "unknown_columns.csv",   // columns left out, cells without a column
        "stored_text.csv",       // what a film's texts cannot hold: changed, noted
        "broken_quote.csv",      // a quote never closed: no import
        "empty.csv",             // nothing at all
    };
    for (const char* name : files) {
        SCOPED_TRACE(name);
        std::string base = kDataDir + name;
        testsupport::expectGolden(base.substr(0, base.rfind('.')) + ".import.txt",
                                  describeImport(readFileBytes(base)));
    }
}

// A number cell whose characters grow when converted ("\x85" of Windows-1252 becomes "...")
// is read whole: its number is taken and nothing is reported as cut.
TEST(FilmImport, ANumberCellThatGrowsInConversionIsNotReportedAsCut) {
    std::string out = describeImport("Titel;Laufzeit\r\nAlien;117\x85\r\n");
    EXPECT_NE(out.find("runningTime 117\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("gekürzt"), std::string::npos) << out;
}

}  // namespace
}  // namespace spulora
