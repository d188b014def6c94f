#pragma once

#include <string>

#include "db/film_collection.hpp"
#include "dialogs/defaults_list.hpp"
#include "search/search_criteria.hpp"
#include "window/window.hpp"

namespace spulora {

// "~Suchen": the criteria form (23), the search over the films, then either message 30
// ("~Zurück" to the form) or the result dialog 33, until the user ends. The criteria are
// kept through every round, so "~Zurück" shows them again; empty criteria end the command
// without a message. The films are not changed. A result is never saved over the file of the
// open collection, `openFileName` (empty: none).
void runSearchCommand(const FilmCollection& films, bool backupMode,
                      const DefaultsLists& suggestions, window::Window* owner,
                      const std::string& openFileName = {});

// Dialog 33 "Suchergebnis" over the films of a search result, in title order: "~Anzeigen"
// (and a double click) shows the selected film, "~Info" the summary of the result, "~Details"
// the criteria with their hits, "~Sortieren" sorts the list, "S~peichern" saves the result as
// a database file (after a backup copy when backupMode is set; dialog 53 when that fails;
// never over the open collection's file `openFileName`, askResultFileName), staying open.
// "~Zurück" is offered when canGoBack is set. Returns the id that closed it: 212 for
// "~Zurück", else 201.
int showSearchResult(FilmCollection& result, const SearchCriteria& criteria, bool backupMode,
                     bool canGoBack, window::Window* owner, const std::string& openFileName = {});

}  // namespace spulora
