#pragma once

#include <cstddef>
#include <vector>

#include "db/film_record.hpp"

namespace spulora {

// The films of a searched collection that satisfied one criterion, in the order they were
// added. References, not copies: valid while the searched collection is unchanged. The
// capacity is fixed at creation (the size of the searched collection), so adding never
// reallocates; a film beyond the capacity is not recorded.
class HitList {
public:
    explicit HitList(std::size_t capacity) : capacity_(capacity) { films_.reserve(capacity); }

    void add(const FilmRecord* film) {
        if (films_.size() < capacity_) films_.push_back(film);
    }

    std::size_t size() const { return films_.size(); }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return films_.empty(); }
    const FilmRecord* operator[](std::size_t i) const { return films_[i]; }
    auto begin() const { return films_.begin(); }
    auto end() const { return films_.end(); }

private:
    std::vector<const FilmRecord*> films_;
    std::size_t capacity_;
};

// The films of the first list that also occur in every further list, in the order of the
// first; empty for no lists. Linear in the total length of the lists.
std::vector<const FilmRecord*> intersectHitLists(const std::vector<const HitList*>& lists);

}  // namespace spulora
