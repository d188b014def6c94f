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

}  // namespace spulora
