#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/film_collection.hpp"
#include "db/film_record.hpp"
#include "exchange/exchange_fields.hpp"

// Films written for other programs: CSV for spreadsheets, HTML for a browser.
namespace spulora {

enum class ExportFormat : std::uint8_t { csv, html };

// Films to export, in their order, with the columns to write.
struct ExportSource {
    std::vector<const FilmRecord*> films;
    std::vector<ExchangeField> columns;
};

// Every film of the collection, in its order, with all sixteen fields.
ExportSource collectionExport(const FilmCollection& films);

// The films as CSV, one row per film after a row of column names: UTF-8 with a byte order
// mark (so that spreadsheets know the character set), comma separated, CR LF after every
// row, a cell in quotes (a quote inside doubled) when it holds a comma, a quote, a line break
// or blanks at either end. List entries in one cell are separated by LF.
std::string filmsCsv(std::span<const FilmRecord* const> films,
                     std::span<const ExchangeField> columns);

// The films as one self-contained HTML page in UTF-8: the title (code page 850) as heading,
// a table of the columns that sorts by a column when its heading is clicked (a small script
// in the page, nothing loaded from elsewhere), every text escaped, list entries on lines of
// their own; it prints with the column headings on every page.
std::string filmsHtml(std::span<const FilmRecord* const> films,
                      std::span<const ExchangeField> columns, std::string_view title);

std::string exportBytes(ExportFormat format, std::span<const FilmRecord* const> films,
                        std::span<const ExchangeField> columns, std::string_view title);

// The name of a collection in a page title: its file's name without the extension, in code
// page 850; "unbenannt" without a file.
std::string collectionTitle(const std::string& nativeFileName);

// The file name extension of a format, with its dot.
std::string_view exportExtension(ExportFormat format);

// Writes the bytes through a temporary file that replaces the file only once it is
// complete: false, with an existing file untouched, when anything fails.
bool writeExportFile(const std::string& fileName, std::string_view bytes);

}  // namespace spulora
