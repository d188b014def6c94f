/*
 * Fills the four number fields of the information dialog from a finished summary and shows it
 * until the user dismisses it.
 */
#include "app/information_dialog.hpp"

#include <string>

#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

void showInformation(const CollectionSummary& summary, window::Window* owner) {
    window::Dialog dialog(resources::dialogTemplate(ids::kInformationDialog), owner);
    dialog.setText(ids::kInfoFilmCount, std::to_string(summary.filmCount()));
    // The cast prints the total as an unsigned 32-bit number, so it cannot appear with a minus
    // sign.
    dialog.setText(ids::kInfoTotalTime,
                   std::to_string(static_cast<std::uint32_t>(summary.totalRunningTime())));
    dialog.setText(ids::kInfoAverageTime, std::to_string(summary.averageRunningTime()));
    dialog.setText(ids::kInfoCassetteCount, std::to_string(summary.cassetteCount()));
    dialog.run();
}

}  // namespace spulora
