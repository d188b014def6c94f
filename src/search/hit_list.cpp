/*
 * Intersects hit lists by film address, narrowing a copy of the first list with one hash set per
 * further list.
 */
#include "search/hit_list.hpp"

#include <unordered_set>

namespace spulora {

std::vector<const FilmRecord*> intersectHitLists(const std::vector<const HitList*>& lists) {
    if (lists.empty()) return {};
    std::vector<const FilmRecord*> kept(lists.front()->begin(), lists.front()->end());
    std::unordered_set<const FilmRecord*> other;
    // Stops once nothing is left, as further lists can only remove films.
    for (std::size_t i = 1; i < lists.size() && !kept.empty(); ++i) {
        other.clear();
        other.reserve(lists[i]->size());
        other.insert(lists[i]->begin(), lists[i]->end());
        std::erase_if(kept, [&](const FilmRecord* film) { return !other.contains(film); });
    }
    return kept;
}

}  // namespace spulora
