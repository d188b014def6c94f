// Loading and saving a database, each beside its baseline on the same file in the same run:
// reading the file into memory and counting its lines, writing the same bytes to a file.
// Targets: load at most 4x the read baseline, save at most 4x the write baseline, and the
// loaded collection at most 3x the file size on the heap (counter heap_per_file_byte).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "db/database_file.hpp"
#include "support/film_generator.hpp"

using namespace spulora;

namespace {

// One generated database file per size, written once into the temporary folder.
const std::string& databaseFile(std::size_t films) {
    static std::map<std::size_t, std::string> files;
    auto it = files.find(films);
    if (it != files.end()) return it->second;
    std::string path =
        (std::filesystem::temp_directory_path() /
         ("spulora-bench-" + std::to_string(::getpid()) + "-" + std::to_string(films) + ".VDB"))
            .string();
    std::string bytes = testsupport::generateDatabaseBytes(films, 42);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return files.emplace(films, path).first->second;
}

std::string outputFile() {
    return (std::filesystem::temp_directory_path() /
            ("spulora-bench-out-" + std::to_string(::getpid()) + ".VDB"))
        .string();
}

std::size_t fileSize(const std::string& path) {
    return std::filesystem::file_size(path);
}

void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_ReadBaseline(benchmark::State& state) {
    const std::string& path = databaseFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string bytes;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        bytes.resize(fileSize(path));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
        std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        benchmark::DoNotOptimize(lines);
    }
    setBytes(state, fileSize(path));
}

void BM_Load(benchmark::State& state) {
    const std::string& path = databaseFile(static_cast<std::size_t>(state.range(0)));
    double heap = 0;
    for (auto _ : state) {
        std::size_t before = mallinfo2().uordblks;
        FilmCollection films;
        if (!loadDatabase(films, path)) state.SkipWithError("load failed");
        heap = static_cast<double>(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(films.size());
        state.PauseTiming();  // freeing the collection is not part of loading
        films.clear();
        state.ResumeTiming();
    }
    setBytes(state, fileSize(path));
    state.counters["heap_bytes"] = heap;
    state.counters["heap_per_file_byte"] = heap / static_cast<double>(fileSize(path));
}

// Writes the bytes the way a careful program must: new file, all bytes, flushed to disk.
void writeFile(const std::string& path, const std::string& bytes, bool sync) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    if (sync) ::fsync(fd);
    ::close(fd);
}

void BM_WriteBaseline(benchmark::State& state) {
    const std::string& path = databaseFile(static_cast<std::size_t>(state.range(0)));
    std::string bytes(fileSize(path), '\0');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    const std::string out = outputFile();
    for (auto _ : state) writeFile(out, bytes, state.range(1) != 0);
    std::filesystem::remove(out);
    setBytes(state, bytes.size());
}

void BM_Save(benchmark::State& state) {
    const std::string& path = databaseFile(static_cast<std::size_t>(state.range(0)));
    FilmCollection films;
    loadDatabase(films, path);
    const std::string out = outputFile();
    for (auto _ : state)
        if (!saveDatabase(films, out)) state.SkipWithError("save failed");
    std::filesystem::remove(out);
    setBytes(state, fileSize(path));
}

// The part of saving that is not the disk: the bytes of the file in memory.
void BM_SaveBytesOnly(benchmark::State& state) {
    const std::string& path = databaseFile(static_cast<std::size_t>(state.range(0)));
    FilmCollection films;
    loadDatabase(films, path);
    for (auto _ : state) benchmark::DoNotOptimize(databaseBytes(films));
    setBytes(state, fileSize(path));
}

}  // namespace

BENCHMARK(BM_ReadBaseline)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
// Second argument: 1 = flushed to disk with fsync, as saveDatabase does.
BENCHMARK(BM_WriteBaseline)
    ->Args({1000, 0})
    ->Args({65535, 0})
    ->Args({1000, 1})
    ->Args({65535, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBytesOnly)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
