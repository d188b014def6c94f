/*
 * Shows a film selection as a list of titles and routes buttons and double clicks to virtual
 * actions that derived dialogs can replace. Entry i of films_ and line i of the list stand for the
 * same film; the lookups of selected films depend on this, so each change to films_ must reach the
 * list too, through fillList, removeEntry or replaceEntry.
 */
#include "search/film_select_dialog.hpp"

#include <unordered_set>
#include <utility>

#include "dialogs/film_display_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/sort_dialog.hpp"

namespace spulora {

FilmSelectDialog::FilmSelectDialog(FilmSelection films, int templateId, window::Window* owner)
    : Dialog(resources::dialogTemplate(templateId), owner), films_(std::move(films)) {}

void FilmSelectDialog::onInit() {
    fillList();
    // The search result and the film list start with their first line selected, so that
    // Enter shows it and Down moves to the second line. Lists of chosen films to act on
    // start with none.
    const bool listsAll = id() == ids::kSearchResultDialog || id() == ids::kFilmListDialog;
    if (listsAll && !films_.empty()) list(ids::kFilmList).select(0);
}

void FilmSelectDialog::onSysCommand(int id) {
    switch (id) {
        case ids::kShowButton:
        case ids::kEditButton:
        case ids::kDeleteButton:
        case ids::kCopyButton:
        case ids::kPasteButton:
        case ids::kPrintButton:
            actOnSelected();
            break;
        case ids::kAll:
            actOnAll();
            break;
        case ids::kSort:
            chooseSort();
            break;
        default:
            dismiss(ids::kEnd);
            break;
    }
}

// The two dialogs left out here act on several films at once, so a double click on one line must
// not start the action.
void FilmSelectDialog::onDoubleClick(int) {
    if (id() == ids::kCopyFilmsDialog || id() == ids::kPrintFilmsDialog) return;
    actOnSelected();
}

void FilmSelectDialog::actOnSelected() {
    if (const FilmRecord* film = selectedFilm()) showFilmDialog(*film, this);
}

void FilmSelectDialog::chooseSort() {
    // An unconfirmed sort dialog leaves both the order and the list as they are.
    if (runSortDialog(sortKey1_, sortKey2_, this)) resort();
}

void FilmSelectDialog::resort() {
    std::unordered_set<const FilmRecord*> wasSelected;
    for (FilmRecord* film : selectedFilms()) wasSelected.insert(film);
    sortFilms(films_, sortKey1_, sortKey2_);
    fillList();
    auto lines = list(ids::kFilmList);
    for (std::size_t i = 0; i < films_.size(); ++i)
        if (wasSelected.contains(films_[i])) lines.select(static_cast<int>(i));
}

int FilmSelectDialog::selectedIndex() {
    return list(ids::kFilmList).selected();
}

FilmRecord* FilmSelectDialog::selectedFilm() {
    int index = selectedIndex();
    return index < 0 ? nullptr : films_[static_cast<std::size_t>(index)];
}

std::vector<FilmRecord*> FilmSelectDialog::selectedFilms() {
    std::vector<FilmRecord*> out;
    for (int index : list(ids::kFilmList).selectedIndices())
        out.push_back(films_[static_cast<std::size_t>(index)]);
    return out;
}

void FilmSelectDialog::removeEntry(int index) {
    if (!isEntry(index)) return;
    films_.erase(films_.begin() + index);
    auto lines = list(ids::kFilmList);
    lines.remove(index);
    // Removing index 1 of three entries selects the former third, now at 1; removing index 2
    // leaves a count of 2, so no line is selected here.
    if (index < lines.count()) lines.select(index);
}

void FilmSelectDialog::replaceEntry(int index, FilmRecord& film) {
    if (!isEntry(index)) return;
    films_[static_cast<std::size_t>(index)] = &film;
    // Rewriting just this line, instead of refilling the list, leaves the other lines untouched.
    list(ids::kFilmList).setItemText(index, film.title());
}

bool FilmSelectDialog::isEntry(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < films_.size();
}

void FilmSelectDialog::fillList() {
    std::vector<std::string_view> titles;
    titles.reserve(films_.size());
    for (const FilmRecord* film : films_) titles.push_back(film->title());
    list(ids::kFilmList).setItems(titles);
}

}  // namespace spulora
