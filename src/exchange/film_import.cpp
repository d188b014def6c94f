/*
 * Reads a CSV file and turns its rows into films, noting whatever had to be altered or left out.
 * CsvImportFile splits the bytes into a table and derives a film field for each column from the
 * first row; cells stay in the file's encoding until they are used. FilmImport then converts the
 * data rows in portions through a RowConverter and gathers films, notes and counts, while
 * importRow converts a single row without notes. Rows must be read with readRows before problem()
 * or a conversion can say anything useful, and the CsvImportFile must outlive the FilmImport that
 * refers to it.
 */
#include "exchange/film_import.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <deque>

#include "db/cp850_literal.hpp"
#include "db/film_collection.hpp"
#include "db/film_text_form.hpp"
#include "db/stored_text.hpp"
#include "db/text_helpers.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

bool isBlank(std::string_view cell) {
    return trimBlanks(cell).empty();
}

// A list entry, cast or crew line is one file line with a leading blank.
const std::size_t kMaxListEntry = storedTextLimit(StoredText::category);

// A cell's text for a report line: in quotes, long texts cut.
std::string quoted(std::string_view text) {
    // Counted in bytes. The callers pass code page 850, where a byte is a character, so the cut
    // cannot split one.
    constexpr std::size_t kShown = 60;
    std::string out = "\"";
    out += text.substr(0, kShown);
    if (text.size() > kShown) out += "...";
    out += '"';
    return out;
}

std::string codePoints(const CharacterChanges& changes) {
    std::string out;
    for (char32_t cp : changes.replaced) {
        // Large enough for "U+", the eight hex digits a 32-bit value can have, and the closing
        // zero. %04X pads short values only: U+20AC, but U+1F600.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
        if (!out.empty()) out += ", ";
        out += buffer;
    }
    if (changes.invalidBytes) {
        if (!out.empty()) out += ", ";
        out += "ungültige Bytes"_cp;
    }
    return out;
}

// Blanks at both ends off, and the text cut to `limit` bytes (and the blanks that end up
// last): as a database file gives a text back.
std::string_view fitted(std::string_view text, std::size_t limit, bool& cut) {
    text = trimBlanks(text);
    cut = text.size() > limit;
    // The second trim is for a cut that falls behind a blank: "ab cd" with limit 3 gives "ab " and
    // then "ab".
    if (cut) text = trimBlanks(text.substr(0, limit));
    return text;
}

// Whether two lines say the same, blanks aside.
bool equalBesideBlanks(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && a[i] == ' ') ++i;
        while (j < b.size() && b[j] == ' ') ++j;
        // One line has ended; they are equal only if the other has too, its blanks already
        // skipped. "Otto(Lang)" equals "Otto (Lang)", but "Otto" does not equal "Otto (Lang".
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
        if (a[i++] != b[j++]) return false;
    }
}

// Line ends, Ctrl-Z and the zero byte end a line of a film's text in one of its forms: each
// (CR LF as one) becomes a blank. True when there was one.
bool blankLineEnds(std::string& text) {
    bool found = false;
    // The text is compacted in place: to never passes i, so no byte is overwritten before it is
    // read. CR LF between a and b turns four bytes into the three of "a b".
    std::size_t to = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == '\x1A' || c == '\0') {
            found = true;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            c = ' ';
        }
        text[to++] = c;
    }
    text.resize(to);
    return found;
}

// A cell most cells are: ASCII without line ends or control characters a film's text cannot
// hold. It is taken as it stands, without a copy.
bool isPlain(std::string_view text) {
    // Built once, on the first call. It must hold each character that blankLineEnds replaces: one
    // missing here would let a cell skip that step in cleaned.
    static const auto special = [] {
        std::array<bool, 256> t{};
        for (int b = 0x80; b < 256; ++b) t[b] = true;
        for (unsigned char c : {'\r', '\n', '\x1A', '\0'}) t[c] = true;
        return t;
    }();
    for (char c : text)
        if (special[static_cast<unsigned char>(c)]) return false;
    return true;
}

constexpr std::string_view kLineEndsReplaced =
    "Zeilenumbruch oder Steuerzeichen durch Leerzeichen ersetzt: ";

}  // namespace

// What became of a row. A skipped row had content but gave no film that could be taken, and it is
// noted and counted; an empty row is passed over silently.
enum class RowOutcome { film, skipped, empty };

