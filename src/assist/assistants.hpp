#pragma once

#include "db/film_collection.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"
#include "window/window.hpp"

// The three assistants of the "Ass~istenten" menu. Each returns true when it changed films;
// the caller then empties the undo and redo histories, which no longer fit the films.
namespace spulora {

// Dialog 18: renumbers, inserts or deletes a cassette number across the whole collection.
bool runNumberingAssistant(FilmCollection& films, window::Window* owner);

// Dialog 16, then the actor notebook: browse, show, copy, print and rename actor names.
bool runActorAssistant(FilmCollection& films, PrinterDevice& printer,
                       const PrintSettings& printSettings, window::Window* owner);

// Dialog 20, then the profession list or the crew-name notebook.
bool runCrewAssistant(FilmCollection& films, PrinterDevice& printer,
                      const PrintSettings& printSettings, window::Window* owner);

}  // namespace spulora
