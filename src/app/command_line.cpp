/*
 * Runs an export or import for scripts on files alone, without a window. runCommandLine() picks
 * the option and checks the number of operands; exportFilms() or importFilms() then loads,
 * converts and writes, and stops at the first step that fails. fail() and wrongArguments() print
 * the one line of explanation and give the exit status to return. An import reaches saveDatabase()
 * only after the CSV file, the collection and the film count have passed their checks.
 */
#include "app/command_line.hpp"

#include <filesystem>
#include <system_error>

#include "db/codepage850.hpp"
#include "db/database_file.hpp"
#include "db/safe_file.hpp"
#include "exchange/film_export.hpp"
#include "exchange/film_import.hpp"

namespace spulora {
namespace {

constexpr std::string_view kUsage =
    "Aufruf: spulora [DATEI.VDB]\n"
    "        spulora --export csv|html SAMMLUNG.VDB AUSGABE\n"
    "        spulora --import EINGABE.csv SAMMLUNG.VDB\n"
    "        spulora --help\n"
    "\n"
    "Ohne Option öffnet Spulora sein Fenster, mit der genannten Datenbank.\n"
    "  --export csv|html  schreibt alle Filme der Datenbank als CSV-Datei (UTF-8, Komma)\n"
    "                     oder als HTML-Seite in die Datei AUSGABE.\n"
    "  --import           fügt die Filme der CSV-Datei der Datenbank hinzu (sie wird\n"
    "                     angelegt, wenn es sie nicht gibt) und speichert sie; der Bericht\n"
    "                     über geänderte und übersprungene Zeilen steht in der\n"
    "                     Fehlerausgabe.\n"
    "  --help             zeigt diese Hilfe.\n"
    "Beide Optionen brauchen kein Fenster und keine Anzeige. Exit-Status: 0 bei Erfolg,\n"
    "1 wenn die Arbeit misslang, 2 bei falschen Argumenten.\n";

constexpr int kFailed = 1;
constexpr int kWrongArguments = 2;

// The reason is code page 850 text, the form problem() and tooManyFilms() deliver, and is
// converted here; the file name goes out as it came.
int fail(std::ostream& err, const std::string& fileName, std::string_view cp850Text) {
    err << "spulora: " << fileName << ": " << cp850::toUtf8(cp850Text) << '\n';
    return kFailed;
}

// Unlike in fail(), the text is not converted, because it may quote an argument just as the user
// typed it.
int wrongArguments(std::ostream& err, std::string_view text) {
    err << "spulora: " << text << " (spulora --help zeigt die Aufrufe)\n";
    return kWrongArguments;
}

int exportFilms(const std::string& format, const std::string& collection, const std::string& output,
                std::ostream& err) {
    ExportFormat kind;
    // Two spellings of each format match; "Csv" is refused, and that happens before the database
    // is loaded.
    if (format == "csv" || format == "CSV") {
        kind = ExportFormat::csv;
    } else if (format == "html" || format == "HTML") {
        kind = ExportFormat::html;
    } else {
        return wrongArguments(err, "unbekanntes Format \"" + format + "\", csv oder html");
    }
    FilmCollection films;
    if (loadDatabaseFile(films, collection) != LoadResult::Loaded)
        return fail(err, collection, "Die Datei konnte nicht geladen werden.");
    const ExportSource all = collectionExport(films);
    if (!writeExportFile(output,
                         exportBytes(kind, all.films, all.columns, collectionTitle(collection))))
        return fail(err, output, "Die Datei konnte nicht geschrieben werden.");
    return 0;
}

int importFilms(const std::string& input, const std::string& collection, std::ostream& err) {
    std::string bytes;
    if (!readRegularFile(input, bytes))
        return fail(err, input, "Die Datei konnte nicht gelesen werden.");
    CsvImportFile file(std::move(bytes));
    file.readRows();
    if (auto problem = file.problem()) return fail(err, input, *problem);
    // With three columns in the first row and all three left out, no row could fill a field, so
    // the import ends before the collection is opened. A file without column names stops here too,
    // as 0 equals 0.
    if (leftOutColumns(file).size() == file.columnNames().size())
        return fail(err, input,
                    "Keine Spalte der ersten Zeile nennt ein Feld eines Films (etwa Titel).");

    // A collection file that is there must load: it is never replaced by the films of the
    // CSV file alone.
    FilmCollection films;
    std::error_code error;
    // An error while looking, such as a folder that may not be searched, counts as "exists": the
    // load is then tried and its failure ends the import. Only a clear "not there" starts with an
    // empty collection.
    if (std::filesystem::exists(collection, error) || error) {
        if (loadDatabaseFile(films, collection) != LoadResult::Loaded)
            return fail(err, collection, "Die Datei konnte nicht geladen werden.");
    }
    FilmImport import(file);
    import.convert();
    ImportResult result = import.take();
    // Counted now because the films are moved out of the result below, while the final message
    // still needs the number.
    std::size_t added = result.films.size();
    // Checked before inserting, so a refusal leaves the collection file as it was.
    if (auto refusal = tooManyFilms(films.size(), added)) return fail(err, collection, *refusal);
    films.insertFilms(std::move(result.films));
    if (!saveDatabase(films, collection))
        return fail(err, collection, "Die Datei konnte nicht gespeichert werden.");
    // The report follows the save, so a failed save prints its one line and no list of changes
    // that were not kept.
    for (const std::string& line : importReportLines(result, leftOutColumns(file)))
        err << cp850::toUtf8(line) << '\n';
    // The last literal is split in two because a hex escape takes in every hex digit after it:
    // unsplit, the "b" of "bersprungen" would become part of \xBC.
    err << "spulora: " << added << (added == 1 ? " Film" : " Filme") << " aus " << input << " zu "
        << collection << " hinzugef\xC3\xBCgt; " << result.changedRows
        << (result.changedRows == 1 ? " Zeile" : " Zeilen") << " mit \xC3\x84nderungen, "
        << result.skippedRows << (result.skippedRows == 1 ? " Zeile" : " Zeilen")
        << " \xC3\xBC"
           "bersprungen.\n";
    return 0;
}

// Qt's own options, which Qt also takes with two dashes ("--platform offscreen"): they start
// the window as they always did.
bool isToolkitOption(std::string_view option) {
    constexpr std::string_view kToolkitOptions[] = {
        "platform",
        "platformpluginpath",
        "platformtheme",
        "plugin",
        "qwindowgeometry",
        "qwindowicon",
        "qwindowtitle",
        "reverse",
        "session",
        "display",
        "geometry",
        "style",
        "stylesheet",
        "widgetcount",
        "nograb",
        "dograb",
        "sync",
        "name",
        "title",
        "visual",
    };
    // Relies on the caller having checked for the leading "--": "--style" is compared as "style".
    option.remove_prefix(2);
    for (std::string_view known : kToolkitOptions) {
        if (option == known) return true;
    }
    return false;
}

}  // namespace

std::optional<int> runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err) {
    // Only the first argument decides: a file name there leaves the rest to the window start, even
    // when options follow.
    if (arguments.empty() || !arguments.front().starts_with("--")) return std::nullopt;
    const std::string& option = arguments.front();
    if (isToolkitOption(option)) return std::nullopt;
    // Everything after the option counts: "--export csv A.VDB a.csv" has four arguments and three
    // operands.
    std::size_t operands = arguments.size() - 1;
    if (option == "--help") {
        out << kUsage;
        return 0;
    }
    if (option == "--export") {
        if (operands != 3)
            return wrongArguments(err, "--export braucht Format, Datenbank und Ausgabedatei");
        return exportFilms(arguments[1], arguments[2], arguments[3], err);
    }
    if (option == "--import") {
        if (operands != 2) return wrongArguments(err, "--import braucht CSV-Datei und Datenbank");
        return importFilms(arguments[1], arguments[2], err);
    }
    return wrongArguments(err, "unbekannte Option " + option);
}

}  // namespace spulora
