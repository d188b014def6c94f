/*
 * Connects column names and field identifiers with the members of a film record, and writes a
 * film's fields as cell text. For reading headings, fieldOfColumnName folds a name and looks it up
 * among the aliases. For writing, appendExchangeCell asks cellKind how a field is stored and then
 * numberMemberOf, textFieldOf or listFieldOf where exactly. Those three answer something for any
 * field, even one of another kind, so the kind has to be settled before they are called.
 */
#include "exchange/exchange_fields.hpp"

#include <array>
#include <charconv>

#include "db/film_text_form.hpp"

namespace spulora {
namespace {

// RunningNumber is left out because its value comes from the row being written, not from the film.
// The size is fixed: with fewer than 16 entries listed, the rest would silently be
// value-initialized fields, so change the number along with the list.
constexpr std::array<ExchangeField, 16> kFilmFields = {
    ExchangeField::CassetteNumber, ExchangeField::Position,   ExchangeField::Title,
    ExchangeField::Producer,       ExchangeField::Director,   ExchangeField::Actors,
    ExchangeField::Crew,           ExchangeField::SoundType,  ExchangeField::PictureFormat,
    ExchangeField::RecordingMode,  ExchangeField::Country,    ExchangeField::Year,
    ExchangeField::RunningTime,    ExchangeField::Categories, ExchangeField::Files,
    ExchangeField::Pictures,
};

// Column names as a comparison sees them: letters and digits only, lower case (the German
// umlauts folded with them, as code page 850 bytes).
std::string folded(std::string_view name) {
    // Spaces and punctuation vanish, so "Laufzeit (min)" becomes "laufzeitmin" and "SP/LP" becomes
    // "splp", both of which are aliases.
    std::string out;
    for (char ch : name) {
        // Where char is signed, bytes from 0x80 up would be negative and the umlaut comparisons
        // below would never match.
        auto c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c == 0x8E) c = 0x84;  // Ä
        if (c == 0x99) c = 0x94;  // Ö
        if (c == 0x9A) c = 0x81;  // Ü
        // Every byte from 0x80 up is kept, letter or not. A name in UTF-8 therefore keeps both
        // bytes of an umlaut and misses the aliases spelled with one, so names have to arrive in
        // code page 850.
        bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80;
        if (letter) out.push_back(static_cast<char>(c));
    }
    return out;
}

// One accepted spelling of a column name. Only the name looked up is folded, not this one, so an
// entry written with capitals, spaces or punctuation could never match. Several entries may lead
// to the same field, but a name listed twice would always give the field of its first entry.
struct Alias {
    const char* name;  // folded, code page 850
    ExchangeField field;
};

// Folded names: "\x84" is ä, "\x94" ö, "\x81" ü.
constexpr Alias kAliases[] = {
    {"kassettennummer", ExchangeField::CassetteNumber},
    {"kassettennr", ExchangeField::CassetteNumber},
    {"kassette", ExchangeField::CassetteNumber},
    {"kassetten", ExchangeField::CassetteNumber},
    {"cassette", ExchangeField::CassetteNumber},
    {"cassettenumber", ExchangeField::CassetteNumber},
    {"tape", ExchangeField::CassetteNumber},
    {"tapenumber", ExchangeField::CassetteNumber},
    {"tapeno", ExchangeField::CassetteNumber},
    {"reihenfolge", ExchangeField::Position},
    {"position", ExchangeField::Position},
    {"pos", ExchangeField::Position},
    {"titel", ExchangeField::Title},
    {"filmtitel", ExchangeField::Title},
    {"title", ExchangeField::Title},
    {"film", ExchangeField::Title},
    {"movie", ExchangeField::Title},
    {"produzent", ExchangeField::Producer},
    {"prod", ExchangeField::Producer},
    {"produktion", ExchangeField::Producer},
    {"producer", ExchangeField::Producer},
    {"regie", ExchangeField::Director},
    {"regisseur", ExchangeField::Director},
    {"director", ExchangeField::Director},
    {"directedby", ExchangeField::Director},
    {"schauspieler", ExchangeField::Actors},
    {"darsteller", ExchangeField::Actors},
    {"besetzung", ExchangeField::Actors},
    {"cast", ExchangeField::Actors},
    {"actors", ExchangeField::Actors},
    {"actor", ExchangeField::Actors},
    {"stars", ExchangeField::Actors},
    {"mitarbeiter", ExchangeField::Crew},
    {"stab", ExchangeField::Crew},
    {"crew", ExchangeField::Crew},
    {"tonart", ExchangeField::SoundType},
    {"ton", ExchangeField::SoundType},
    {"sound", ExchangeField::SoundType},
    {"audio", ExchangeField::SoundType},
    {"bildformat", ExchangeField::PictureFormat},
    {"format", ExchangeField::PictureFormat},
    {"pictureformat", ExchangeField::PictureFormat},
    {"aspectratio", ExchangeField::PictureFormat},
    {"splp", ExchangeField::RecordingMode},
    {"aufnahmemodus", ExchangeField::RecordingMode},
    {"recordingmode", ExchangeField::RecordingMode},
    {"land", ExchangeField::Country},
    {"l\x84nder", ExchangeField::Country},
    {"produktionsland", ExchangeField::Country},
    {"country", ExchangeField::Country},
    {"nationality", ExchangeField::Country},
    {"jahr", ExchangeField::Year},
    {"produktionsjahr", ExchangeField::Year},
    {"erscheinungsjahr", ExchangeField::Year},
    {"year", ExchangeField::Year},
    {"releaseyear", ExchangeField::Year},
    {"laufzeit", ExchangeField::RunningTime},
    {"dauer", ExchangeField::RunningTime},
    {"l\x84nge", ExchangeField::RunningTime},
    {"minuten", ExchangeField::RunningTime},
    {"laufzeitmin", ExchangeField::RunningTime},
    {"runningtime", ExchangeField::RunningTime},
    {"runtimemin", ExchangeField::RunningTime},
    {"runtime", ExchangeField::RunningTime},
    {"length", ExchangeField::RunningTime},
    {"duration", ExchangeField::RunningTime},
    {"kategorien", ExchangeField::Categories},
    {"kategorie", ExchangeField::Categories},
    {"genre", ExchangeField::Categories},
    {"genres", ExchangeField::Categories},
    {"category", ExchangeField::Categories},
    {"categories", ExchangeField::Categories},
    {"dateien", ExchangeField::Files},
    {"datei", ExchangeField::Files},
    {"files", ExchangeField::Files},
    {"file", ExchangeField::Files},
    {"bilder", ExchangeField::Pictures},
    {"bild", ExchangeField::Pictures},
    {"pictures", ExchangeField::Pictures},
    {"picture", ExchangeField::Pictures},
    {"images", ExchangeField::Pictures},
    {"cover", ExchangeField::Pictures},
};

}  // namespace