// Turns data rows into films. It keeps its buffers from row to row: most cells reach the film
// without a copy of their own.
class RowConverter {
public:
    // Keeps only a reference, so the file must outlive the converter. Encoding, table and column
    // fields are looked up anew for each row.
    explicit RowConverter(const CsvImportFile& file) : file_(file) {}

    // notes may be null: the texts are then dropped, but changed is still set. film may be partly
    // filled even when the row is skipped, so use it only when the outcome is film.
    RowOutcome convert(std::size_t row, FilmRecord& film, std::vector<ImportNote>* notes,
                       bool& changed);

private:
    void note(std::string text) {
        // Set even without a list to write to, so importRow and FilmImport judge a row alike.
        changed_ = true;
        if (notes_ != nullptr) notes_->push_back({line_, std::move(text)});
    }
    void note(ExchangeField field, std::string_view text) {
        note(std::string(exchangeFieldName(field)) + ": " + std::string(text));
    }

    // The cell's text in code page 850 without line ends, trimmed and cut to `limit`, as the
    // database file gives it back; what changed is noted. A view into the cell or `buffer`.
    std::string_view cleaned(std::string_view raw, ExchangeField field, std::size_t limit,
                             std::string& buffer) {
        // The order matters: conversion comes first because the limit counts code page 850 bytes,
        // then line ends become blanks, so that those at the edges fall to the trim in fitted.
        // When the result lies in buffer, the next call with the same buffer invalidates it.
        std::string_view text = raw;
        if (!isPlain(raw)) {
            buffer.clear();
            CharacterChanges changes;
            appendCp850(buffer, raw, file_.encoding(), changes);
            if (changes.any())
                note(field, "Zeichen ersetzt ("_cp + codePoints(changes) +
                                "): " + quoted(trimBlanks(buffer)));
            if (blankLineEnds(buffer))
                note(field, std::string(kLineEndsReplaced) + quoted(trimBlanks(buffer)));
            text = buffer;
        }
        bool cut = false;
        text = fitted(text, limit, cut);
        if (cut) {
            // The lengths are written out in the messages and must be changed along with the
            // limits. number passes npos as its limit and so never gets here.
            note(field, (limit == kMaxListEntry ? "Eintrag auf 254 Zeichen gekürzt: "_cp
                                                : "auf 255 Zeichen gekürzt: "_cp) +
                            quoted(text));
        }
        return text;
    }

    void number(std::int16_t& value, std::string_view raw, ExchangeField field) {
        // Reads a leading whole number and drops what follows it, with a note. "120 min" gives
        // 120, "ca. 90" has no digit at the start and leaves 0, the value an export writes as an
        // empty cell.
        std::string_view t = cleaned(raw, field, std::string_view::npos, scratch_);
        value = 0;
        if (t.empty()) return;
        // The sign is stepped over here because from_chars accepts no plus sign; a minus is
        // applied at the end.
        std::size_t digits = (t[0] == '-' || t[0] == '+') ? 1 : 0;
        std::size_t end = digits;
        while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
        if (end == digits) {
            note(field, quoted(t) + " ist keine Zahl, leer gelassen");
            return;
        }
        long parsed = 0;
        std::from_chars(t.data() + digits, t.data() + end, parsed);
        // The digit count catches numbers too long for a long, for which from_chars would leave
        // parsed at 0. The extra 1 admits -32768, whose digits alone read 32768, while 32768
        // without a sign is refused.
        if (end - digits > 6 || parsed > 32767 + (t[0] == '-' ? 1 : 0)) {
            note(field, quoted(t) + " ist keine Zahl von -32768 bis 32767, leer gelassen");
            return;
        }
        value = static_cast<std::int16_t>(t[0] == '-' ? -parsed : parsed);
        if (end != t.size())
            note(field, quoted(t) + " als " + formatNumber(value) + " übernommen"_cp);
    }

    void text(FilmRecord& film, TextField target, std::string_view raw, ExchangeField field) {
        film.setTextOrAbsent(target, cleaned(raw, field, kMaxTextLength, scratch_));
    }

    // Empty entries are left out, as the clipboard leaves them out; so is an entry that is a
    // tag of the film form ("*END*"), which would end the list there.
    void list(FilmRecord& film, ListField target, std::string_view raw, ExchangeField field) {
        // The cell is split before its parts are converted. "Krimi; ; Drama" gives three parts,
        // and the empty middle one is dropped.
        forEachListPart(raw, [&](std::string_view part) {
            std::string_view entry = cleaned(part, field, kMaxListEntry, scratch_);
            if (entry.empty()) return;
            if (filmTagOf(entry) != FilmTag::None) {
                note(field, "Eintrag " + quoted(entry) +
                                " weggelassen: in der Zwischenablage beendet er die Liste");
                return;
            }
            film.addToList(target, entry);
        });
    }

