#pragma once

#include <cstddef>

#include "db/film_collection.hpp"

namespace spulora {

// Walks over a whole collection wait for memory far more than they compute: each film and
// its text pool lie somewhere on the heap. Asking for the film eight places ahead and for
// the texts of the film four places ahead (whose record has arrived by then) lets those
// loads overlap with the work on the current film.
inline void prefetchAhead(const FilmCollection& films, std::size_t i) {
    if (i + 8 < films.size()) __builtin_prefetch(&films.at(i + 8));
    if (i + 4 < films.size()) __builtin_prefetch(films.at(i + 4).title().data());
}

}  // namespace spulora
