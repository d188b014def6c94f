#pragma once

#include "db/film_record.hpp"
#include "window/window.hpp"

namespace spulora {

// Shows all data of a film read-only in "Filmdaten Ausgabe" (numbers that are 0 stay empty)
// until the user closes it. The film is never changed.
//
// Its categories, files and pictures are listed. The first picture reference that names a
// readable image (absolute, or relative to the open collection's folder) is shown beside the
// form, scaled to fit; choosing another line of "Bilder:" shows that one. "Ö~ffnen" hands the
// chosen file to the desktop's program for it, and is enabled only while the chosen line names
// an existing regular file.
void showFilmDialog(const FilmRecord& film, window::Window* owner);

}  // namespace spulora
