// Table rows and table painting over generated collections. Rebuilding the rows (filter in
// collection order, measure the texts of all twelve columns, sort) runs beside SQLite (in
// memory, same process) selecting the same columns with the same filters in the same order,
// every row read out; the target is at most half of SQLite's time. Painting one
// screen of 40 rows with every column must take at most 2 ms, whatever the collection's size.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/main_window.hpp"
#include "bench_data.hpp"
#include "resources/ids.hpp"
#include "support/film_generator.hpp"
#include "table/table_rows.hpp"
#include "table/table_window.hpp"
#include "window/window_probe.hpp"

namespace spulora {
namespace {

constexpr const char* kSqlAll =
    "SELECT cassette, position, title, producer, director, sound, picture, mode, country, "
    "year, running FROM films ORDER BY title";
constexpr const char* kSqlByYear =
    "SELECT cassette, position, title, producer, director, sound, picture, mode, country, "
    "year, running FROM films ORDER BY year, title";
constexpr const char* kSqlFiltered =
    "SELECT cassette, position, title, producer, director, sound, picture, mode, country, "
    "year, running FROM films WHERE upper(title) LIKE '%NACHT%' AND year BETWEEN 1970 AND "
    "1989 AND upper(country) LIKE '%USA%' ORDER BY title";

TableSettings filteredSettings() {
    TableSettings s;
    s.filter(TableColumn::Title).text = "nacht";
    s.filter(TableColumn::Year).text = "1970-1989";
    s.filter(TableColumn::Country).text = "usa";
    return s;
}

struct Data : BenchCollection {
    explicit Data(std::size_t count) : BenchCollection(count) {
        exec("BEGIN");
        fillFilmsTable();
        exec("COMMIT; ANALYZE");
    }
};

Data& data(const benchmark::State& state) {
    return dataOfSize<Data>(static_cast<std::size_t>(state.range(0)));
}

void rebuild(benchmark::State& state, const TableSettings& settings, const char* sql) {
    Data& d = data(state);
    const CharAdvances advances = window::fontAdvances(TableWindow::tableFont());
    TableRows rows;
    for (auto _ : state) {
        rows.rebuild(d.films, settings, advances);
        benchmark::DoNotOptimize(rows.rows().data());
    }
    std::size_t sqlRows = d.runSql(sql);
    if (sqlRows != rows.count()) {
        state.SkipWithError(("different results: " + std::to_string(rows.count()) + " against " +
                             std::to_string(sqlRows))
                                .c_str());
        return;
    }
    state.counters["rows"] = static_cast<double>(rows.count());
}

void BM_RebuildRowsAll(benchmark::State& state) {
    rebuild(state, TableSettings{}, kSqlAll);
}
void BM_RebuildRowsAllSqlite(benchmark::State& state) {
    Data& d = data(state);
    for (auto _ : state) benchmark::DoNotOptimize(d.runSql(kSqlAll));
}
// The rows in an order the collection does not keep: the sort cannot be spared.
void BM_RebuildRowsByYear(benchmark::State& state) {
    TableSettings s;
    s.sortKey = SortKey::byYear;
    rebuild(state, s, kSqlByYear);
}
void BM_RebuildRowsByYearSqlite(benchmark::State& state) {
    Data& d = data(state);
    for (auto _ : state) benchmark::DoNotOptimize(d.runSql(kSqlByYear));
}
void BM_RebuildRowsFiltered(benchmark::State& state) {
    rebuild(state, filteredSettings(), kSqlFiltered);
}
void BM_RebuildRowsFilteredSqlite(benchmark::State& state) {
    Data& d = data(state);
    for (auto _ : state) benchmark::DoNotOptimize(d.runSql(kSqlFiltered));
}

// One screen of 40 rows with every column, painted into the offscreen window; the rows are
// built before the first measured paint.
void BM_PaintScreen(benchmark::State& state) {
    MainWindow main("Spulora");
    main.setupFrame();
    main.setupWindow({});
    main.show();
    testsupport::fillCollection(main.document(), static_cast<std::size_t>(state.range(0)),
                                kBenchSeed);
    main.updateCommandStates();
    main.sendCommand(ids::kCmdTable);
    auto* table = dynamic_cast<TableWindow*>(main.desktop().children().back());
    window::ChildWindowProbe probe(*table);
    probe.resizeClient({1600, 40 * TableWindow::kRowPitch});
    probe.paintNow();
    probe.scroll(window::Orientation::vertical, window::ScrollAction::pageForward);
    for (auto _ : state) probe.paintNow();
    state.counters["rows"] = static_cast<double>(table->rows().size());
    state.counters["visible"] = table->visibleRows();
}

#define SIZES Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_RebuildRowsAll)->SIZES;
BENCHMARK(BM_RebuildRowsAllSqlite)->SIZES;
BENCHMARK(BM_RebuildRowsByYear)->SIZES;
BENCHMARK(BM_RebuildRowsByYearSqlite)->SIZES;
BENCHMARK(BM_RebuildRowsFiltered)->SIZES;
BENCHMARK(BM_RebuildRowsFilteredSqlite)->SIZES;
BENCHMARK(BM_PaintScreen)->Arg(1000)->Arg(65535)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spulora