// Answers with a pointer to member, so that one piece of code can handle whichever number a field
// stands for. Ask only for number fields that a film holds: the default covers RunningTime but
// also catches RunningNumber, which has no member, and all fields of other kinds.
std::int16_t FilmRecord::*numberMemberOf(ExchangeField field) {
    switch (field) {
        case ExchangeField::CassetteNumber:
            return &FilmRecord::cassetteNumber;
        case ExchangeField::Position:
            return &FilmRecord::position;
        case ExchangeField::Year:
            return &FilmRecord::year;
        default:
            return &FilmRecord::runningTime;
    }
}

// Meant for fields that cellKind calls text. Country is reached through the default, so any other
// field gets Country too: Year, for instance, would yield the country text without any sign of the
// mistake.
TextField textFieldOf(ExchangeField field) {
    switch (field) {
        case ExchangeField::Title:
            return TextField::Title;
        case ExchangeField::Producer:
            return TextField::Producer;
        case ExchangeField::Director:
            return TextField::Director;
        case ExchangeField::SoundType:
            return TextField::SoundType;
        case ExchangeField::PictureFormat:
            return TextField::PictureFormat;
        case ExchangeField::RecordingMode:
            return TextField::RecordingMode;
        default:
            return TextField::Country;
    }
}

// Actors and crew are not among these lists, though their cells also hold several entries; passing
// one of them would give the pictures.
ListField listFieldOf(ExchangeField field) {
    switch (field) {
        case ExchangeField::Categories:
            return ListField::Categories;
        case ExchangeField::Files:
            return ListField::Files;
        default:
            return ListField::Pictures;
    }
}

namespace {

// The sink of the clipboard line forms: appends to a string.
struct Appender {
    // A reference to the caller's string, so a line lands directly behind what the string already
    // holds. The sink must not outlive that string.
    std::string& out;
    void put(std::string_view text) { out += text; }
};

}  // namespace

void appendActorLine(std::string& out, const ActorEntry& a) {
    Appender sink{out};
    putActorLine(sink, a, FilmTextForm::clipboard);
}

void appendCrewLine(std::string& out, const CrewEntry& c) {
    Appender sink{out};
    putCrewLine(sink, c, FilmTextForm::clipboard);
}

std::span<const ExchangeField> filmFields() {
    // The span refers to a constant array with static storage, so callers may keep it.
    return kFilmFields;
}

// The name of each field in kFilmFields folds to an alias of that same field, so a heading written
// with it is recognized by fieldOfColumnName. Keep this when changing a name: add its folded form
// to kAliases. "Laufende Nummer" has no alias and is not recognized as a column.
std::string_view exchangeFieldName(ExchangeField field) {
    switch (field) {
        case ExchangeField::CassetteNumber:
            return "Kassettennummer";
        case ExchangeField::Position:
            return "Reihenfolge";
        case ExchangeField::Title:
            return "Titel";
        case ExchangeField::Producer:
            return "Produzent";
        case ExchangeField::Director:
            return "Regie";
        case ExchangeField::Actors:
            return "Schauspieler";
        case ExchangeField::Crew:
            return "Mitarbeiter";
        case ExchangeField::SoundType:
            return "Tonart";
        case ExchangeField::PictureFormat:
            return "Bildformat";
        case ExchangeField::RecordingMode:
            return "SP/LP";
        case ExchangeField::Country:
            return "Land";
        case ExchangeField::Year:
            return "Jahr";
        case ExchangeField::RunningTime:
            return "Laufzeit";
        case ExchangeField::Categories:
            return "Kategorien";
        case ExchangeField::Files:
            return "Dateien";
        case ExchangeField::Pictures:
            return "Bilder";
        case ExchangeField::RunningNumber:
            return "Laufende Nummer";
    }
    // Reached only for a value outside the enumerators above. With no default in the switch,
    // compilers that check enum switches can report a field added without a name.
    return {};
}

