// Search, field filter and sort over generated collections, each beside the same query run
// by SQLite (in memory, same process) on a table holding the same films. The target: our
// search, filter and sort take at most half of SQLite's time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench_data.hpp"
#include "db/film_collection.hpp"
#include "search/field_filter.hpp"
#include "search/film_sort.hpp"
#include "search/search_criteria.hpp"

namespace spulora {
namespace {

// The three queries, in both forms.
constexpr const char* kSqlSearch =
    "SELECT id, title FROM films f WHERE upper(title) LIKE '%NACHT%' "
    "AND year BETWEEN 1970 AND 1989 AND EXISTS (SELECT 1 FROM actors a "
    "WHERE a.film_id = f.id AND upper(a.name) LIKE '%WEBER%')";
constexpr const char* kSqlSelect = "SELECT id, title FROM films WHERE upper(title) LIKE '%NACHT%'";
constexpr const char* kSqlSort = "SELECT id, title FROM films ORDER BY year, title";

SearchCriteria searchCriteria() {
    SearchCriteria c;
    c.setText(TextField::Title, "nacht");
    c.yearText = "1970-1989";
    c.addActor("weber", "", false);
    return c;
}

// One collection of the given size, with its SQLite twin: the films table and an actors table.
struct Data : BenchCollection {
    FilmSelection all;

    explicit Data(std::size_t count) : BenchCollection(count) {
        for (std::size_t i = 0; i < films.size(); ++i) all.push_back(&films.at(i));
        exec("CREATE TABLE actors(film_id INTEGER, name TEXT, role TEXT, lead INTEGER); BEGIN");
        InsertStatement actor(db, "INSERT INTO actors VALUES(?,?,?,?)");
        fillFilmsTable([&](std::int64_t rowid, const FilmRecord& f) {
            for (std::size_t a = 0; a < f.actorCount(); ++a) {
                ActorEntry e = f.actor(a);
                sqlite3_bind_int64(actor.get(), 1, rowid);
                bindText(actor.get(), 2, e.name);
                bindText(actor.get(), 3, e.role);
                sqlite3_bind_int(actor.get(), 4, e.isLead);
                actor.insert();
            }
        });
        exec("COMMIT; CREATE INDEX actors_film ON actors(film_id); ANALYZE");
    }
};

// The collection of the benchmark's size, made once.
Data& data(const benchmark::State& state) {
    return dataOfSize<Data>(static_cast<std::size_t>(state.range(0)));
}

// Both sides must find the same films, or the comparison means nothing.
void reportFound(benchmark::State& state, std::size_t ours, const char* sql) {
    std::size_t rows = data(state).runSql(sql);
    if (ours != rows) {
        state.SkipWithError(
            ("different results: " + std::to_string(ours) + " against " + std::to_string(rows))
                .c_str());
        return;
    }
    state.counters["found"] = static_cast<double>(ours);
}

void runSqlFinding(benchmark::State& state, const char* sql) {
    Data& d = data(state);
    std::size_t rows = 0;
    for (auto _ : state) rows = d.runSql(sql);
    state.counters["found"] = static_cast<double>(rows);
}

void BM_SearchFilms(benchmark::State& state) {
    Data& d = data(state);
    SearchCriteria criteria = searchCriteria();
    FilmCollection result;
    for (auto _ : state) {
        searchFilms(result, d.films, criteria);
        benchmark::DoNotOptimize(result.size());
    }
    reportFound(state, result.size(), kSqlSearch);
}

void BM_SearchFilmsSqlite(benchmark::State& state) {
    runSqlFinding(state, kSqlSearch);
}

void BM_SelectFilms(benchmark::State& state) {
    Data& d = data(state);
    FilmSelection selection;
    for (auto _ : state) {
        selection.clear();
        selectFilms(d.films, selection, false, "nacht", "FILMTITEL");
        benchmark::DoNotOptimize(selection.data());
    }
    reportFound(state, selection.size(), kSqlSelect);
}

void BM_SelectFilmsSqlite(benchmark::State& state) {
    runSqlFinding(state, kSqlSelect);
}

// Sorts the title-ordered list of all films by year, then title.
void BM_SortFilms(benchmark::State& state) {
    Data& d = data(state);
    FilmSelection selection;
    for (auto _ : state) {
        selection = d.all;
        sortFilms(selection, SortKey::byYear, SortKey::byTitle);
        benchmark::DoNotOptimize(selection.data());
    }
}

void BM_SortFilmsSqlite(benchmark::State& state) {
    Data& d = data(state);
    for (auto _ : state) benchmark::DoNotOptimize(d.runSql(kSqlSort));
}

#define SIZES Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_SearchFilms)->SIZES;
BENCHMARK(BM_SearchFilmsSqlite)->SIZES;
BENCHMARK(BM_SelectFilms)->SIZES;
BENCHMARK(BM_SelectFilmsSqlite)->SIZES;
BENCHMARK(BM_SortFilms)->SIZES;
BENCHMARK(BM_SortFilmsSqlite)->SIZES;

}  // namespace
}  // namespace spulora
