#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/film_collection.hpp"

// How much tape each cassette uses and how much it has left.
//
// Tape is counted in minutes at SP. A film recorded in "lp" takes half its running time; the
// lp minutes of a cassette are added up first and halved once, rounded up, so a cassette is
// never shown with room it has not got (and never loses more than half a minute to
// rounding). A film without running time (0, or a negative number from a file) takes no
// tape and is counted as unknown. Films without a cassette (number 0) belong to no cassette;
// every other number, negative ones from a file too, is a cassette of its own.
namespace spulora {

inline constexpr int kDefaultTapeLength = 240;  // minutes at SP: an E-240
inline constexpr int kMaxTapeLength = 9999;     // four digits, as typed
// The lengths the preferences offer, in minutes at SP; any other length can be typed.
inline constexpr int kCommonTapeLengths[] = {60, 90, 120, 180, 195, 240, 260, 280, 300};

// "lp" in any case, blanks around it ignored. Every other mode, "sp" and none included,
// records at full speed.
bool isLongPlay(std::string_view recordingMode);

// One cassette and what its films take of it.
struct CassetteSpace {
    std::int16_t cassette = 0;
    int films = 0;
    int unknownFilms = 0;           // films without running time
    int spMinutes = 0;              // running times of the films recorded at full speed
    int lpMinutes = 0;              // running times of the films in lp, not yet halved
    std::int16_t lastPosition = 0;  // the highest position on the cassette; 0 for none

    // Counts one more film of the cassette (its number is not looked at).
    void add(const FilmRecord& film);

    // In minutes at SP. The sums fit: 65,535 films of at most 32,767 minutes.
    int usedMinutes() const { return spMinutes + (lpMinutes + 1) / 2; }
    // Negative when the films need more tape than the cassette has.
    int freeMinutes(int tapeLength) const { return tapeLength - usedMinutes(); }
    // What is left after one more recording of runningTime minutes; negative: it does not fit.
    int leftOverAfter(int runningTime, bool longPlay, int tapeLength) const;

    friend bool operator==(const CassetteSpace&, const CassetteSpace&) = default;
};

// Every cassette that holds a film, by ascending number. One pass over the films.
std::vector<CassetteSpace> cassetteSpaces(const FilmCollection& films);

// The cassette of films[first] counted over the films that follow it with the same number:
// for films in cassette order, one cassette's films.
CassetteSpace spaceOfRun(std::span<const FilmRecord* const> films, std::size_t first);

// A cassette with room for a new recording and the minutes it would have left.
struct CassetteFit {
    CassetteSpace space;
    int leftOver = 0;
};

// The cassettes on which a recording of runningTime minutes (in lp when longPlay) still fits:
// the best fit first (least tape left over), equal ones by number.
std::vector<CassetteFit> cassettesWithRoom(std::span<const CassetteSpace> spaces, int runningTime,
                                           bool longPlay, int tapeLength);

// The number after the highest cassette number in use (1 when there is none, or none above
// 0); 0 when the highest is already 32,767.
std::int16_t firstUnusedCassette(std::span<const CassetteSpace> spaces);

// Where a new film goes on the cassette: after its last film; when that would pass the
// highest position the entry form takes, the lowest position still free; 0 when every
// position is taken.
std::int16_t nextFreePosition(const FilmCollection& films, const CassetteSpace& space);

// "1 Film ohne Laufzeit", "3 Filme ohne Laufzeit"; empty when every film has its time.
std::string unknownFilmsText(int unknownFilms);

// The cassette in one line (code page 850), as the occupancy list shows and prints it:
// "Kassette 3: 180 min belegt, 60 min frei, 1 Film ohne Laufzeit"; an over-full one
// "... -20 min frei (überbelegt) ...".
std::string spaceSummary(const CassetteSpace& space, int tapeLength);

}  // namespace spulora
