#pragma once

#include "db/film_collection.hpp"
#include "window/window.hpp"

namespace spulora {

// Dialog 11 "Information": number of films, total and average running time, number of
// cassettes, until "~Ok".
void showInformation(const FilmCollection& films, window::Window* owner);

}  // namespace spulora
