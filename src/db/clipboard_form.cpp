#include "db/clipboard_form.hpp"

#include "db/film_text_form.hpp"
#include "db/text_helpers.hpp"

namespace spulora {
namespace {

// Collects the written text as lines. A zero byte would end the clipboard text early: it
// is written as a blank.
struct LineSink {
    std::vector<String255>& lines;
    String255 current;

    void put(char c) { current.push_back(c == '\0' ? ' ' : c); }
    void put(std::string_view text) {
        for (;;) {
            std::size_t eol = text.find("\r\n");
            for (char c : text.substr(0, eol)) put(c);
            if (eol == std::string_view::npos) return;
            lines.push_back(std::move(current));
            current.clear();
            text.remove_prefix(eol + 2);
        }
    }
};

}  // namespace

void writeFilmLines(const FilmRecord& film, std::vector<String255>& lines) {
    LineSink sink{lines, {}};
    emitFilm(sink, film, FilmTextForm::clipboard);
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
    FilmTag current = FilmTag::None;
    bool pending = false;  // current is a tag that ended a list and still has to be handled
    // The trimmed lines up to the next tag, which becomes the pending one. Only the tags of
    // the form end a list: a value that merely looks like a tag (a category "*Klassiker*"
    // from a database file) stays a value, so copying and pasting a film keeps it.
    auto listValues = [&](auto&& add) {
        while (!in.atEnd()) {
            std::string_view value = trimBlanks(in.next());
            if (FilmTag tag = filmTagOf(value); tag != FilmTag::None) {
                current = tag;
                pending = true;
                return;
            }
            if (!value.empty()) add(value);
        }
    };

    while ((pending || !in.atEnd()) && current != FilmTag::End) {
        if (!pending) current = filmTagOf(in.next());
        pending = false;
        if (std::int16_t* number = numberFieldOf(film, current)) {
            *number = parseNumber(trimBlanks(in.next())).value;
        } else if (auto field = textFieldOf(current)) {
            film.setTextOrAbsent(*field, trimBlanks(in.next()));
        } else if (auto list = listFieldOf(current)) {
            listValues([&](std::string_view v) { film.addToList(*list, v); });
        } else if (current == FilmTag::SS) {
            std::vector<ActorLine> actors;
            listValues([&](std::string_view v) { actors.push_back(parseActorLine(v)); });
            film.addActors(actors);
        } else if (current == FilmTag::MA) {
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
