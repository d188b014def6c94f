#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/film_record.hpp"
#include "dialogs/defaults_list.hpp"
#include "window/dialog.hpp"

// The film form: the controls of one film shared by the entry form (14), the display form
// (13) and the criteria forms built on the entry form. Controls by the ids kFilm... of
// resources/ids.hpp.
namespace spulora {

// Text limits of the entry form.
inline constexpr int kFilmNumberLimit = 4;
inline constexpr int kFilmTitleLimit = 50;
inline constexpr int kFilmTextLimit = 40;

// Sets the text limits of the text fields, offers the suggestions in the lists of sound type,
// picture format and country (in their order) and "sp", "lp" in the recording mode list, then
// fills the controls from the film (fillFilmControls). A text of the film or a suggestion
// longer than its field's limit (read from a file) widens that limit, so it is shown whole
// and kept unchanged.
void setUpFilmControls(window::Dialog& dialog, const FilmRecord& film,
                       const DefaultsLists& suggestions);

// Writes the film into the controls: numbers in decimal, or nothing for 0; texts as stored,
// absent as empty; the actor and crew lists in list order.
void fillFilmControls(window::Dialog& dialog, const FilmRecord& film);

// The film's actor or crew lines as list boxes show them, in list order.
std::vector<std::string> actorLines(const FilmRecord& film);
std::vector<std::string> crewLines(const FilmRecord& film);

// Empties a list box and fills it with the film's actor or crew lines, in list order; line i
// shows entry i.
void fillActorList(window::Dialog& dialog, int listId, const FilmRecord& film);
void fillCrewList(window::Dialog& dialog, int listId, const FilmRecord& film);

// Stores title, producer, director, sound type, picture format, country and recording mode,
// each trimmed; an empty result makes the text absent.
void readFilmTextFields(const window::Dialog& dialog, FilmRecord& film);
// Stores the four numbers, each trimmed and read as a decimal number; empty stores 0.
void readFilmNumberFields(const window::Dialog& dialog, FilmRecord& film);

// Whether every text field holds a text that the film can store and give back unchanged
// (db/stored_text.hpp); at the first that does not, the message names the character and the
// field, the focus goes there and the result is false.
bool filmTextFieldsAcceptable(window::Dialog& dialog);

// Whether the four number fields hold acceptable numbers: decimal digits (after trimming;
// empty is 0), not negative, cassette number at most 32767, position at most 100, year at most
// 3000, running time at most 1000.
bool filmNumberFieldsValid(const window::Dialog& dialog);

// Sets the text limit of an entry field or combo box to `limit`, or to the length of `text`
// when that is longer, so that showing the text does not cut it.
void setTextLimitFitting(window::Dialog& dialog, int id, int limit, std::string_view text);

}  // namespace spulora
