#pragma once

#include "dialogs/defaults_list.hpp"
#include "document/film_document.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// "Platz ~finden", dialog 1510: which cassette still has room for a new recording?
//
// The user types the recording's running time (1 to 1000 minutes, as the film entry form
// takes it) and chooses sp or lp; the list follows at once with every cassette on which the
// recording fits (tapes of tapeLength minutes at SP), the best fit first (least tape left
// over), each with its free minutes and what would be left; its last line is a new cassette
// (the number after the highest) when the recording fits on an empty tape. "~Film eingeben"
// or a double click opens the film entry form through the document's enter command (undo,
// title and position checks included) with the cassette, its next free position, the
// running time and the mode filled in; once a film is entered the assistant ends.
// True when a film was entered.
bool runSpaceAssistant(FilmDocument& document, const DefaultsLists& defaults, int tapeLength,
                       window::Window* owner);

}  // namespace spulora
