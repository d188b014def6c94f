#pragma once

#include "dialogs/defaults_list.hpp"
#include "search/search_criteria.hpp"
#include "window/window.hpp"

namespace spulora {

// The criteria form: the film entry form (template 23 for "~Suchen", 40 for a stored query)
// whose four number fields take number-criterion texts of up to 13 characters. It works on
// a copy; the actor and crew buttons open the criteria editors (25 with 27, 24 with 26), a
// double click on a line of the actor or crew list edits that criterion. The category criteria
// are edited like a film's categories ("~Kategorien", 2301 with 2302), each one a category that a
// film must have (as part of one of its categories).
//
// Confirmed ("~Suchen" 211 or "~OK" 200): the criteria receive the film part (texts trimmed,
// empty ones absent) and the four trimmed number texts, and the result is true. A number text
// that fits no number form is named in message 2201 first and the form stays open. The
// recording mode list starts with an empty line, which takes a chosen mode back.
// Otherwise the film part of the criteria is cleared, the number texts stay, and the result
// is false: callers discard or replace the criteria then.
bool runCriteriaDialog(SearchCriteria& criteria, const DefaultsLists& suggestions, int templateId,
                       window::Window* owner);

}  // namespace spulora
