/*
 * Checks which films an intersection of hit lists keeps and in what order, with lists built over
 * one shared vector of films.
 */
#include "search/hit_list.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace spulora {
namespace {

TEST(HitListIntersection, KeepsTheFilmsOfTheFirstListFoundInEveryOtherInTheFirstOrder) {
    std::vector<FilmRecord> films(5);
    auto list = [&](std::initializer_list<int> which) {
        HitList hits(films.size());
        for (int i : which) hits.add(&films[static_cast<std::size_t>(i)]);
        return hits;
    };
    HitList a = list({4, 0, 2, 3});
    HitList b = list({0, 1, 2, 3, 4});
    HitList c = list({3, 4});
    HitList none = list({});
    auto indices = [&](const std::vector<const FilmRecord*>& kept) {
        std::vector<long> out;
        // Subtracting the vector's start turns a pointer back into an index, which holds because
        // every list points into `films`.
        for (const FilmRecord* f : kept) out.push_back(f - films.data());
        return out;
    };
    EXPECT_EQ(indices(intersectHitLists({&a})), (std::vector<long>{4, 0, 2, 3}));
    // `b` holds all five films, so `c` decides: 4, 0, 2, 3 shrinks to 4, 3.
    EXPECT_EQ(indices(intersectHitLists({&a, &b, &c})), (std::vector<long>{4, 3}));
    EXPECT_EQ(indices(intersectHitLists({&c, &a})), (std::vector<long>{3, 4}));
    EXPECT_TRUE(intersectHitLists({&a, &none}).empty());
    EXPECT_TRUE(intersectHitLists({}).empty());
}

}  // namespace
}  // namespace spulora
