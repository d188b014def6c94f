#pragma once

#include <cstdint>
#include <string_view>

#include "db/film_collection.hpp"

// The three changes of cassette numbers over a whole collection.
namespace spulora {

enum class NumberingKind : std::uint8_t {
    renumber = 1,  // "Automatisches Neunumerieren": close the gaps from n on
    insert = 2,    // "Kassetten-Nummer einfügen": make number n free
    remove = 3,    // "Kassetten-Nummer löschen": drop the films of n, close the gap
};

// The number typed into the dialog: text that is no number, and negative numbers, give 0.
std::int16_t numberingInput(std::string_view text);

enum class NumberingResult : std::uint8_t {
    changed,
    unchanged,  // n is 0: nothing to do
    noRoom,     // inserting would push a film beyond the largest cassette number
};

// Applies the change with number n. Inserting is refused (nothing changes) when a film
// already carries the largest number a cassette can have, which would otherwise turn negative.
NumberingResult applyNumbering(FilmCollection& films, NumberingKind kind, std::int16_t n);

}  // namespace spulora
