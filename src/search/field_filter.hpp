#pragma once

#include <string_view>

#include "db/film_collection.hpp"
#include "search/film_selection.hpp"

namespace spulora {

// Appends to result, in collection order, every film whose value in the field named by
// keyword matches pattern. Keywords (compared after toUpperGerman): CASSETTENNUMMER,
// REIHENFOLGE, FILMTITEL, PRODUZENT, REGIE, SCHAUSPIELER, MITARBEITER, TONART, BILDFORMAT,
// SPLP, LAND, JAHR, LAUFZEIT, KATEGORIE, and ALLE for every film; any other keyword selects
// nothing.
//
// Texts: pattern is a substring of the field, exact bytes with matchCase, otherwise both
// sides upper-cased with toUpperGerman. Actors, crew and categories: any name (category)
// matches. Numbers: the
// number criterion syntax, where an invalid pattern matches nothing. An empty pattern
// matches nothing (except with ALLE).
void selectFilms(FilmCollection& films, FilmSelection& result, bool matchCase,
                 std::string_view pattern, std::string_view keyword);

// Whether keyword names a number field (its pattern is a number criterion).
bool isNumberKeyword(std::string_view keyword);

}  // namespace spulora
