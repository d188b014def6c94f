// CSV files are outside input: any bytes, read with any separator and character set, must
// give rows and films without a crash, a hang or a leak. Rows keep their lines in order,
// every film an import takes passes the rule of stored texts and keeps exactly its values
// through a database file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/database_file.hpp"
#include "exchange/csv_reader.hpp"
#include "exchange/film_import.hpp"

using namespace spulora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the file is read: as detected, or with a given separator
    // and character set, so that the fuzzer need not find a file that detection agrees with.
    const std::uint8_t how = data[0];
    CsvImportFile file(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (how & 1) file.setEncoding(how & 2 ? TextEncoding::windows1252 : TextEncoding::utf8);
    if (how & 4) file.setSeparator(kCsvSeparators[(how >> 3) % 3]);
    while (!file.readRows(3)) {
    }
    const CsvTable& table = file.table();
    for (std::size_t r = 1; r < table.rowCount(); ++r)
        if (table.line(r) <= table.line(r - 1)) __builtin_trap();
    if (file.problem()) return 0;

    FilmImport import(file);
    while (!import.convert(2)) {
    }
    ImportResult result = import.take();
    if (result.films.size() + result.skippedRows > file.dataRowCount()) __builtin_trap();

    FilmCollection films;
    for (const FilmRecord& film : result.films) {
        if (film.isEmpty() || storedTextFault(film)) __builtin_trap();
        films.insertFilm(film);
    }
    FilmCollection again;
    if (loadDatabaseBytes(again, databaseBytes(films)) != LoadResult::Loaded) __builtin_trap();
    if (again.size() != films.size()) __builtin_trap();
    for (std::size_t i = 0; i < films.size(); ++i)
        if (!(again.at(i) == films.at(i))) __builtin_trap();
    return 0;
}
