#pragma once

#include "search/film_sort.hpp"
#include "window/window.hpp"

namespace spulora {

// Dialog 52 "Sortierkriterien": the radio buttons of the two keys show sortKey1 and sortKey2.
// On "~Ok" both keys take the checked buttons and the result is true; a group without a
// checked button gives "Kassetten-Nr." as first and "Reihenfolge" as second key. Cancelled:
// the keys stay and the result is false.
bool runSortDialog(SortKey& sortKey1, SortKey& sortKey2, window::Window* owner = nullptr);

}  // namespace spulora
