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

// The seed of every generated collection the benchmarks measure.
inline constexpr std::uint64_t kBenchSeed = 4711;

// `count` generated films, loaded from their file's bytes as the program loads a file the
// user opened (the films refer to the file's shared bytes). Aborts when loading fails.
void loadGeneratedFilms(FilmCollection& films, std::size_t count, std::uint64_t seed);

// Aborts with SQLite's message unless `rc` reports success.
void check(int rc, sqlite3* db, const char* what);
// Binds a text that outlives the statement's step.
void bindText(sqlite3_stmt* s, int column, std::string_view text);

// A prepared statement that is stepped once per row it inserts.
class InsertStatement {
public:
    InsertStatement(sqlite3* db, const char* sql);
    ~InsertStatement();
    InsertStatement(const InsertStatement&) = delete;
    InsertStatement& operator=(const InsertStatement&) = delete;
    sqlite3_stmt* get() const { return statement_; }
    // Steps the bound row in and resets the statement for the next one.
    void insert();

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// The generated collection of one benchmark size and its SQLite twin in memory. The
// constructor loads the films and opens an empty database; a benchmark then creates and
// fills its tables (between "BEGIN" and "COMMIT; ANALYZE", through exec).
struct BenchCollection {
    FilmCollection films;
    sqlite3* db = nullptr;

    explicit BenchCollection(std::size_t count);
    ~BenchCollection();
    BenchCollection(const BenchCollection&) = delete;
    BenchCollection& operator=(const BenchCollection&) = delete;

    void exec(const char* sql) const;
    // Creates the table films(id INTEGER PRIMARY KEY, cassette, position, title, producer,
    // director, sound, picture, mode, country, year, running) and inserts every film, rowids
    // 1 … n in the collection's title order, each followed by perFilm(rowid, film) for the
    // benchmark's own tables. Call inside a transaction.
    template <class PerFilm>
    void fillFilmsTable(PerFilm&& perFilm) {
        createFilmsTable();
        InsertStatement film(db, "INSERT INTO films VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
        for (std::size_t i = 0; i < films.size(); ++i) {
            insertFilmRow(film, static_cast<std::int64_t>(i + 1), films.at(i));
            perFilm(static_cast<std::int64_t>(i + 1), films.at(i));
        }
    }
    void fillFilmsTable() {
        fillFilmsTable([](std::int64_t, const FilmRecord&) {});
    }
    // Runs a query to the end, reading every column of every row as a caller would (integer
    // columns as numbers, the rest as text); returns the row count.
    std::size_t runSql(const char* sql) const;

private:
    void createFilmsTable() const;
    static void insertFilmRow(InsertStatement& film, std::int64_t rowid, const FilmRecord& f);
};

// The benchmark data of one size, made once and kept for every benchmark of that size.
template <class Data>
Data& dataOfSize(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<Data>> cache;
    auto& slot = cache[count];
    if (!slot) slot = std::make_unique<Data>(count);
    return *slot;
}

}  // namespace spulora
