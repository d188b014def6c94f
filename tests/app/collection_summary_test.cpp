/*
 * Checks the totals that a film collection is summed up to: films, running time, average and
 * distinct cassettes. One test feeds small collections through summarize(), the other adds films
 * straight to a CollectionSummary up to the size limit.
 */
#include "app/collection_summary.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace spulora {
namespace {

struct Film {
    std::int16_t cassette;
    std::int16_t minutes;
};

// The expected values follow the films in the order count, total, average, cassettes.
struct Case {
    const char* name;
    std::vector<Film> films;
    std::uint32_t count;
    std::int32_t total;
    std::int32_t average;
    std::uint32_t cassettes;
};

TEST(CollectionSummary, CountsSumsAveragesAndDistinctCassettes) {
    const Case cases[] = {
        {"empty collection", {}, 0, 0, 0, 0},
        // A film without running time counts with 0 minutes: 185 / 3 = 61.
        {"90, 95 and none", {{1, 90}, {1, 95}, {2, 0}}, 3, 185, 61, 2},
        {"cassette 0 is none", {{0, 10}, {0, 20}}, 2, 30, 15, 0},
        {"negative cassette numbers are cassettes", {{-1, 1}, {-1, 1}, {32767, 1}}, 3, 3, 1, 2},
        {"average truncates toward zero", {{1, -7}, {1, 0}}, 2, -7, -3, 1},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since the rows share the same checks.
        SCOPED_TRACE(c.name);
        FilmCollection films;
        for (const Film& f : c.films) {
            FilmRecord film;
            film.cassetteNumber = f.cassette;
            film.runningTime = f.minutes;
            films.insertFilm(film);
        }
        CollectionSummary summary = summarize(films);
        EXPECT_EQ(summary.filmCount(), c.count);
        EXPECT_EQ(summary.totalRunningTime(), c.total);
        EXPECT_EQ(summary.averageRunningTime(), c.average);
        EXPECT_EQ(summary.cassetteCount(), c.cassettes);
    }
}

// The largest collection with the longest running times stays within 32 bits.
TEST(CollectionSummary, FullCollectionOfLongestFilmsDoesNotOverflow) {
    CollectionSummary summary;
    FilmRecord film;
    film.runningTime = 32767;
    for (int i = 0; i < 65535; ++i) {
        // The cast wraps above 32767: 32768 becomes -32768 and 65534 becomes -2. So 65535
        // different numbers occur, among them 0, which is no cassette; that leaves 65534.
        film.cassetteNumber = static_cast<std::int16_t>(i);
        summary.add(film);
    }
    // The product is 2147385345, just below the limit of 2147483647, so it can be written as int
    // arithmetic.
    EXPECT_EQ(summary.totalRunningTime(), 65535 * 32767);
    EXPECT_EQ(summary.averageRunningTime(), 32767);
    EXPECT_EQ(summary.cassetteCount(), 65534u);
}

}  // namespace
}  // namespace spulora