std::optional<ExchangeField> fieldOfColumnName(std::string_view name) {
    std::string key = folded(name);
    // A name made only of punctuation or blanks, such as "---", folds to nothing and stands for no
    // field.
    if (key.empty()) return std::nullopt;
    // The whole folded name has to match, not a part of it: "Titel 2" becomes "titel2" and finds
    // nothing.
    for (const Alias& alias : kAliases)
        if (key == alias.name) return alias.field;
    return std::nullopt;
}

// Decides which accessor appendExchangeCell uses. A new field that is not listed here counts as
// text and would then be written as the country by textFieldOf, so extend both switches together.
CellKind cellKind(ExchangeField field) {
    switch (field) {
        case ExchangeField::CassetteNumber:
        case ExchangeField::Position:
        case ExchangeField::Year:
        case ExchangeField::RunningTime:
        case ExchangeField::RunningNumber:
            return CellKind::number;
        case ExchangeField::Actors:
            return CellKind::actors;
        case ExchangeField::Crew:
            return CellKind::crew;
        case ExchangeField::Categories:
        case ExchangeField::Files:
        case ExchangeField::Pictures:
            return CellKind::list;
        default:
            return CellKind::text;
    }
}

// Appends one cell and leaves earlier content of out alone, so a whole row can be built in one
// string. Numbers and texts return from their case; lists, actors and crew leave the switch for
// the check on single entries at the end. No quoting for a file format is done here.
void appendExchangeCell(std::string& out, const FilmRecord& film, ExchangeField field,
                        std::size_t rowNumber) {
    // This has to come before the switch: cellKind calls the running number a number as well, and
    // numberMemberOf would answer with the running time.
    if (field == ExchangeField::RunningNumber) {
        out += formatNumber(static_cast<long>(rowNumber));
        return;
    }
    // Marks where this cell begins, so that a "; " in cells already in out does not count in the
    // check at the end.
    const std::size_t start = out.size();
    // Needed after the switch: a single entry "A; B" is written as "A; B\n" to stay one entry,
    // while two entries already have a line break between them and get none at the end.
    std::size_t entries = 0;
    switch (cellKind(field)) {
        case CellKind::number:
            // Zero gives an empty cell, so a number that is 0 cannot be told from one that was
            // never filled in.
            if (std::int16_t value = film.*numberMemberOf(field); value != 0) {
                char digits[6];  // "-32768" at most
                // to_chars writes no terminating null, hence the append by range. Its error code
                // can be ignored because six characters hold every 16-bit value.
                char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
                out.append(digits, end);
            }
            return;
        case CellKind::text:
            out += film.text(textFieldOf(field));
            // Returning here skips the check for "; ", so a title containing it is written
            // unchanged.
            return;
        case CellKind::list: {
            ListField list = listFieldOf(field);
            entries = film.listSize(list);
            for (std::size_t i = 0; i < entries; ++i) {
                // The break goes between entries, never before the first: "A" and "B" give "A\nB",
                // and an empty list gives an empty cell.
                if (i > 0) out += '\n';
                out += film.listEntry(list, i);
            }
            break;
        }
        case CellKind::actors:
            entries = film.actorCount();
            for (std::size_t i = 0; i < entries; ++i) {
                if (i > 0) out += '\n';
                appendActorLine(out, film.actor(i));
            }
            break;
        case CellKind::crew:
            entries = film.crewCount();
            for (std::size_t i = 0; i < entries; ++i) {
                if (i > 0) out += '\n';
                appendCrewLine(out, film.crewMember(i));
            }
            break;
    }
    // One entry holding "; " gets a line break after it: a cell without one splits there.
    if (entries == 1 && std::string_view(out).substr(start).find("; ") != std::string_view::npos)
        out += '\n';
}

// Spares the copy for text fields, which are answered from the film with scratch left untouched.
// Other cells are built in scratch, and the view refers to it: the next such call with the same
// string overwrites it, so use one cell before asking for another.
std::string_view exchangeCellView(const FilmRecord& film, ExchangeField field,
                                  std::size_t rowNumber, std::string& scratch) {
    if (cellKind(field) == CellKind::text) return film.text(textFieldOf(field));
    scratch.clear();
    appendExchangeCell(scratch, film, field, rowNumber);
    return scratch;
}

// Gives the cell as a string of its own, for callers that keep it independently of the film and of
// any scratch string.
std::string exchangeCell(const FilmRecord& film, ExchangeField field, std::size_t rowNumber) {
    std::string out;
    appendExchangeCell(out, film, field, rowNumber);
    return out;
}

}  // namespace spulora
