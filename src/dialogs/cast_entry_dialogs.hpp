#pragma once

#include "db/film_record.hpp"
#include "resources/ids.hpp"
#include "window/window.hpp"

// The small entry dialogs for one actor ("Schauspieler Eingabe") and one crew member
// ("Mitarbeiter Eingabe"). Each shows the film's current lines for orientation. The search
// criteria use them under their own templates (27 and 26: a name only, for actors the
// lead-only flag), with the criteria as the film.
namespace spulora {

struct ActorValues {
    String255 name;
    String255 role;
    bool isLead = false;
};

struct CrewValues {
    String255 profession;
    String255 name;
};

// Shows the values; on "~Ok" they receive the trimmed entries (and the check box) and the
// result is 200. Otherwise the values stay as they were and the result is 203.
int actorEntryDialog(ActorValues& values, const FilmRecord& film, window::Window* owner,
                     int templateId = ids::kActorEntryDialog);
int crewEntryDialog(CrewValues& values, const FilmRecord& film, window::Window* owner,
                    int templateId = ids::kCrewEntryDialog);

// Edits the film's actor number `index` (a line of a list filled with fillActorList) in the
// entry dialog. On "~Ok" the entry is replaced by the edited one, or removed when the name was
// cleared, and the result is true. Nothing happens for -1 (no line selected) or an entry
// without name. The crew form works the same way.
bool editActor(FilmRecord& film, int index, window::Window* owner,
               int templateId = ids::kActorEntryDialog);
bool editCrewMember(FilmRecord& film, int index, window::Window* owner,
                    int templateId = ids::kCrewEntryDialog);

}  // namespace spulora
