#pragma once

#include <string>

#include "db/film_collection.hpp"
#include "dialogs/defaults_list.hpp"
#include "search/query_definition.hpp"
#include "search/search_command.hpp"
#include "window/window.hpp"

// The stored queries: four slots, each empty or holding a query that is never empty.
namespace spulora {

enum class QuerySlotPurpose { create, edit, remove };

// Dialog 39 "Auswahl der Abfrage" titled for the purpose: for a new query the used slots are
// disabled and the first empty one is checked, otherwise the empty slots are disabled and the
// first used one is checked. The chosen slot 1 to 4; 0 when cancelled or none was checked.
int chooseQuerySlot(const QuerySlots& slots, QuerySlotPurpose purpose, window::Window* owner);

// The criteria form 40 "Abfrage Eingabe" on a copy of the query's criteria. On "~OK" the query
// receives them (its name stays) and the result is true; otherwise the result is false and
// the caller discards the query.
bool editQuery(QueryDefinition& query, const DefaultsLists& suggestions, window::Window* owner);

// "~Neu", "~Bearbeiten", "~Löschen": choose a slot, then fill it with a new query, replace
// its query with an edited copy, or empty it. A cancelled or emptied edit changes nothing.
void newQuery(QuerySlots& slots, const DefaultsLists& suggestions, window::Window* owner);
void changeQuery(QuerySlots& slots, const DefaultsLists& suggestions, window::Window* owner);
void deleteQuery(QuerySlots& slots, window::Window* owner);

// "Abfrage n": searches the films with a copy of the query and shows the result dialog
// without "~Zurück", or message 43 when nothing matched. The result is never saved over the
// open collection's file `openFileName`.
void runQuery(const FilmCollection& films, bool backupMode, const QueryDefinition& query,
              window::Window* owner, const std::string& openFileName = {},
              const ResultExport& exportResult = {});

}  // namespace spulora
