#pragma once

#include "db/film_record.hpp"
#include "window/window.hpp"

namespace spulora {

// Shows all data of a film read-only in "Filmdaten Ausgabe" (numbers that are 0 stay empty)
// until the user closes it. The film is never changed.
void showFilmDialog(const FilmRecord& film, window::Window* owner);

}  // namespace spulora
