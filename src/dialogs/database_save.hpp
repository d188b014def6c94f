#pragma once

#include <optional>
#include <string>

#include "db/film_collection.hpp"
#include "window/window.hpp"

// Saving films as a database file, shared by the file commands and the search result.
namespace spulora {

// The save-as dialog for a database file ("Datei speichern unter", "*.VDB"): the chosen
// native file name, nothing when cancelled.
std::optional<std::string> askSaveFileName(window::Window* owner);

// Writes the films to the file, first copying an existing file to its backup name when
// `backup` is set. When writing fails, dialog 53 says so, the previous file is untouched and
// the result is false.
bool saveFilmsAs(const FilmCollection& films, const std::string& fileName, bool backup,
                 window::Window* owner);

}  // namespace spulora
