#pragma once

#include <optional>
#include <string>

#include "db/film_collection.hpp"
#include "db/safe_file.hpp"
#include "window/window.hpp"

// Saving films as a database file, shared by the file commands and the search result.
namespace spulora {

// The save-as dialog for a database file ("Datei speichern unter", "*.VDB"): the chosen
// native file name, nothing when cancelled.
std::optional<std::string> askSaveFileName(window::Window* owner);

// The save-as dialog for a search result. A name that leads to the open collection's file
// (`openFileName`; by another path or a link too) is refused with dialog 2102, and a name of
// another existing file is taken only after "~Ja" in dialog 2103; either way the file dialog
// opens again in the same folder. Nothing when cancelled.
std::optional<std::string> askResultFileName(const std::string& openFileName,
                                             window::Window* owner);

// Writes the films to the file, first copying an existing file to its backup name when
// `backup` is set. When writing fails, dialog 53 says so, the previous file is untouched and
// the result is false. `written`, when given, receives the state of the file written.
bool saveFilmsAs(const FilmCollection& films, const std::string& fileName, bool backup,
                 window::Window* owner, FileStamp* written = nullptr);

}  // namespace spulora