    // Cast and crew lines in their line forms, in the cell's order. A line the form reads
    // otherwise than it stands ("Otto (Lang" is the actor "Otto") is noted with its new form.
    template <class Parts, class Split, class Append>
    void people(std::vector<Parts>& parts, std::string_view raw, ExchangeField field, Split split,
                Append append) {
        parts.clear();
        std::size_t used = 0;
        forEachListPart(raw, [&](std::string_view part) {
            // The split parts are kept until the whole cell has been read, so each line gets a
            // buffer of its own. A deque leaves its strings in place when it grows; in a vector
            // they could move and take the text from under the views. The buffers are used again
            // for the next cell.
            if (used == lines_.size()) lines_.emplace_back();
            std::string_view line = cleaned(part, field, kMaxListEntry, lines_[used++]);
            if (line.empty()) return;
            Parts p = split(line);
            // The entry is written back in its line form and compared with what the cell said.
            // scratch_ is free for this, since the line itself lies in the cell or in lines_.
            scratch_.clear();
            append(scratch_, p);
            if (!equalBesideBlanks(scratch_, line))
                note(field, quoted(line) + " als " + quoted(scratch_) + " übernommen"_cp);
            parts.push_back(p);
        });
    }

    void cell(FilmRecord& film, ExchangeField field, std::string_view raw);

    const CsvImportFile& file_;
    // The file line of the row at hand, which note puts on each message; convert sets it before
    // the first note.
    std::size_t line_ = 0;
    std::vector<ImportNote>* notes_ = nullptr;
    bool changed_ = false;
    // Shared by number, text and list for converted cells and by people for the line written back.
    // Its content does not outlast one cell or list entry.
    std::string scratch_;
    std::deque<std::string> lines_;  // the converted lines of one cast or crew cell
    std::vector<ActorLineParts> actors_;
    std::vector<CrewLineParts> crew_;
};

void RowConverter::cell(FilmRecord& film, ExchangeField field, std::string_view raw) {
    // Must come before the switch: the running number belongs to no member of a film, so there is
    // nothing numberMemberOf could name.
    if (field == ExchangeField::RunningNumber) return;
    switch (cellKind(field)) {
        case CellKind::number:
            return number(film.*numberMemberOf(field), raw, field);
        case CellKind::text:
            return text(film, textFieldOf(field), raw, field);
        case CellKind::list:
            return list(film, listFieldOf(field), raw, field);
        case CellKind::actors:
            people(actors_, raw, field, splitActorLine,
                   [](std::string& out, const ActorLineParts& a) {
                       appendActorLine(out, {a.name, a.role, a.isLead});
                   });
            return film.addActors(actors_);
        case CellKind::crew:
            people(crew_, raw, field, splitCrewLine, [](std::string& out, const CrewLineParts& c) {
                appendCrewLine(out, {c.profession, c.name});
            });
            return film.addCrewMembers(crew_);
    }
}

RowOutcome RowConverter::convert(std::size_t row, FilmRecord& film, std::vector<ImportNote>* notes,
                                 bool& changed) {
    std::span<const std::string_view> cells = file_.table().cells(row);
    changed = false;
    // A row without cells passes this test too, since all_of is true for an empty range.
    if (std::all_of(cells.begin(), cells.end(), isBlank)) return RowOutcome::empty;
    line_ = file_.table().line(row);
    notes_ = notes;
    changed_ = false;
    if (file_.table().hasQuoteFault(row))
        note("Text nach einem schließenden Anführungszeichen in die Zelle übernommen"_cp);
    const auto& fields = file_.columnFields;
    // A short row leaves the remaining fields of the film as they were; a column without a field
    // is passed over.
    for (std::size_t c = 0; c < cells.size() && c < fields.size(); ++c)
        if (fields[c]) cell(film, *fields[c], cells[c]);
    // Only cells with content are worth a note. Five cells under three headings, the last one
    // blank, are reported as one cell.
    if (cells.size() > fields.size()) {
        auto extra = static_cast<std::size_t>(
            std::count_if(cells.begin() + static_cast<std::ptrdiff_t>(fields.size()), cells.end(),
                          [](std::string_view cell) { return !isBlank(cell); }));
        if (extra > 0)
            note(formatNumber(static_cast<long>(extra)) + (extra == 1 ? " Zelle" : " Zellen") +
                 " ohne Spaltenkopf nicht übernommen"_cp);
    }
    // Handed out before the tests below, whose notes would set changed_ as well: it tells of
    // altered data, not of the reason for skipping.
    changed = changed_;
    // Happens, for example, when the row's only content stands in columns without a field.
    if (film.isEmpty()) {
        note("keine Filmdaten, übersprungen"_cp);
        return RowOutcome::skipped;
    }
    // What the rows give is made to pass the rule of stored texts; a film that still breaks
    // it is not taken.
    if (auto fault = storedTextFault(film)) {
        note("übersprungen: "_cp + refusalMessage(*fault, storedTextLabel(fault->kind)));
        return RowOutcome::skipped;
    }
    return RowOutcome::film;
}

