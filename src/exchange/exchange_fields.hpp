#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/film_record.hpp"

// The fields of a film as columns of an exchange file (CSV, HTML): their names, the text of
// a cell, and the cell forms of the lists.
namespace spulora {

enum class ExchangeField : std::uint8_t {
    CassetteNumber,
    Position,
    Title,
    Producer,
    Director,
    Actors,
    Crew,
    SoundType,
    PictureFormat,
    RecordingMode,
    Country,
    Year,
    RunningTime,
    Categories,
    Files,
    Pictures,
    RunningNumber,  // a table's row number: written, never read into a film
};

// The sixteen fields of a film, in the order of an export of whole films.
std::span<const ExchangeField> filmFields();

// The column name an export writes, code page 850 ("Kassettennummer", "Titel", ...).
std::string_view exchangeFieldName(ExchangeField field);
// The field a column name stands for: the names an export writes and the usual German and
// English names of spreadsheets and other collection programs ("Title", "Darsteller",
// "Running Time"), in any case, blanks and punctuation ignored. Code page 850.
std::optional<ExchangeField> fieldOfColumnName(std::string_view name);

enum class CellKind : std::uint8_t { number, text, list, actors, crew };
CellKind cellKind(ExchangeField field);

// The cell text of a field of a film, code page 850. Numbers in decimal, 0 as the empty
// cell; lists one entry per line ("\n" between entries), actors and crew in their clipboard
// line forms. A list of one entry holding "; " ends with a line break, since a cell without
// one is split at "; ". rowNumber is the running number.
std::string exchangeCell(const FilmRecord& film, ExchangeField field, std::size_t rowNumber);
// The same, appended to out.
void appendExchangeCell(std::string& out, const FilmRecord& film, ExchangeField field,
                        std::size_t rowNumber);

// The parts of a list cell: split at its line breaks (CR LF, CR or LF), or, in a cell without
// a line break, at "; ". Views into the cell, not trimmed, empty parts included: the reader
// of the cell leaves out what is empty.
std::vector<std::string_view> splitListCell(std::string_view cell);

}  // namespace spulora
