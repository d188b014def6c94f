#pragma once

#include "search/search_criteria.hpp"
#include "window/window.hpp"

namespace spulora {

// Dialog 51 "Details" over the criteria of a completed search: list 101 shows one line per
// criterion; selecting a line shows in list 103 the films that satisfied that criterion on its
// own, with their number in 104. With "Mehrfachselektion" (105) several lines can be selected
// and the films shown are those that satisfied all of them.
void runDetailsDialog(const SearchCriteria& criteria, window::Window* owner);

}  // namespace spulora
