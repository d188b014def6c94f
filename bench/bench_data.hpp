#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/film_collection.hpp"

// What the benchmarks share: their films, and the calls to SQLite, the reference engine.
namespace spulora {

// `count` generated films, loaded from their file's bytes as the program loads a file the
// user opened (the films refer to the file's shared bytes). Aborts when loading fails.
void loadGeneratedFilms(FilmCollection& films, std::size_t count, std::uint64_t seed);

// Aborts with SQLite's message unless `rc` reports success.
void check(int rc, sqlite3* db, const char* what);
// Binds a text that outlives the statement's step.
void bindText(sqlite3_stmt* s, int column, std::string_view text);

}  // namespace spulora
