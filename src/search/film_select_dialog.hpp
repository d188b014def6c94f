#pragma once

#include <vector>

#include "db/film_record.hpp"
#include "search/film_selection.hpp"
#include "search/film_sort.hpp"
#include "window/dialog.hpp"

namespace spulora {

// The common base of the film list dialogs (templates 402 to 407 and 33): list 100 shows the
// titles of the selection in its order, a film without title as an empty line.
//
// Buttons with the system-command style dispatch: 202, 205, 204, 214, 210, 218 call
// actOnSelected, 217 "~Alle" actOnAll, 224 "~Sortieren" chooseSort; any other system command
// ends the dialog with 201. Plain buttons ("~Ende", "~Zurück") end it with their id. A double
// click calls actOnSelected, except in 405 and 407 (several films at once).
//
// The dialog holds references into the films' owner; members that change films keep the
// selection consistent through removeEntry and replaceEntry.
class FilmSelectDialog : public window::Dialog {
public:
    FilmSelectDialog(FilmSelection films, int templateId, window::Window* owner = nullptr);

    const FilmSelection& films() const { return films_; }
    // Set when the dialog changed the collection or the clipboard.
    bool changed() const { return changed_; }
    SortKey sortKey1() const { return sortKey1_; }
    SortKey sortKey2() const { return sortKey2_; }

protected:
    // Base: shows the selected film in the film display dialog; nothing without a selection.
    virtual void actOnSelected();
    // Base: nothing.
    virtual void actOnAll() {}
    // The sort dialog with the current keys; on "~Ok" stores them and calls resort.
    virtual void chooseSort();
    // Sorts by the current keys and refills the list; the selected films stay selected.
    virtual void resort();

    void onInit() override;
    void onSysCommand(int id) override;
    void onDoubleClick(int controlId) override;

    FilmSelection& selection() { return films_; }
    void setChanged() { changed_ = true; }

    // The first selected entry's index (-1 for none) and film (nullptr for none).
    int selectedIndex();
    FilmRecord* selectedFilm();
    // Every selected film, in list order.
    std::vector<FilmRecord*> selectedFilms();

    // Removes entry `index` from selection and list, then selects the entry that follows
    // (now at the same index), if there is one. An index that is no entry (-1) does nothing,
    // as in replaceEntry.
    void removeEntry(int index);
    // Puts `film` in place of entry `index` (list line included); the selection is kept.
    void replaceEntry(int index, FilmRecord& film);
    // Empties list 100 and fills it from the selection.
    void fillList();

private:
    bool isEntry(int index) const;

    FilmSelection films_;
    bool changed_ = false;
    SortKey sortKey1_ = SortKey::byTitle;
    SortKey sortKey2_ = SortKey::byTitle;
};

}  // namespace spulora
