/*
 * Builds a film collection from generated database bytes, opens an in-memory SQLite database
 * beside it and carries the rows across through prepared statements. Rows are bound, stepped and
 * reset one at a time, while whole scripts go through exec. Most SQLite result codes pass through
 * check, which ends the process on an error, so a failed setup yields no timing.
 */
#include "bench_data.hpp"

#include <benchmark/benchmark.h>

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
    // Step results come through here too: SQLITE_DONE after an insert is success, just as
    // SQLITE_OK is after a prepare.
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
    std::fprintf(stderr, "SQLite %s: %s\n", what, sqlite3_errmsg(db));
    std::abort();
}

void bindText(sqlite3_stmt* s, int column, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying; the explicit length means the
    // view needs no terminating zero.
    sqlite3_bind_text(s, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

InsertStatement::InsertStatement(sqlite3* db, const char* sql) : db_(db) {
    check(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr), db, "prepare");
}

InsertStatement::~InsertStatement() {
    sqlite3_finalize(statement_);
}

void InsertStatement::insert() {
    check(sqlite3_step(statement_), db_, "insert");
    // A reset keeps the bindings, so a parameter not bound again would repeat the previous row's
    // value.
    sqlite3_reset(statement_);
}

BenchCollection::BenchCollection(std::size_t count) {
    loadGeneratedFilms(films, count, kBenchSeed);
    check(sqlite3_open(":memory:", &db), db, "open");
}

BenchCollection::~BenchCollection() {
    // SQLite refuses to close a connection with unfinalized statements, so every InsertStatement
    // on it must be destroyed first.
    sqlite3_close(db);
}

void BenchCollection::exec(const char* sql) const {
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql);
}

void BenchCollection::createFilmsTable() const {
    exec(
        "CREATE TABLE films(id INTEGER PRIMARY KEY, cassette INTEGER, position INTEGER, "
        "title TEXT, producer TEXT, director TEXT, sound TEXT, picture TEXT, mode TEXT, "
        "country TEXT, year INTEGER, running INTEGER)");
}

void BenchCollection::insertFilmRow(InsertStatement& film, std::int64_t rowid,
                                    const FilmRecord& f) {
    sqlite3_stmt* s = film.get();
    // Parameters count from 1 and follow the column order of createFilmsTable; change both
    // together.
    sqlite3_bind_int64(s, 1, rowid);
    sqlite3_bind_int(s, 2, f.cassetteNumber);
    sqlite3_bind_int(s, 3, f.position);
    bindText(s, 4, f.title());
    bindText(s, 5, f.producer());
    bindText(s, 6, f.director());
    bindText(s, 7, f.soundType());
    bindText(s, 8, f.pictureFormat());
    bindText(s, 9, f.recordingMode());
    bindText(s, 10, f.country());
    sqlite3_bind_int(s, 11, f.year);
    sqlite3_bind_int(s, 12, f.runningTime);
    film.insert();
}

std::size_t BenchCollection::runSql(const char* sql) const {
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db, "prepare");
    const int columns = sqlite3_column_count(s);
    std::size_t rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            // SQLite types each value, not the column, so this is asked per row; a NULL takes the
            // text branch.
            if (sqlite3_column_type(s, c) == SQLITE_INTEGER)
                benchmark::DoNotOptimize(sqlite3_column_int64(s, c));
            else
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
        }
        ++rows;
    }
    sqlite3_finalize(s);
    return rows;
}

}  // namespace spulora
