#pragma once

#include <optional>
#include <string_view>

#include "db/film_collection.hpp"
#include "search/film_selection.hpp"
#include "window/window.hpp"

namespace spulora {

// The pre-selection step of the film commands that act on chosen films. Dialog 307, titled
// `title`, asks for field and criterion (first "Filmtitel", empty, case ignored); the films of
// `films` that match (field filter, collection order) are returned. When none matches,
// dialog 9 offers "~Zurück" (ask again, showing the last entries) or "~Ende". Nothing is
// returned when the user cancels or ends; the selection is never empty.
std::optional<FilmSelection> runPreselection(FilmCollection& films, std::string_view title,
                                             window::Window* owner = nullptr);

}  // namespace spulora