// Encoding, separator and reader are all derived from file_. Members are initialised in the order
// of their declaration, so file_ has to be declared before them.
CsvImportFile::CsvImportFile(std::string bytes)
    : file_(prepareFileText(std::move(bytes))),
      encoding_(file_.encoding),
      separator_(detectSeparator(file_.text)),
      reader_(file_.text, separator_) {}

// Another separator moves the cell borders, so the rows read so far are worthless. Afterwards the
// table is empty and readRows must be called again; the column fields are derived anew from the
// first row.
void CsvImportFile::restart() {
    table_.clear();
    reader_ = CsvReader(file_.text, separator_);
    headerTaken_ = false;
    columnNames_.clear();
    columnFields.clear();
}

void CsvImportFile::setEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    // The cells are kept undecoded, so the table can stay and only the headings are read again.
    // This also resets columnFields to what the names suggest.
    if (headerTaken_) {
        headerTaken_ = false;
        takeHeader();
    }
}

void CsvImportFile::setSeparator(char separator) {
    separator_ = separator;
    restart();
}

bool CsvImportFile::readRows(std::size_t maxRows) {
    bool done = reader_.read(table_, maxRows);
    // Safe to repeat after each portion: it acts once, as soon as the first row is there.
    takeHeader();
    return done;
}

void CsvImportFile::takeHeader() {
    if (headerTaken_ || table_.rowCount() == 0) return;
    headerTaken_ = true;
    columnNames_.clear();
    columnFields.clear();
    for (std::string_view cell : table_.cells(0)) {
        std::string name;
        // Characters replaced in a heading are not reported; only data rows produce notes.
        CharacterChanges ignored;
        appendCp850(name, cell, encoding_, ignored);
        std::optional<ExchangeField> field = fieldOfColumnName(name);
        // The first column of a field keeps it. If "Titel" and "Title" both occur, the second gets
        // no field and so cannot overwrite the first.
        if (field &&
            std::find(columnFields.begin(), columnFields.end(), field) != columnFields.end())
            field.reset();
        std::string_view trimmed = trimBlanks(name);
        // An unnamed column is called by its place: after two names the size is 2, so it becomes
        // "Spalte 3". A name and a field are added for every cell, which keeps both lists in step
        // with the columns.
        columnNames_.push_back(
            trimmed.empty() ? "Spalte " + formatNumber(static_cast<long>(columnNames_.size() + 1))
                            : std::string(trimmed));
        columnFields.push_back(field);
    }
}

// Gives the first obstacle found, or nothing. The table must have been read, or the file counts as
// having no rows.
std::optional<std::string> CsvImportFile::problem() const {
    if (file_.binary) return "Die Datei ist keine Textdatei."_cp;
    if (table_.rowCount() == 0) return "Die Datei enthält keine Zeilen."_cp;
    if (auto line = table_.unclosedQuoteLine()) {
        return "In Zeile " + formatNumber(static_cast<long>(*line)) +
               " beginnt ein Anführungszeichen, das bis zum Ende der Datei nicht "
               "geschlossen wird."_cp;
    }
    // A wrong separator or some other text file usually shows as a single column, so one column
    // passes only if its name is known, such as "Titel".
    if (columnNames_.size() == 1 && !fieldOfColumnName(columnNames_[0]))
        return "Die erste Zeile nennt keine Spalten: Die Datei ist keine CSV-Datei."_cp;
    return std::nullopt;
}

std::string ImportNote::lineText() const {
    return "Zeile " + formatNumber(static_cast<long>(line)) + ": " + text;
}

FilmImport::FilmImport(const CsvImportFile& file)
    : file_(file), converter_(std::make_unique<RowConverter>(file)) {}

