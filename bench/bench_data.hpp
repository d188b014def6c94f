#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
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
// Binds the twelve columns of a row of the films table, "INSERT INTO films
// VALUES(?,?,?,?,?,?,?,?,?,?,?,?)" (rowid, cassette, position, title, producer, director,
// sound, picture, mode, country, year, running time), steps and resets the statement.
void insertFilmRow(sqlite3* db, sqlite3_stmt* film, std::int64_t rowid, const FilmRecord& f);

// The benchmark data of one size, made once and kept for every benchmark of that size.
template <class Data>
Data& dataOfSize(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<Data>> cache;
    auto& slot = cache[count];
    if (!slot) slot = std::make_unique<Data>(count);
    return *slot;
}

}  // namespace spulora
