#include "bench_data.hpp"

#include <cstdio>
#include <cstdlib>

#include "db/database_file.hpp"
#include "support/film_generator.hpp"

namespace spulora {

void loadGeneratedFilms(FilmCollection& films, std::size_t count, std::uint64_t seed) {
    if (loadDatabaseBytes(films, testsupport::generateDatabaseBytes(count, seed)) !=
        LoadResult::Loaded)
        std::abort();
}

void check(int rc, sqlite3* db, const char* what) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
    std::fprintf(stderr, "SQLite %s: %s\n", what, sqlite3_errmsg(db));
    std::abort();
}

void bindText(sqlite3_stmt* s, int column, std::string_view text) {
    sqlite3_bind_text(s, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void insertFilmRow(sqlite3* db, sqlite3_stmt* film, std::int64_t rowid, const FilmRecord& f) {
    sqlite3_bind_int64(film, 1, rowid);
    sqlite3_bind_int(film, 2, f.cassetteNumber);
    sqlite3_bind_int(film, 3, f.position);
    bindText(film, 4, f.title());
    bindText(film, 5, f.producer());
    bindText(film, 6, f.director());
    bindText(film, 7, f.soundType());
    bindText(film, 8, f.pictureFormat());
    bindText(film, 9, f.recordingMode());
    bindText(film, 10, f.country());
    sqlite3_bind_int(film, 11, f.year);
    sqlite3_bind_int(film, 12, f.runningTime);
    check(sqlite3_step(film), db, "insert");
    sqlite3_reset(film);
}

}  // namespace spulora