// Defined here because unique_ptr needs the complete RowConverter to delete it, and that class
// exists only in this file.
FilmImport::~FilmImport() = default;

// Converts up to maxRows rows and remembers the place in nextRow_, so it is called again until it
// returns true. Empty and skipped rows count towards maxRows.
bool FilmImport::convert(std::size_t maxRows) {
    const CsvTable& table = file_.table();
    for (std::size_t n = 0; n < maxRows && nextRow_ < table.rowCount(); ++n, ++nextRow_) {
        FilmRecord film;
        bool changed = false;
        switch (converter_->convert(nextRow_, film, &result_.notes, changed)) {
            case RowOutcome::film:
                result_.films.push_back(std::move(film));
                // Counts only rows that became films; a skipped row goes into skippedRows alone.
                if (changed) ++result_.changedRows;
                break;
            case RowOutcome::skipped:
                ++result_.skippedRows;
                break;
            case RowOutcome::empty:
                break;
        }
    }
    return nextRow_ >= table.rowCount();
}

double FilmImport::fraction() const {
    std::size_t rows = file_.table().rowCount();
    // A table with no more than its heading row counts as done, which also avoids dividing by
    // zero. With nextRow_ at 50 of 200 rows the result is 0.25.
    return rows <= 1 ? 1.0 : static_cast<double>(nextRow_) / static_cast<double>(rows);
}

std::optional<FilmRecord> importRow(const CsvImportFile& file, std::size_t row) {
    // Row 0 holds the column names and is never a film.
    if (row == 0 || row >= file.table().rowCount()) return std::nullopt;
    FilmRecord film;
    bool changed = false;
    if (RowConverter(file).convert(row, film, nullptr, changed) != RowOutcome::film)
        return std::nullopt;
    return film;
}

// Returns the first check that fails, going through texts, lists, actors and crew in that order,
// or nothing when the film passes. Later faults stay unseen, which is enough for convert to refuse
// the row.
std::optional<TextCheck> storedTextFault(const FilmRecord& film) {
    for (int f = 0; f < kTextFieldCount; ++f) {
        auto field = static_cast<TextField>(f);
        TextCheck check = checkStoredText(storedTextOf(field), film.text(field));
        if (!check.ok()) return check;
    }
    for (ListField list : {ListField::Categories, ListField::Files, ListField::Pictures}) {
        for (std::size_t i = 0; i < film.listSize(list); ++i) {
            TextCheck check = checkStoredText(storedTextOf(list), film.listEntry(list, i));
            if (!check.ok()) return check;
        }
    }
    for (std::size_t i = 0; i < film.actorCount(); ++i) {
        ActorEntry a = film.actor(i);
        TextCheck check = checkActorEntry(a.name, a.role, a.isLead != 0);
        if (!check.ok()) return check;
    }
    for (std::size_t i = 0; i < film.crewCount(); ++i) {
        CrewEntry c = film.crewMember(i);
        TextCheck check = checkCrewEntry(c.profession, c.name);
        if (!check.ok()) return check;
    }
    return std::nullopt;
}

std::vector<std::string> leftOutColumns(const CsvImportFile& file) {
    std::vector<std::string> out;
    const auto& names = file.columnNames();
    for (std::size_t c = 0; c < names.size(); ++c)
        if (c >= file.columnFields.size() || !file.columnFields[c]) out.push_back(names[c]);
    return out;
}

std::vector<std::string> importReportLines(const ImportResult& result,
                                           const std::vector<std::string>& leftOut) {
    std::vector<std::string> lines;
    // The left-out columns come first, as they concern the whole file; the notes follow in the
    // order of their rows.
    if (!leftOut.empty()) {
        std::string line = "Nicht übernommene Spalten: "_cp;
        for (std::size_t i = 0; i < leftOut.size(); ++i) {
            if (i > 0) line += ", ";
            line += leftOut[i];
        }
        lines.push_back(line);
    }
    for (const ImportNote& note : result.notes) lines.push_back(note.lineText());
    return lines;
}

std::optional<std::string> tooManyFilms(std::size_t held, std::size_t added) {
    // Reaching the limit exactly is allowed: 65000 films held and 535 added make 65535 and pass,
    // 536 do not.
    if (held + added <= FilmCollection::kMaxFilms) return std::nullopt;
    return "Mit den " + formatNumber(static_cast<long>(added)) +
           " Filmen der Datei h\x84tte die Datenbank mehr als 65535 Filme. Es wurde nichts "
           "hinzugef\x81gt.";
}

}  // namespace spulora
