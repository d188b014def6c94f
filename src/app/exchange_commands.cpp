// "~Importieren..." and "E~xportieren..." of the "~Datei" menu; the dialogs live in exchange/.

#include "app/main_window.hpp"
#include "exchange/export_dialog.hpp"
#include "exchange/film_export.hpp"
#include "exchange/import_dialogs.hpp"
#include "table/table_window.hpp"

namespace spulora {

void MainWindow::importFilms() {
    // The qualifier is needed: a plain importFilms would find this member function, which takes no
    // arguments.
    runFilmChange([this] { return spulora::importFilms(document_, this); });
}

void MainWindow::exportFilms() {
    ExportChoices choices;
    choices.title = collectionTitle(currentFileName_);
    choices.collection = collectionExport(document_);
    // The cast gives null when no window is active or the active one is no table; the table choice
    // then stays unset.
    if (auto* table = dynamic_cast<TableWindow*>(desktop().active())) {
        choices.table = tableExport(*table);
        choices.tableTitle = table->title();
    }
    runExportDialog(choices, this);
}

void MainWindow::exportSearchResult(const FilmSelection& films, window::Window* owner) {
    ExportChoices choices;
    choices.title = collectionTitle(currentFileName_);
    // The collection and table choices stay unset here, so the dialog receives the found films
    // alone.
    choices.searchResult = listExport(films);
    runExportDialog(choices, owner);
}

}  // namespace spulora
