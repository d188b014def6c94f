/*
 * Shows the number of films, the total and average running time and the number of cassettes, all
 * computed by the collection, in a dialog filled before it runs.
 */
#include "dialogs/information_dialog.hpp"

#include <string>

#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

void showInformation(const FilmCollection& films, window::Window* owner) {
    window::Dialog dialog(resources::dialogTemplate(ids::kInformationDialog), owner);
    dialog.setText(ids::kInfoFilmCount, std::to_string(films.count()));
    // Converted to 32 bits unsigned, so the total never appears with a minus sign.
    dialog.setText(ids::kInfoTotalTime,
                   std::to_string(static_cast<std::uint32_t>(films.totalRunningTime())));
    dialog.setText(ids::kInfoAverageTime, std::to_string(films.averageRunningTime()));
    dialog.setText(ids::kInfoCassetteCount, std::to_string(films.cassetteCount()));
    dialog.run();
}

}  // namespace spulora
