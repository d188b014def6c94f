// The actor index at 65,535 generated films beside SQLite grouping the same actor entries by
// name (in memory, same process), and a rename of a name that about 1,000 films hold.
// Targets: index and one letter's lines in at most 150 ms and in at most half of SQLite's
// time; the rename in at most 50 ms.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assist/name_index.hpp"
#include "bench_data.hpp"
#include "db/film_collection.hpp"

namespace spulora {
namespace {

constexpr const char* kSqlGroup = "SELECT name, count(*) FROM casts GROUP BY name ORDER BY name";

// The films with their actor entries in SQLite, one row each.
struct Data : BenchCollection {
    std::size_t actorEntries = 0;

    explicit Data(std::size_t count) : BenchCollection(count) {
        exec("CREATE TABLE casts(film_id INTEGER, name TEXT, lead INTEGER); BEGIN");
        InsertStatement insert(db, "INSERT INTO casts VALUES(?,?,?)");
        for (std::size_t i = 0; i < films.size(); ++i) {
            const FilmRecord& f = films.at(i);
            for (std::size_t a = 0; a < f.actorCount(); ++a) {
                ActorEntry e = f.actor(a);
                sqlite3_bind_int64(insert.get(), 1, static_cast<sqlite3_int64>(i + 1));
                bindText(insert.get(), 2, e.name);
                sqlite3_bind_int(insert.get(), 3, e.isLead);
                insert.insert();
                ++actorEntries;
            }
        }
        exec("COMMIT; ANALYZE");
    }
};

Data& data(const benchmark::State& state) {
    return dataOfSize<Data>(static_cast<std::size_t>(state.range(0)));
}

// The lines of one page, as the notebook hands them to its list in one go.
std::vector<std::string> pageLines(const NameIndex& index, int letter) {
    std::vector<std::string> lines;
    lines.reserve(index.bucket(letter).size());
    for (const NameEntry& e : index.bucket(letter)) lines.push_back(e.name);
    return lines;
}

void BM_ActorIndexAndOnePage(benchmark::State& state) {
    Data& d = data(state);
    std::size_t names = 0;
    for (auto _ : state) {
        NameIndex index;
        buildActorIndex(index, std::nullopt, RoleFilter::allRoles, d.films);
        std::vector<std::string> lines = pageLines(index, 12);
        benchmark::DoNotOptimize(lines.data());
        names = index.nameCount();
    }
    state.counters["entries"] = static_cast<double>(d.actorEntries);
    state.counters["names"] = static_cast<double>(names);
}

void BM_ActorGroupBySqlite(benchmark::State& state) {
    Data& d = data(state);
    std::size_t rows = 0;
    for (auto _ : state) rows = d.runSql(kSqlGroup);
    state.counters["names"] = static_cast<double>(rows);
}

// The name whose film count is nearest to 1,000.
std::string nameNear1000(const NameIndex& index, int& letter) {
    std::string best;
    std::size_t bestDistance = SIZE_MAX;
    for (int l = 0; l < kNameLetters; ++l) {
        for (const NameEntry& e : index.bucket(l)) {
            std::size_t n = e.filmCount();
            std::size_t distance = n > 1000 ? n - 1000 : 1000 - n;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = e.name;
                letter = l;
            }
        }
    }
    return best;
}

// Renames a name in every film and in the index; each iteration renames it there and back
// alternately, so the figure is one rename.
void BM_RenameActorInAllFilms(benchmark::State& state) {
    Data& d = data(state);
    NameIndex index;
    buildActorIndex(index, std::nullopt, RoleFilter::allRoles, d.films);
    int letter = 0;
    std::string names[2] = {nameNear1000(index, letter), ""};
    names[1] = names[0] + " Jr.";  // the same surname: the entry stays on its page
    std::size_t films =
        index.bucket(letter)[static_cast<std::size_t>(index.find(letter, names[0]))].filmCount();
    int turn = 0;
    for (auto _ : state) {
        const std::string& from = names[turn];
        const std::string& to = names[1 - turn];
        NameIndex::Place p = index.rename(letter, index.find(letter, from), to);
        d.films.renameActorInAll(from, to);
        letter = p.letter;
        turn = 1 - turn;
    }
    if (turn == 1) d.films.renameActorInAll(names[1], names[0]);  // leave the films as they were
    state.counters["films"] = static_cast<double>(films);
}

BENCHMARK(BM_ActorIndexAndOnePage)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActorGroupBySqlite)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameActorInAllFilms)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spulora
