#include "db/clipboard_form.hpp"

#include "db/database_file.hpp"
#include "db/text_helpers.hpp"

namespace spulora {
namespace {

String255 cleanLine(std::string_view text) {
    String255 line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\x1A' || c == '\0') c = ' ';
    return line;
}

void numberLines(std::vector<String255>& lines, std::string_view tag, std::int16_t value) {
    if (value == 0) return;
    lines.emplace_back(tag);
    lines.push_back(formatNumber(value));
}

void textLines(std::vector<String255>& lines, const FilmRecord& film, TextField field,
               std::string_view tag) {
    if (!film.isPresent(field)) return;
    lines.emplace_back(tag);
    lines.push_back(cleanLine(film.text(field)));
}

void listLines(std::vector<String255>& lines, const FilmRecord& film, ListField list,
               std::string_view tag) {
    if (film.listSize(list) == 0) return;
    lines.emplace_back(tag);
    for (std::size_t i = 0; i < film.listSize(list); ++i)
        lines.push_back(cleanLine(film.listEntry(list, i)));
}

std::int16_t* numberField(FilmRecord& film, std::string_view tag) {
    if (tag == "*NR*") return &film.cassetteNumber;
    if (tag == "*RF*") return &film.position;
    if (tag == "*JA*") return &film.year;
    if (tag == "*LZ*") return &film.runningTime;
    return nullptr;
}

struct TextTag {
    std::string_view tag;
    TextField field;
};
constexpr TextTag kTextTags[] = {
    {"*FT*", TextField::Title},         {"*PR*", TextField::Producer},
    {"*RE*", TextField::Director},      {"*TA*", TextField::SoundType},
    {"*BF*", TextField::PictureFormat}, {"*SL*", TextField::RecordingMode},
    {"*LA*", TextField::Country},
};

// The tags of the clipboard form. In a list only these end the list: a list value that
// merely looks like a tag (a category "*Klassiker*" from a database file) stays a value,
// so copying and pasting a film keeps it.
bool isFilmTag(std::string_view line) {
    if (!isTagShaped(line)) return false;
    static constexpr std::string_view kOtherTags[] = {"*KA*", "*SS*", "*MA*", "*DA*", "*BI*",
                                                      "*NR*", "*RF*", "*JA*", "*LZ*", kEndTag};
    for (const auto& t : kTextTags)
        if (t.tag == line) return true;
    for (auto tag : kOtherTags)
        if (tag == line) return true;
    return false;
}

}  // namespace

void writeFilmLines(const FilmRecord& film, std::vector<String255>& lines) {
    numberLines(lines, "*NR*", film.cassetteNumber);
    numberLines(lines, "*RF*", film.position);
    textLines(lines, film, TextField::Title, "*FT*");
    textLines(lines, film, TextField::Producer, "*PR*");
    textLines(lines, film, TextField::Director, "*RE*");
    listLines(lines, film, ListField::Categories, "*KA*");
    if (film.actorCount() > 0) {
        lines.emplace_back("*SS*");
        for (std::size_t i = 0; i < film.actorCount(); ++i) {
            ActorEntry a = film.actor(i);
            lines.push_back(cleanLine(formatActorLine(a.name, a.role, a.isLead != 0)));
        }
    }
    if (film.crewCount() > 0) {
        lines.emplace_back("*MA*");
        for (std::size_t i = 0; i < film.crewCount(); ++i) {
            CrewEntry c = film.crewMember(i);
            lines.push_back(cleanLine(formatCrewLine(c.profession, c.name)));
        }
    }
    textLines(lines, film, TextField::SoundType, "*TA*");
    textLines(lines, film, TextField::PictureFormat, "*BF*");
    textLines(lines, film, TextField::RecordingMode, "*SL*");
    textLines(lines, film, TextField::Country, "*LA*");
    numberLines(lines, "*JA*", film.year);
    numberLines(lines, "*LZ*", film.runningTime);
    listLines(lines, film, ListField::Files, "*DA*");
    listLines(lines, film, ListField::Pictures, "*BI*");
}

std::string joinClipboardLines(const std::vector<String255>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::string filmClipboardText(const FilmRecord& film) {
    std::vector<String255> lines;
    writeFilmLines(film, lines);
    return joinClipboardLines(lines);
}

std::string filmsClipboardText(const std::vector<const FilmRecord*>& films) {
    std::vector<String255> lines;
    for (const FilmRecord* film : films) {
        writeFilmLines(*film, lines);
        lines.emplace_back(kEndTag);
    }
    return joinClipboardLines(lines);
}

ClipboardLineReader::ClipboardLineReader(std::optional<std::string_view> text)
    : hasText_(text.has_value()),
      lines_(text ? text->substr(0, text->find('\0')) : std::string_view{}) {}

void readFilmLines(ClipboardLineReader& in, FilmRecord& film) {
    std::string_view current;
    bool pending = false;  // current is a tag that ended a list and still has to be handled
    // The trimmed lines up to the next tag, which becomes the pending line.
    auto listValues = [&](auto&& add) {
        pending = false;
        while (!in.atEnd()) {
            std::string_view value = trimBlanks(in.next());
            if (isFilmTag(value)) {
                current = value;
                pending = true;
                return;
            }
            if (!value.empty()) add(value);
        }
    };

    while ((pending || !in.atEnd()) && current != kEndTag) {
        if (!pending) current = in.next();
        pending = false;

        if (std::int16_t* number = numberField(film, current)) {
            *number = parseNumber(trimBlanks(in.next())).value;
            continue;
        }
        bool handled = false;
        for (const auto& t : kTextTags) {
            if (t.tag != current) continue;
            film.setTextOrAbsent(t.field, trimBlanks(in.next()));
            handled = true;
        }
        if (handled) continue;

        if (current == "*KA*") {
            listValues([&](std::string_view v) { film.addCategory(v); });
        } else if (current == "*DA*") {
            listValues([&](std::string_view v) { film.addFile(v); });
        } else if (current == "*BI*") {
            listValues([&](std::string_view v) { film.addPicture(v); });
        } else if (current == "*SS*") {
            std::vector<ActorLine> actors;
            listValues([&](std::string_view v) { actors.push_back(parseActorLine(v)); });
            film.addActors(actors);
        } else if (current == "*MA*") {
            std::vector<CrewLine> crew;
            listValues([&](std::string_view v) { crew.push_back(parseCrewLine(v)); });
            film.addCrewMembers(crew);
        }
    }
}

std::vector<FilmRecord> readClipboardFilms(std::optional<std::string_view> text) {
    std::vector<FilmRecord> films;
    ClipboardLineReader in(text);
    while (!in.atEnd()) {
        FilmRecord film;
        readFilmLines(in, film);
        if (!film.isEmpty()) films.push_back(std::move(film));
    }
    return films;
}

}  // namespace spulora
