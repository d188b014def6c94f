// The commands of the "Ass~istenten" menu. The numbering, actor and crew assistants change
// many films at once, so the undo and redo records of earlier commands no longer fit and both
// histories are emptied; "Platz ~finden" enters one film with a record of its own.

#include "app/main_window.hpp"
#include "assist/assistants.hpp"
#include "assist/space_assistant.hpp"
#include "resources/ids.hpp"

namespace spulora {

void MainWindow::runAssistant(int id) {
    runFilmChange([this, id] {
        bool changed = false;
        if (id == ids::kCmdNumbering) {
            changed = runNumberingAssistant(document_, this);
        } else if (id == ids::kCmdActorAssistant) {
            changed = runActorAssistant(document_, document_.printer(), printSettings_, this);
        } else {
            changed = runCrewAssistant(document_, document_.printer(), printSettings_, this);
        }
        if (changed) document_.clearHistory();
        return changed;
    });
}

void MainWindow::findSpace() {
    runFilmChange(
        [this] { return runSpaceAssistant(document_, defaultsLists_, tapeLength_, this); });
}

}  // namespace spulora
