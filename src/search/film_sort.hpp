#pragma once

#include <cstdint>

#include "db/film_record.hpp"
#include "search/film_selection.hpp"

namespace spulora {

// The sort keys of the sort dialog and the table, numbered as their radio buttons and
// menu entries (the table settings store the number).
enum class SortKey : std::uint8_t {
    byCassetteNumber = 1,
    byPosition = 2,
    byTitle = 3,
    bySoundType = 4,
    byPictureFormat = 5,
    bySpLp = 6,
    byCountry = 7,
    byYear = 8,
    byRunningTime = 9,
};

// Numbers compare as signed 16-bit values, texts byte by byte as code page 850 with an
// absent text as the empty text (first). Returns <0, 0 or >0; an unknown key gives 0.
int compareFilms(const FilmRecord& a, const FilmRecord& b, SortKey key);

// Stable ascending sort by sortKey1, films equal there by sortKey2; films equal in both
// keep their relative order.
void sortFilms(FilmSelection& films, SortKey sortKey1, SortKey sortKey2);

}  // namespace spulora
