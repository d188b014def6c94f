// CSV export and import of generated films, each beside its reference in the same run:
// export beside saving the same films as a database file (target: at most 1.5x), import
// beside loading the database file (at most 3x) and beside SQLite's own CSV import, the
// sqlite3 shell's ".import" of the same CSV file into a table of an in-memory database
// (at most 1x; the shell's start is part of its time, a few milliseconds).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_data.hpp"
#include "db/database_file.hpp"
#include "db/safe_file.hpp"
#include "exchange/film_export.hpp"
#include "exchange/film_import.hpp"

using namespace spulora;

namespace {

std::string tempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("spulora-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// The films of one size, their database file and their CSV file.
struct ExchangeData {
    explicit ExchangeData(std::size_t count)
        : databaseFile(tempFile(std::to_string(count) + ".VDB")),
          csvFile(tempFile(std::to_string(count) + ".csv")) {
        loadGeneratedFilms(films, count, 42);
        for (std::size_t i = 0; i < films.size(); ++i) refs.push_back(&films.at(i));
        if (!saveDatabase(films, databaseFile) ||
            !writeExportFile(csvFile, filmsCsv(refs, filmFields())))
            std::abort();
    }
    ~ExchangeData() {
        std::filesystem::remove(databaseFile);
        std::filesystem::remove(csvFile);
    }
    FilmCollection films;
    std::vector<const FilmRecord*> refs;
    std::string databaseFile, csvFile;
};

ExchangeData& data(const benchmark::State& state) {
    return dataOfSize<ExchangeData>(static_cast<std::size_t>(state.range(0)));
}

void BM_SaveDatabase(benchmark::State& state) {
    ExchangeData& d = data(state);
    std::string out = tempFile("out.VDB");
    for (auto _ : state)
        if (!saveDatabase(d.films, out)) state.SkipWithError("save failed");
    std::filesystem::remove(out);
}

void BM_ExportCsv(benchmark::State& state) {
    ExchangeData& d = data(state);
    std::string out = tempFile("out.csv");
    for (auto _ : state)
        if (!writeExportFile(out, filmsCsv(d.refs, filmFields())))
            state.SkipWithError("export failed");
    std::filesystem::remove(out);
}

void BM_ExportHtml(benchmark::State& state) {
    ExchangeData& d = data(state);
    std::string out = tempFile("out.html");
    for (auto _ : state)
        if (!writeExportFile(out, filmsHtml(d.refs, filmFields(), "Sammlung")))
            state.SkipWithError("export failed");
    std::filesystem::remove(out);
}

void BM_LoadDatabase(benchmark::State& state) {
    ExchangeData& d = data(state);
    for (auto _ : state) {
        FilmCollection films;
        if (!loadDatabase(films, d.databaseFile)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(films.size());
        state.PauseTiming();  // freeing is not part of loading
        films.clear();
        state.ResumeTiming();
    }
}

// All an import does but the dialogs: read, detect, split, convert, add to an empty
// collection.
void BM_ImportCsv(benchmark::State& state) {
    ExchangeData& d = data(state);
    for (auto _ : state) {
        FilmCollection films;
        std::string bytes;
        if (!readRegularFile(d.csvFile, bytes)) state.SkipWithError("read failed");
        CsvImportFile file(std::move(bytes));
        file.readRows();
        FilmImport import(file);
        import.convert();
        ImportResult result = import.take();
        if (result.films.size() != d.films.size() || !result.notes.empty())
            state.SkipWithError("import gave other films");
        films.insertFilms(std::move(result.films));
        benchmark::DoNotOptimize(films.size());
        state.PauseTiming();
        films.clear();
        state.ResumeTiming();
    }
}

void BM_SqliteShellImport(benchmark::State& state) {
    ExchangeData& d = data(state);
    std::string command = "sqlite3 :memory: \".import --csv '" + d.csvFile +
                          "' films\" \"SELECT count(*) FROM films;\"";
    for (auto _ : state) {
        std::FILE* pipe = ::popen(command.c_str(), "r");
        char line[64] = {};
        bool read = pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr;
        if (pipe == nullptr || ::pclose(pipe) != 0 || !read ||
            std::strtoul(line, nullptr, 10) != d.films.size())
            state.SkipWithError("sqlite3 .import failed");
    }
}

}  // namespace

BENCHMARK(BM_SaveDatabase)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportHtml)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDatabase)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteShellImport)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
