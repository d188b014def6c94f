/*
 * Runs the command line options in-process and checks the exit status, the two output streams and
 * the files written. No status means that the arguments are left for the normal window start; 0 is
 * success, 1 a failed export or import, 2 wrong usage. Results go into a temporary folder and are
 * compared with what the export functions and loadDatabase give directly. Failures must be
 * reported in one line and leave existing files as they were.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "db/database_file.hpp"
#include "exchange/film_export.hpp"
#include "support/film_dump.hpp"
#include "support/temp_dir.hpp"

namespace spulora {
namespace {

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

const std::string kFixtures = std::string(SPULORA_TEST_DATA) + "/";

class CommandLine : public ::testing::Test {
protected:
    // Runs the options; the exit status, with what went to the two outputs kept.
    std::optional<int> run(std::vector<std::string> arguments) {
        // Both streams are emptied first, so out and err describe the latest run only; check them
        // before the next one.
        out.str("");
        err.str("");
        return runCommandLine(arguments, out, err);
    }
    std::size_t errLines() const {
        std::string text = err.str();
        // Counts line ends, so a last line without one would not be counted.
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    testsupport::TempDir dir;
    std::ostringstream out, err;
};

// Options this layer does not know pass through without a status, because Qt may understand them.
// A misspelt "--exportieren" is different: the next test expects it to be refused.
TEST_F(CommandLine, LeavesFileNamesAndTheWindowStartAlone) {
    EXPECT_EQ(run({}), std::nullopt);
    EXPECT_EQ(run({"SAMMLUNG.VDB"}), std::nullopt);
    EXPECT_EQ(run({"-platform", "offscreen"}), std::nullopt);
    EXPECT_EQ(run({"--platform", "offscreen"}), std::nullopt);  // Qt takes both forms
    EXPECT_EQ(run({"--reverse", "SAMMLUNG.VDB"}), std::nullopt);
}

TEST_F(CommandLine, HelpAndWrongArguments) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("--export csv|html"), std::string::npos);
    EXPECT_NE(out.str().find("--import"), std::string::npos);

    // In order: an unknown export option, a missing target, an unknown format, a missing
    // collection and one argument too many.
    const std::vector<std::string> wrong[] = {
        {"--exportieren"},
        {"--export", "csv", "a.VDB"},
        {"--export", "pdf", "a.VDB", "b"},
        {"--import", "a.csv"},
        {"--import", "a.csv", "b.VDB", "c"},
    };
    for (const auto& arguments : wrong) {
        SCOPED_TRACE(arguments.front() + " with " + std::to_string(arguments.size()));
        EXPECT_EQ(run(arguments), 2);
        EXPECT_EQ(errLines(), 1u);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(CommandLine, ExportsTheWholeCollection) {
    std::string collection = kFixtures + "db/vf2_fields.VDB";
    FilmCollection films;
    ASSERT_TRUE(loadDatabase(films, collection));
    std::vector<const FilmRecord*> refs;
    // The pointers refer to records inside films, so the collection must stay unchanged while refs
    // is in use.
    for (std::size_t i = 0; i < films.size(); ++i) refs.push_back(&films.at(i));

    EXPECT_EQ(run({"--export", "csv", collection, dir.file("out.csv")}), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(readFileBytes(dir.file("out.csv")), filmsCsv(refs, filmFields()));

    EXPECT_EQ(run({"--export", "html", collection, dir.file("out.html")}), 0);
    // The page title is the collection's file name without folder and extension.
    EXPECT_EQ(readFileBytes(dir.file("out.html")), filmsHtml(refs, filmFields(), "vf2_fields"));

    EXPECT_EQ(run({"--export", "csv", dir.file("missing.VDB"), dir.file("x.csv")}), 1);
    EXPECT_EQ(run({"--export", "csv", collection, dir.file("no/folder/x.csv")}), 1);
    // One line although two exports failed, because run() clears the streams each time.
    EXPECT_EQ(errLines(), 1u);
    // Neither failed export left a file behind: x.csv is not in the listing.
    EXPECT_EQ(dir.listing(), "out.csv\nout.html\n");
}

TEST_F(CommandLine, ImportsIntoANewAndIntoAnExistingCollection) {
    std::string csv = kFixtures + "csv/spreadsheet_1252.csv";
    std::string collection = dir.file("NEU.VDB");
    // NEU.VDB does not exist yet, so the import has to create it.
    EXPECT_EQ(run({"--import", csv, collection}), 0);
    FilmCollection films;
    ASSERT_TRUE(loadDatabase(films, collection));
    EXPECT_EQ(films.size(), 3u);
    // The report: the columns left out, one line per note, the summary last.
    EXPECT_NE(err.str().find("Zeile 3: Jahr: \"ca. 1981\" ist keine Zahl"), std::string::npos);
    EXPECT_NE(err.str().find("3 Filme aus"), std::string::npos);
    // One line for the columns left out, four notes and the summary.
    EXPECT_EQ(errLines(), 6u);

    EXPECT_EQ(run({"--import", kFixtures + "csv/bom.csv", collection}), 0);
    ASSERT_TRUE(loadDatabase(films, collection));
    // The import appends one film to the three. loadDatabase replaces what films held before,
    // otherwise there would be 7.
    EXPECT_EQ(films.size(), 4u);
    EXPECT_TRUE(films.hasTitle("Das Boot"));
}

TEST_F(CommandLine, AFailedImportChangesNothing) {
    std::string collection = dir.file("A.VDB");
    writeFileBytes(collection, "*VF2*\r\n*FT*\r\nAlt\r\n*END*\r\n");
    writeFileBytes(dir.file("nofield.csv"), "Preis,Zustand\r\n5,gut\r\n");
    std::string notADatabase = dir.file("notes.txt");
    writeFileBytes(notADatabase, "keine Datenbank\r\n");
    // 65,534 empty films: two more do not fit.
    std::string full = dir.file("FULL.VDB");
    std::string fullBytes = "*VF2*\r\n";
    // The i + 1 stops one short of the limit. An empty film is just its end mark.
    for (std::size_t i = 0; i + 1 < FilmCollection::kMaxFilms; ++i) fullBytes += "*END*\r\n";
    writeFileBytes(full, fullBytes);

    struct Case {
        std::string csv, collection, message;
    } cases[] = {
        {kFixtures + "csv/broken_quote.csv", collection, "Zeile 3"},
        {kFixtures + "csv/empty.csv", collection, "keine Zeilen"},
        {dir.file("missing.csv"), collection, "nicht gelesen"},
        {dir.file("nofield.csv"), collection, "Keine Spalte"},
        {kFixtures + "csv/bom.csv", notADatabase, "nicht geladen"},
        {kFixtures + "csv/unknown_columns.csv", full, "mehr als 65535 Filme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        // The whole file is compared byte by byte, so even a rewrite with the same films but
        // another layout would show.
        std::string before = readFileBytes(c.collection);
        EXPECT_EQ(run({"--import", c.csv, c.collection}), 1);
        EXPECT_EQ(errLines(), 1u);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(readFileBytes(c.collection), before);
    }
}

TEST_F(CommandLine, ExportAndImportGiveBackTheSameFilms) {
    std::string collection = kFixtures + "db/vf2_fields.VDB";
    // ASSERT, because the import needs the exported file.
    ASSERT_EQ(run({"--export", "csv", collection, dir.file("out.csv")}), 0);
    ASSERT_EQ(run({"--import", dir.file("out.csv"), dir.file("AGAIN.VDB")}), 0);
    FilmCollection films, again;
    ASSERT_TRUE(loadDatabase(films, collection));
    ASSERT_TRUE(loadDatabase(again, dir.file("AGAIN.VDB")));
    // The fixture's empty films are no rows; every other film comes back as it was.
    films.removeFilmsIf([](const FilmRecord& film) { return film.isEmpty(); });
    // The sizes must agree before the loop, which uses one index for both collections.
    ASSERT_EQ(again.size(), films.size());
    for (std::size_t i = 0; i < films.size(); ++i) {
        FilmRecord expected;
        expected.assign(films.at(i));
        EXPECT_EQ(again.at(i), expected) << testsupport::dumpFilm(films.at(i));
    }
}

}  // namespace
}  // namespace spulora
