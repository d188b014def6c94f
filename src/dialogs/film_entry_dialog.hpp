#pragma once

#include "db/film_record.hpp"
#include "dialogs/defaults_list.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

// The film entry form "Filmdaten Eingabe" over a film it edits in place. "~Ok" checks the
// input (missing title first, then the numbers), stores the fields and ends with 200; every
// other ending gives 203 and stores no field. The editors of the cast, the crew and the plain
// lists and a double click on a line of those lists change the film at once, whatever the
// ending: callers pass a copy (editFilmDialog does).
class FilmEntryDialog : public window::Dialog {
public:
    FilmEntryDialog(FilmRecord& film, const DefaultsLists& suggestions, window::Window* owner,
                    int templateId = ids::kFilmEntryDialog);

protected:
    void onInit() override;
    void onCommand(int id) override;
    void onDoubleClick(int controlId) override;

    FilmRecord& film() { return film_; }
    const DefaultsLists& suggestions() const { return suggestions_; }

    // The buttons "~Kategorien", "~Dateien", "~Bilder" (their list editors), and a double
    // click on a line of those lists (its entry dialog): the film changes at once and the
    // list is refilled. False, doing nothing, for any other control.
    bool editPlainList(int buttonId);
    bool editPlainListLine(int controlId);

private:
    // Shows the message for the first fault found; true when there is none.
    bool inputAcceptable();

    FilmRecord& film_;
    const DefaultsLists& suggestions_;
};

// Edits a working copy of a film in the entry form. On "~Ok" the working film receives the
// edited film and the result is true; otherwise the working film is cleared and the result is
// false (callers pass a copy and discard it then).
bool editFilmDialog(FilmRecord& working, const DefaultsLists& suggestions, window::Window* owner);

}  // namespace spulora
