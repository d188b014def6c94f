/*
 * Repeats the field and criterion dialog until the filter finds at least one film or the user
 * gives up, so an empty optional means cancelled or ended.
 */
#include "search/film_preselection.hpp"

#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"
#include "search/field_filter.hpp"
#include "search/selection_dialog.hpp"

namespace spulora {

std::optional<FilmSelection> runPreselection(FilmCollection& films, std::string_view title,
                                             window::Window* owner) {
    SelectionRequest request{"Filmtitel", "", false};
    for (;;) {
        auto entered = runSelectionDialog(title, request, owner);
        if (!entered) return std::nullopt;
        // Kept outside the loop body's scope so that the next round opens with these entries.
        request = *entered;
        FilmSelection selection;
        selectFilms(films, selection, request.matchCase, request.criterion, request.fieldName);
        if (!selection.empty()) return selection;
        if (MessageDialog(ids::kFilmNotFoundDialog, owner).run() != ids::kBack) {
            return std::nullopt;
        }
    }
}

}  // namespace spulora
