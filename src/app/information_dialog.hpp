#pragma once

#include "app/collection_summary.hpp"
#include "window/window.hpp"

namespace spulora {

// Dialog 11 "Information": number of films, total and average running time, number of
// cassettes, until "~Ok".
void showInformation(const CollectionSummary& summary, window::Window* owner);
inline void showInformation(const FilmCollection& films, window::Window* owner) {
    showInformation(summarize(films), owner);
}

}  // namespace spulora
