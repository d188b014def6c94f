#pragma once

#include <bitset>
#include <cstdint>

#include "db/film_collection.hpp"

namespace spulora {

// The values of the information summary (dialog 11), gathered film by film.
class CollectionSummary {
public:
    void add(const FilmRecord& film);

    std::uint32_t filmCount() const { return films_; }
    // The running times summed in 32 bits; shown unsigned.
    std::int32_t totalRunningTime() const { return total_; }
    // Truncated toward zero; films without running time count with 0; 0 without films.
    std::int32_t averageRunningTime() const;
    // Distinct cassette numbers other than 0.
    std::uint32_t cassetteCount() const { return cassetteCount_; }

private:
    std::uint32_t films_ = 0;
    std::int32_t total_ = 0;  // at most 65,535 films of at most 32,767 minutes: no overflow
    std::uint32_t cassetteCount_ = 0;
    std::bitset<65536> cassettes_;
};

CollectionSummary summarize(const FilmCollection& films);

}  // namespace spulora
