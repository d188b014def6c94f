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
// The film's number, text or list that a field of that kind stands for (the running number
// is no part of a film).
std::int16_t FilmRecord::*numberMemberOf(ExchangeField field);
TextField textFieldOf(ExchangeField field);
ListField listFieldOf(ExchangeField field);

// The cell text of a field of a film, code page 850. Numbers in decimal, 0 as the empty
// cell; lists one entry per line ("\n" between entries), actors and crew in their clipboard
// line forms. A list of one entry holding "; " ends with a line break, since a cell without
// one is split at "; ". rowNumber is the running number.
std::string exchangeCell(const FilmRecord& film, ExchangeField field, std::size_t rowNumber);
// The same, as a view: of the film's text for a text field, else of `scratch`, which it
// fills. Valid until the film or scratch changes.
std::string_view exchangeCellView(const FilmRecord& film, ExchangeField field,
                                  std::size_t rowNumber, std::string& scratch);
// The same, appended to out.
void appendExchangeCell(std::string& out, const FilmRecord& film, ExchangeField field,
                        std::size_t rowNumber);

// An actor and a crew member in their clipboard line forms, appended: as formatActorLine and
// formatCrewLine, but an actor without name, role and lead mark is "()" and a crew member
// without profession whose name holds ":" (or is empty) is ": name" (":"), so that each line
// reads back as that entry, where the empty line would be skipped.
void appendActorLine(std::string& out, const ActorEntry& actor);
void appendCrewLine(std::string& out, const CrewEntry& member);

// Calls part(view) for each part of a list cell: the cell split at its line breaks (CR LF, CR
// or LF), or, in a cell without a line break, at "; ". The parts are views into the cell, not
// trimmed, empty ones included: the reader of the cell leaves out what is empty.
template <class Part>
void forEachListPart(std::string_view cell, Part part) {
    auto lineEnd = [&](std::size_t from) {
        for (std::size_t i = from; i < cell.size(); ++i)
            if (cell[i] == '\r' || cell[i] == '\n') return i;
        return std::string_view::npos;
    };
    bool lines = lineEnd(0) != std::string_view::npos;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = lines ? lineEnd(start) : cell.find("; ", start);
        part(cell.substr(start, at - start));
        if (at == std::string_view::npos) return;
        start = at + (lines ? 1 : 2);
        if (lines && cell[at] == '\r' && start < cell.size() && cell[start] == '\n') ++start;
    }
}

}  // namespace spulora
