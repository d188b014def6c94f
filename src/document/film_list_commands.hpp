#pragma once

#include "document/film_document.hpp"
#include "print/print_settings.hpp"

namespace spulora::window {
class Window;
}

// The two overviews of the whole collection, on screen and on paper. None of them changes
// the films or their order.
namespace spulora {

// "~Filmliste": dialog 5 on every film in title order; "~Anzeigen" and a double click show
// the selected film. Nothing happens for an empty collection.
void showFilmList(FilmDocument& document, window::Window* owner);

// "B~elegung": dialog 5 titled "Belegungsliste" on every film in cassette and position order;
// each numbered cassette starts with a line of its used and free minutes on tapes of
// tapeLength minutes at SP.
void showOccupancyList(FilmDocument& document, int tapeLength, window::Window* owner);

// "~Drucken": dialog 19 chooses the short list, the long list or the occupancy list and
// prints it on the document's printer, with the progress dialog; dialog 55 when the printer
// fails. "~Vorschau" there shows the chosen list as it will print. A printer chosen in the
// dialog stays the document's printer, also after "~Abbruch". tapeLength is that of the
// occupancy list's figures.
void printLists(FilmDocument& document, const PrintSettings& settings, int tapeLength,
                window::Window* owner);

}  // namespace spulora
