#pragma once

#include <string>
#include <vector>

#include "document/film_document.hpp"
#include "exchange/film_import.hpp"
#include "window/window.hpp"

namespace spulora {

// "~Importieren...": the file (dialog 65021 on "*.csv"), read and checked (dialog 2405 says
// why a file cannot be imported), the preview 2402 with character set, separator and the
// field of each column, then the films added to the document as one step that undo takes
// back whole, and the report 2403. Reading and converting a long file shows the progress dialog (1011);
// cancelling there, or in the preview, adds nothing. When the films would make the
// collection hold more than 65,535, nothing is added and dialog 2405 says so. True when
// films were added.
bool importFilms(FilmDocument& document, window::Window* owner);

// Dialog 2402 on a file whose rows are read: true when the user chose "~Importieren". The
// file's character set, separator and column fields are what the user chose.
bool runImportPreview(CsvImportFile& file, const std::string& displayName, window::Window* owner);

// Dialog 2403: what an import added and every row it changed or skipped.
void showImportReport(const ImportResult& result, std::size_t added,
                      const std::vector<std::string>& leftOut, const std::string& displayName,
                      window::Window* owner);

}  // namespace spulora
