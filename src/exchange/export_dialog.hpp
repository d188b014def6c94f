#pragma once

#include <optional>
#include <string>

#include "exchange/film_export.hpp"
#include "search/film_selection.hpp"
#include "window/window.hpp"

namespace spulora {

class TableWindow;

// The rows of a table window as it shows them: its filters, its order, its columns.
ExportSource tableExport(TableWindow& table);
// Films of a list (a search result), in the list's order, with all sixteen fields.
ExportSource listExport(const FilmSelection& films);

// What the export dialog offers.
struct ExportChoices {
    std::string title;  // the page title of an HTML export: the collection's name, cp850
    std::optional<ExportSource> collection;
    std::optional<ExportSource> table;
    std::string tableTitle;  // cp850
    std::optional<ExportSource> searchResult;
};

// Dialog 2401 "Filme exportieren": the format and the films (those offered; the table when
// there is one, else the first offered), then the file (dialog 65022, the format's
// extension added to a name without one), written at once through a temporary file. A
// failure is reported with dialog 2405. True when a file was written.
bool runExportDialog(const ExportChoices& choices, window::Window* owner);

}  // namespace spulora
