#pragma once

#include <string_view>

#include "window/window.hpp"

namespace spulora {

// Whether a number criterion or number filter as typed can be used: empty (none), or one of
// the forms 1995, 1990-1999, 1990-, -1999 once the blanks around numbers and hyphens are left
// out. Otherwise message 2201 names the field (its label, cp850) and the result is false, so
// the form stays open instead of matching every film or none.
bool acceptNumberCriterion(std::string_view text, std::string_view fieldName,
                           window::Window* owner);

}  // namespace spulora
