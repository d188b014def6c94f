#pragma once

#include <string>

#include "db/film_collection.hpp"
#include "db/film_record.hpp"

// A readable, complete text form of films for golden files: every number, every text with
// its presence, every list entry in order; code page 850 shown as UTF-8.
namespace spulora::testsupport {

std::string dumpFilm(const FilmRecord& film);
std::string dumpCollection(const FilmCollection& films);

// The whole file as bytes; empty when it cannot be read.
std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);

}  // namespace spulora::testsupport
