#pragma once

#include "db/film_record.hpp"
#include "resources/ids.hpp"
#include "window/window.hpp"

// The list editors "Schauspieler bearbeiten" and "Mitarbeiter bearbeiten": enter, edit,
// delete and paste (from the clipboard, one entry per line) the film's actors or crew. Every
// change goes into the film at once; the editor then reopens, refilled from the changed film,
// until the user ends it with "E~nde". Entries without a name are never stored.
namespace spulora {

// The templates of one use of an editor: the list editor and its entry dialog. The search
// criteria use 25 with 27 and 24 with 26, whose lists offer no "E~infügen".
struct CastEditorTemplates {
    int list;
    int entry;
};
inline constexpr CastEditorTemplates kFilmActorEditor{ids::kActorListDialog,
                                                      ids::kActorEntryDialog};
inline constexpr CastEditorTemplates kFilmCrewEditor{ids::kCrewListDialog, ids::kCrewEntryDialog};

void editActorList(FilmRecord& film, window::Window* owner,
                   CastEditorTemplates templates = kFilmActorEditor);
void editCrewList(FilmRecord& film, window::Window* owner,
                  CastEditorTemplates templates = kFilmCrewEditor);

}  // namespace spulora
