#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "db/film_collection.hpp"
#include "db/film_record.hpp"
#include "search/hit_list.hpp"

namespace spulora {

// The fourteen hit-list slots, in slot order.
enum class CriterionKind : std::uint8_t {
    categories,
    actors,
    crew,
    cassetteNumber,
    position,
    title,
    producer,
    director,
    soundType,
    pictureFormat,
    recordingMode,
    country,
    year,
    runningTime,
};
inline constexpr std::size_t kCriterionKindCount = 14;

// Query by example: the film part holds the patterns (title, producer, director, sound
// type, picture format, recording mode, country as substrings; categories, actor names
// with the lead-only flag and crew names as lists that must all be found); the numbers of
// the film part are not used, the four number texts take their place. An empty field is
// no criterion.
//
// Each match records, per criterion, the films that satisfied that criterion on its own
// (hit lists). They are created by the first match after a reset, together with the
// upper-cased patterns; the criteria must not change until the next resetHits or assign.
// A plain copy shares the hit lists with its source (a snapshot for the result view).
class SearchCriteria : public FilmRecord {
public:
    String255 cassetteNumberText;
    String255 positionText;
    String255 yearText;
    String255 runningTimeText;

    SearchCriteria() = default;

    // Copies the film part and the four texts; drops this object's hit lists, copies none.
    void assign(const SearchCriteria& source);
    // No criterion at all: the film part is empty and the four texts are empty.
    bool isEmpty() const;
    // Drops every hit list; all slots become absent.
    void resetHits();

    // Whether film satisfies every present criterion. Every criterion is evaluated, and
    // each satisfied one adds the film to its hit list. filmCount, the size of the
    // searched collection, is the capacity of hit lists created by this call. An invalid
    // number text restricts nothing and records nothing.
    bool matches(const FilmRecord& film, std::uint16_t filmCount);

    // The hit lists of one slot: one per element for the three list kinds, in criterion
    // order; one for the other kinds; none while the slot is absent.
    const std::vector<std::shared_ptr<HitList>>& hitLists(CriterionKind kind) const {
        return hits_[static_cast<std::size_t>(kind)];
    }

private:
    struct Prepared;

    void prepare(std::uint16_t filmCount);

    std::array<std::vector<std::shared_ptr<HitList>>, kCriterionKindCount> hits_;
    std::shared_ptr<const Prepared> prepared_;  // present exactly while hit lists exist
};

// An empty criteria object.
SearchCriteria createCriteria();

// Empties result, resets the hit lists and puts a copy of every film of source that
// matches into result (so result is in title order). Afterwards each hit list holds, in
// source order, the films of source that satisfy that single criterion.
void searchFilms(FilmCollection& result, const FilmCollection& source, SearchCriteria& criteria);

// One line of the textual form of the criteria, with the hit list of that criterion
// (empty before the first search).
struct CriterionLine {
    String255 text;
    std::shared_ptr<const HitList> hits;
};

// One line per present criterion: KASSETTENNR, REIHENFOLGE, FILMTITEL, PRODUZENT, REGIE,
// KATEGORIE, SCHAUSPIELER (with " *" for lead only), MITARBEITER, TONART, BILDFORMAT,
// SP/LP, LAND, JAHR, LAUFZEIT, each with ": " and the value; cut to 255 bytes.
std::vector<CriterionLine> describeCriteria(const SearchCriteria& criteria);

}  // namespace spulora
