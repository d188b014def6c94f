#include "db/cassette_space.hpp"

#include <algorithm>
#include <limits>

#include "db/cp850_literal.hpp"
#include "db/text_helpers.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

// A cassette number as an index into a table of all 65,536 numbers, in ascending order.
std::size_t slotOf(std::int16_t cassette) {
    return static_cast<std::size_t>(static_cast<int>(cassette) + 32768);
}

}  // namespace

bool isLongPlay(std::string_view recordingMode) {
    // Most modes are "sp" or "lp" exactly: no trimming for them.
    const std::string_view mode =
        recordingMode.size() == 2 ? recordingMode : trimBlanks(recordingMode);
    return mode.size() == 2 && (mode[0] | 0x20) == 'l' && (mode[1] | 0x20) == 'p';
}

void CassetteSpace::add(const FilmRecord& film) {
    ++films;
    lastPosition = std::max(lastPosition, film.position);
    if (film.runningTime <= 0) {
        ++unknownFilms;
    } else if (isLongPlay(film.recordingMode())) {
        lpMinutes += film.runningTime;
    } else {
        spMinutes += film.runningTime;
    }
}

int CassetteSpace::leftOverAfter(int runningTime, bool longPlay, int tapeLength) const {
    const int minutes = std::max(runningTime, 0);
    const int used = longPlay ? spMinutes + (lpMinutes + minutes + 1) / 2
                              : spMinutes + minutes + (lpMinutes + 1) / 2;
    return tapeLength - used;
}

std::vector<CassetteSpace> cassetteSpaces(const FilmCollection& films) {
    // One slot per possible number: the pass needs no search, and the slots come out sorted.
    std::vector<CassetteSpace> slots(std::size_t{1} << 16);
    std::size_t used = 0;
    for (std::size_t i = 0; i < films.size(); ++i) {
        // The pass waits for memory, not for work: each film, its texts and its cassette's
        // slot lie somewhere in memory (films in title order, so the slots in no order).
        // Asking early for the film sixteen places ahead, and for the recording mode and the
        // slot of the film eight places ahead, lets those loads overlap.
        if (i + 16 < films.size()) __builtin_prefetch(&films.at(i + 16));
        if (i + 8 < films.size()) {
            const FilmRecord& ahead = films.at(i + 8);
            __builtin_prefetch(ahead.recordingMode().data());
            __builtin_prefetch(&slots[slotOf(ahead.cassetteNumber)], 1);
        }
        const FilmRecord& film = films.at(i);
        if (film.cassetteNumber == 0) continue;
        CassetteSpace& space = slots[slotOf(film.cassetteNumber)];
        if (space.films == 0) {
            space.cassette = film.cassetteNumber;
            ++used;
        }
        space.add(film);
    }
    std::vector<CassetteSpace> out;
    out.reserve(used);
    for (const CassetteSpace& space : slots) {
        if (space.films != 0) out.push_back(space);
    }
    return out;
}

CassetteSpace spaceOfRun(std::span<const FilmRecord* const> films, std::size_t first) {
    CassetteSpace space;
    space.cassette = films[first]->cassetteNumber;
    for (std::size_t i = first; i < films.size() && films[i]->cassetteNumber == space.cassette;
         ++i) {
        space.add(*films[i]);
    }
    return space;
}

std::vector<CassetteFit> cassettesWithRoom(std::span<const CassetteSpace> spaces, int runningTime,
                                           bool longPlay, int tapeLength) {
    std::vector<CassetteFit> out;
    for (const CassetteSpace& space : spaces) {
        const int leftOver = space.leftOverAfter(runningTime, longPlay, tapeLength);
        if (leftOver >= 0) out.push_back({space, leftOver});
    }
    std::stable_sort(out.begin(), out.end(), [](const CassetteFit& a, const CassetteFit& b) {
        return a.leftOver < b.leftOver;
    });
    return out;
}

std::int16_t firstUnusedCassette(std::span<const CassetteSpace> spaces) {
    if (spaces.empty() || spaces.back().cassette < 1) return 1;
    if (spaces.back().cassette == std::numeric_limits<std::int16_t>::max()) return 0;
    return static_cast<std::int16_t>(spaces.back().cassette + 1);
}

std::int16_t nextFreePosition(const FilmCollection& films, const CassetteSpace& space) {
    if (space.lastPosition < kMaxFilmPosition) {
        return static_cast<std::int16_t>(std::max<int>(space.lastPosition, 0) + 1);
    }
    std::vector<bool> taken(kMaxFilmPosition + 1, false);
    for (std::size_t i = 0; i < films.size(); ++i) {
        const FilmRecord& film = films.at(i);
        if (film.cassetteNumber == space.cassette && film.position > 0 &&
            film.position <= kMaxFilmPosition) {
            taken[static_cast<std::size_t>(film.position)] = true;
        }
    }
    for (int position = 1; position <= kMaxFilmPosition; ++position) {
        if (!taken[static_cast<std::size_t>(position)]) return static_cast<std::int16_t>(position);
    }
    return 0;
}

std::string unknownFilmsText(int unknownFilms) {
    if (unknownFilms <= 0) return {};
    return formatNumber(unknownFilms) + (unknownFilms == 1 ? " Film" : " Filme") + " ohne Laufzeit";
}

std::string spaceSummary(const CassetteSpace& space, int tapeLength) {
    const int free = space.freeMinutes(tapeLength);
    std::string out = "Kassette " + formatNumber(space.cassette) + ": " +
                      formatNumber(space.usedMinutes()) + " min belegt, " + formatNumber(free) +
                      " min frei";
    if (free < 0) out += " (überbelegt)"_cp;
    if (space.unknownFilms > 0) out += ", " + unknownFilmsText(space.unknownFilms);
    return out;
}

}  // namespace spulora
