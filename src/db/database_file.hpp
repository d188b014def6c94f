#pragma once

#include <string>
#include <string_view>

#include "db/film_collection.hpp"
#include "db/line_reader.hpp"
#include "db/safe_file.hpp"

namespace spulora {

// File header lines.
inline constexpr std::string_view kHeaderVf2 = "*VF2*";
inline constexpr std::string_view kHeaderVf1 = "*VF1*";
inline constexpr std::string_view kHeaderVft = "*VFT*";

enum class LoadResult {
    Loaded,
    CannotOpen,     // collection untouched
    UnknownFormat,  // collection emptied
    TooManyFilms,   // more than 65,535 complete films: collection emptied, nothing taken
};

// Reads a database file in any of its three formats into the collection; `stamp`, when
// given, receives the state of the file read (db/safe_file.hpp).
LoadResult loadDatabaseFile(FilmCollection& films, const std::string& fileName,
                            FileStamp* stamp = nullptr);
// The same for a file's bytes held in memory (never CannotOpen).
LoadResult loadDatabaseBytes(FilmCollection& films, std::string_view bytes);
// True when the file had a known format and fit into the collection.
bool loadDatabase(FilmCollection& films, const std::string& fileName);

// Writes the collection in the current format through a temporary file in the same folder
// that replaces the target only once it is completely on disk. False, with the previous
// file untouched, when anything fails. `written`, when given, receives the state of the file
// written.
bool saveDatabase(const FilmCollection& films, const std::string& fileName,
                  FileStamp* written = nullptr);

// The bytes saveDatabase writes.
std::string databaseBytes(const FilmCollection& films);

// A line whose first and last bytes are both "*".
inline bool isTagShaped(std::string_view line) {
    return !line.empty() && line.front() == '*' && line.back() == '*';
}

// One film in the current format, each line ending with CR LF, closed by "*END*".
void writeFilm(std::string& out, const FilmRecord& film);
// One film of each format; false when the text ended before the film was complete.
bool readFilm(LineReader& in, FilmRecord& film);
bool readFilmVf1(LineReader& in, FilmRecord& film);
bool readFilmVft(LineReader& in, FilmRecord& film);

}  // namespace spulora
