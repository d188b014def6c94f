// The free tape of every cassette: one pass over 65,535 generated films (about 26,000
// cassettes of one to four films, a third in lp, one in twenty without running time), and the
// assistant's list for a new recording of 110 minutes on top of it.
// Target: every cassette's space in at most 5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_data.hpp"
#include "db/cassette_space.hpp"
#include "db/film_collection.hpp"

namespace spulora {
namespace {

struct Data {
    FilmCollection films;
    explicit Data(std::size_t count) { loadGeneratedFilms(films, count, kBenchSeed); }
};

Data& data(const benchmark::State& state) {
    return dataOfSize<Data>(static_cast<std::size_t>(state.range(0)));
}

void BM_CassetteSpaces(benchmark::State& state) {
    Data& d = data(state);
    std::size_t cassettes = 0;
    for (auto _ : state) {
        std::vector<CassetteSpace> spaces = cassetteSpaces(d.films);
        benchmark::DoNotOptimize(spaces.data());
        cassettes = spaces.size();
    }
    state.counters["cassettes"] = static_cast<double>(cassettes);
}

// The baseline: the shortest pass over the same films, the sum of their running times.
void BM_TotalRunningTime(benchmark::State& state) {
    Data& d = data(state);
    for (auto _ : state) benchmark::DoNotOptimize(d.films.totalRunningTime());
}

void BM_CassettesWithRoom(benchmark::State& state) {
    Data& d = data(state);
    std::size_t fits = 0;
    for (auto _ : state) {
        std::vector<CassetteSpace> spaces = cassetteSpaces(d.films);
        std::vector<CassetteFit> room = cassettesWithRoom(spaces, 110, false, kDefaultTapeLength);
        benchmark::DoNotOptimize(room.data());
        fits = room.size();
    }
    state.counters["fits"] = static_cast<double>(fits);
}

BENCHMARK(BM_CassetteSpaces)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalRunningTime)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CassettesWithRoom)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spulora
