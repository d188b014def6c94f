#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "db/film_collection.hpp"
#include "db/film_record.hpp"

// Realistic synthetic film collections for tests and benchmarks: cassettes with 1 to 4
// films, German and original titles with umlauts (code page 850), people with roles, lead
// marks and professions, categories and occasional file and picture references. The same
// seed always gives the same films; 65,535 films make a file of about 22 MB.
namespace spulora::testsupport {

std::vector<FilmRecord> generateFilms(std::size_t count, std::uint64_t seed);

// The films of generateFilms in a collection, in title order.
void fillCollection(FilmCollection& films, std::size_t count, std::uint64_t seed);

// The database file bytes of such a collection, as saveDatabase writes them.
std::string generateDatabaseBytes(std::size_t count, std::uint64_t seed);

}  // namespace spulora::testsupport
