// The film commands of the "~Bearbeiten" and "~Ausgabe" menus: the main window hands each to
// the document (document/film_commands.cpp) and handles what follows a change.

#include "app/main_window.hpp"
#include "dialogs/information_dialog.hpp"
#include "resources/ids.hpp"

namespace spulora {

void MainWindow::runFilmCommand(int id) {
    switch (id) {
        case ids::kCmdEnterFilm:
            runFilmChange([this] { return document_.enterFilm(defaultsLists_, this); });
            break;
        case ids::kCmdEditFilm:
            runFilmChange([this] { return document_.editFilms(defaultsLists_, this); });
            break;
        case ids::kCmdDeleteFilm:
            runFilmChange([this] { return document_.deleteFilms(this); });
            break;
        case ids::kCmdPasteFilm:
            runFilmChange([this] { return document_.pasteFilms(defaultsLists_, this); });
            break;
        case ids::kCmdCopyFilm:
            document_.copyFilms(this);
            break;
        case ids::kCmdInformation:
            showInformation(document_, this);
            break;
        case ids::kCmdShowFilm:
            document_.showFilms(this);
            break;
        case ids::kCmdPrintFilm:
            document_.printFilms(printSettings_, this);
            break;
        default:
            break;
    }
}

}  // namespace spulora
