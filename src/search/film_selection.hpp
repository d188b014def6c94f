#pragma once

#include <vector>

#include "db/film_record.hpp"

namespace spulora {

// An ordered list of references to films of a collection (or of films taken from the
// clipboard). The references are valid while those films are; the list owns nothing.
using FilmSelection = std::vector<FilmRecord*>;

}  // namespace spulora
