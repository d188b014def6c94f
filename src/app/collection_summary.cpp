/*
 * Gathers film count, running time and distinct cassettes in one pass over a collection; the
 * average is worked out from the sums when asked for.
 */
#include "app/collection_summary.hpp"

namespace spulora {

void CollectionSummary::add(const FilmRecord& film) {
    ++films_;
    total_ += film.runningTime;
    if (film.cassetteNumber == 0) return;
    // The cast keeps the index within the bitset: -1 would become bit 65,535.
    auto key = static_cast<std::uint16_t>(film.cassetteNumber);
    if (!cassettes_.test(key)) {
        cassettes_.set(key);
        ++cassetteCount_;
    }
}

std::int32_t CollectionSummary::averageRunningTime() const {
    return films_ == 0 ? 0 : total_ / static_cast<std::int32_t>(films_);
}

CollectionSummary summarize(const FilmCollection& films) {
    CollectionSummary summary;
    for (std::size_t i = 0; i < films.size(); ++i) summary.add(films.at(i));
    return summary;
}

}  // namespace spulora
