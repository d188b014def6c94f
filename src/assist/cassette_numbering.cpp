/*
 * Turns the typed number into a cassette number and applies one of three numbering changes to the
 * collection, with 0 meaning no change.
 */
#include "assist/cassette_numbering.hpp"

#include <limits>

#include "db/text_helpers.hpp"

namespace spulora {

std::int16_t numberingInput(std::string_view text) {
    ParsedNumber parsed = parseNumber(text);
    if (!parsed.ok || parsed.value < 0) return 0;
    return parsed.value;
}

NumberingResult applyNumbering(FilmCollection& films, NumberingKind kind, std::int16_t n) {
    if (n <= 0) return NumberingResult::unchanged;
    switch (kind) {
        case NumberingKind::renumber:
            films.renumberCassettes(n);
            break;
        case NumberingKind::insert:
            // The search finishes before anything is inserted, so a refusal leaves all films as
            // they were. A film at 32767 is never below n, so it would have to move up to 32768,
            // which 16 bits cannot hold.
            for (std::size_t i = 0; i < films.size(); ++i)
                if (films.at(i).cassetteNumber == std::numeric_limits<std::int16_t>::max())
                    return NumberingResult::noRoom;
            films.insertCassetteNumber(n);
            break;
        case NumberingKind::remove:
            films.deleteCassetteNumber(n);
            break;
    }
    return NumberingResult::changed;
}

}  // namespace spulora
