// Exporting films to CSV and importing that file gives back exactly the same films, for any
// films the program stores: the input is read as the films of a database file, and the films
// whose texts pass the rule of stored texts are exported. (Wherever texts are compared or
// shown, an absent text and a present empty one are the same; only the database writer tells
// them apart, and a CSV cell cannot.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "db/database_file.hpp"
#include "exchange/film_export.hpp"
#include "exchange/film_import.hpp"

using namespace spulora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes = "*VF2*\r\n";
    bytes.append(reinterpret_cast<const char*>(data), size);
    FilmCollection loaded;
    if (loadDatabaseBytes(loaded, bytes) != LoadResult::Loaded) return 0;

    std::vector<FilmRecord> films;
    std::vector<const FilmRecord*> refs;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        FilmRecord film;
        film.assign(loaded.at(i));
        // An empty film is no row of a file.
        if (!film.isEmpty() && !storedTextFault(film)) films.push_back(std::move(film));
    }
    for (const FilmRecord& film : films) refs.push_back(&film);

    CsvImportFile file(filmsCsv(refs, filmFields()));
    file.readRows();
    if (file.problem()) __builtin_trap();
    FilmImport import(file);
    import.convert();
    ImportResult result = import.take();
    if (!result.notes.empty() || result.films != films) __builtin_trap();
    return 0;
}
