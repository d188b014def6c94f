#pragma once

#include "db/film_record.hpp"
#include "window/window.hpp"

// The list editors "Schauspieler bearbeiten" and "Mitarbeiter bearbeiten": enter, edit,
// delete and paste (from the clipboard, one entry per line) the film's actors or crew. Every
// change goes into the film at once; the editor then reopens, refilled from the changed film,
// until the user ends it with "E~nde". Entries without a name are never stored.
namespace spulora {

void editActorList(FilmRecord& film, window::Window* owner);
void editCrewList(FilmRecord& film, window::Window* owner);

}  // namespace spulora
