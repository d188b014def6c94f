#include "db/database_file.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "db/film_text_form.hpp"
#include "db/safe_file.hpp"

namespace spulora {
namespace {

constexpr std::string_view kEol = "\r\n";

// The writer runs twice over a film: once with a sink that only counts, once with one that
// copies into room made for exactly that many bytes. One code path, no reallocation and no
// per-piece bookkeeping of a growing string.
struct CountingSink {
    std::size_t size = 0;
    void put(std::string_view text) { size += text.size(); }
    void put(char) { ++size; }
};

struct CopyingSink {
    char* p;
    void put(std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    }
    void put(char c) { *p++ = c; }
};

// Lines up to the next tag-shaped line or the end; the tag-shaped line stays unread.
template <class F>
void forEachValueLine(LineReader& in, F&& f) {
    while (!in.atEnd() && !isTagShaped(in.peek())) f(in.next());
}

}  // namespace

void writeFilm(std::string& out, const FilmRecord& film) {
    CountingSink count;
    emitFilm(count, film, FilmTextForm::file);
    std::size_t at = out.size();
    out.resize(at + count.size);
    CopyingSink copy{out.data() + at};
    emitFilm(copy, film, FilmTextForm::file);
}

std::ostream& operator<<(std::ostream& os, const FilmRecord& film) {
    std::string text;
    writeFilm(text, film);
    return os << text;
}

bool readFilm(LineReader& in, FilmRecord& film) {
    // Reused from film to film: a section's entries are collected first, as views into the
    // file's bytes, and then added in their file order, so that entries with equal keys keep
    // it and a film saved and loaded again is the same film.
    thread_local std::vector<ActorLineParts> actors;
    thread_local std::vector<CrewLineParts> crew;
    while (!in.atEnd()) {
        FilmTag tag = filmTagOf(in.next());
        if (tag == FilmTag::End) return true;
        if (std::int16_t* number = numberFieldOf(film, tag)) {
            *number = parseNumber(in.next()).value;  // a malformed value reads as 0
        } else if (auto field = textFieldOf(tag)) {
            film.setText(*field, trimBlanks(in.next()));
        } else if (auto list = listFieldOf(tag)) {
            forEachValueLine(in, [&](std::string_view v) { film.addToList(*list, trimBlanks(v)); });
        } else if (tag == FilmTag::SS) {
            actors.clear();
            forEachValueLine(in, [&](std::string_view v) { actors.push_back(splitActorLine(v)); });
            film.addActors(actors);
        } else if (tag == FilmTag::MA) {
            crew.clear();
            forEachValueLine(in, [&](std::string_view v) { crew.push_back(splitCrewLine(v)); });
            film.addCrewMembers(crew);
        } else {
            // An unrecognised tag, an empty line or stray text: skipped with what follows.
            forEachValueLine(in, [](std::string_view) {});
        }
    }
    return false;
}

bool readFilmVf1(LineReader& in, FilmRecord& film) {
    film.cassetteNumber = parseNumber(in.next()).value;
    if (in.atEnd()) return false;
    film.position = parseNumber(in.next()).value;
    film.setText(TextField::Title, trimBlanks(in.next()));
    film.setText(TextField::Producer, trimBlanks(in.next()));
    film.setText(TextField::Director, trimBlanks(in.next()));
    std::string joined(trimBlanks(in.next()));
    for (int k = 0; k < 2; ++k) {
        std::string_view more = trimBlanks(in.next());
        if (!joined.empty()) joined += ',';
        joined += more;
    }
    std::vector<ActorLine> actors;
    std::string_view rest = joined;
    while (!rest.empty()) {
        CommaSplit split = splitAtFirstComma(rest);
        actors.push_back(ActorLine{std::string(split.piece), {}, 1});
        rest = trimBlanks(split.rest);
    }
    film.addActors(actors);
    film.setText(TextField::Country, trimBlanks(in.next()));
    film.setText(TextField::SoundType, trimBlanks(in.next()));
    film.setText(TextField::PictureFormat, trimBlanks(in.next()));
    film.setText(TextField::RecordingMode, trimBlanks(in.next()));
    film.year = parseNumber(in.next()).value;
    film.runningTime = parseNumber(in.next()).value;
    return true;
}

bool readFilmVft(LineReader& in, FilmRecord& film) {
    int actorLines = parseNumber(in.next()).value;
    if (in.atEnd()) return false;
    film.setText(TextField::Title, trimBlanks(in.next()));
    film.runningTime = leadingNumber(trimBlanks(in.next()));
    film.setText(TextField::PictureFormat, trimBlanks(in.next()));
    film.setText(TextField::SoundType, trimBlanks(in.next()));
    film.setText(TextField::RecordingMode, trimBlanks(in.next()));
    DigitSplit countryYear = splitAtFirstDigit(in.next());
    std::string_view country = trimBlanks(countryYear.head);
    if (!country.empty()) film.setText(TextField::Country, country);
    film.year = parseNumber(countryYear.digits).value;
    in.next();  // not used
    film.setText(TextField::Producer, trimBlanks(in.next()));
    film.setText(TextField::Director, trimBlanks(in.next()));
    std::vector<ActorLine> actors;
    for (int i = 0; i < actorLines && !in.atEnd(); ++i)
        actors.push_back(ActorLine{std::string(trimBlanks(in.next())), {}, 1});
    film.addActors(actors);
    return true;
}

namespace {

// No number, no text with a character in it, no list entry.
bool holdsNothing(const FilmRecord& film) {
    if (film.cassetteNumber != 0 || film.position != 0 || film.year != 0 || film.runningTime != 0)
        return false;
    for (int f = 0; f < kTextFieldCount; ++f)
        if (!film.text(static_cast<TextField>(f)).empty()) return false;
    for (ListField list : {ListField::Categories, ListField::Files, ListField::Pictures})
        if (film.listSize(list) != 0) return false;
    return film.actorCount() == 0 && film.crewCount() == 0;
}

// Films of the current format keep referring to their texts inside `bytes`, which they
// share; the older formats build texts of their own.
LoadResult loadSharedBytes(FilmCollection& films, std::shared_ptr<const std::string> bytes) {
    LineReader in(*bytes);
    std::string_view header = in.next();
    films.clear();
    bool (*reader)(LineReader&, FilmRecord&) = nullptr;
    if (header == kHeaderVf2)
        reader = readFilm;
    else if (header == kHeaderVf1)
        reader = readFilmVf1;
    else if (header == kHeaderVft)
        reader = readFilmVft;
    else
        return LoadResult::UnknownFormat;
    std::shared_ptr<const std::string> shared = reader == readFilm ? bytes : nullptr;

    // All films first, then one sort into title order.
    std::vector<std::unique_ptr<FilmRecord>> loaded;
    loaded.reserve(std::min<std::size_t>(in.remaining() / 256 + 1, FilmCollection::kMaxFilms));
    // Each film is read into one working record and stored as a copy, which allocates
    // exactly what the film needs.
    FilmRecord working;
    while (!in.atEnd()) {
        working.shareBytes(shared);
        if (!reader(in, working)) continue;
        // The older formats have no end mark: blank lines after the last film would read as
        // one more film that holds nothing. A last film cut off after real data is kept.
        if (reader != readFilm && in.atEnd() && holdsNothing(working)) continue;
        if (loaded.size() == FilmCollection::kMaxFilms) return LoadResult::TooManyFilms;
        auto film = std::make_unique<FilmRecord>(working);
        film->shrinkToFit();  // drops text that a repeated tag replaced
        loaded.push_back(std::move(film));
    }
    // Inserting puts a film before earlier ones of the same title: handed over last first,
    // films of equal titles keep their file order, and saving writes them back unchanged.
    // A file in title order (every file this program wrote) only has its runs of equal titles
    // turned round, so the films reach the sort still in order, which sorts them fastest.
    auto titleOf = [](const std::unique_ptr<FilmRecord>& f) { return f->title(); };
    bool inOrder = std::is_sorted(loaded.begin(), loaded.end(), [&](const auto& a, const auto& b) {
        return titleLess(titleOf(a), titleOf(b));
    });
    if (!inOrder) {
        std::reverse(loaded.begin(), loaded.end());
    } else {
        for (auto run = loaded.begin(); run != loaded.end();) {
            auto end = std::find_if(run + 1, loaded.end(), [&](const auto& f) {
                return titleLess(titleOf(*run), titleOf(f));
            });
            std::reverse(run, end);
            run = end;
        }
    }
    films.insertFilms(std::move(loaded));
    return LoadResult::Loaded;
}

}  // namespace

LoadResult loadDatabaseFile(FilmCollection& films, const std::string& fileName, FileStamp* stamp) {
    std::string bytes;
    if (!readRegularFile(fileName, bytes, stamp)) return LoadResult::CannotOpen;
    return loadSharedBytes(films, std::make_shared<const std::string>(std::move(bytes)));
}

LoadResult loadDatabaseBytes(FilmCollection& films, std::string_view bytes) {
    return loadSharedBytes(films, std::make_shared<const std::string>(bytes));
}

bool loadDatabase(FilmCollection& films, const std::string& fileName) {
    return loadDatabaseFile(films, fileName) == LoadResult::Loaded;
}

std::string databaseBytes(const FilmCollection& films) {
    std::string out(kHeaderVf2);
    out.append(kEol);
    for (std::size_t i = 0; i < films.size(); ++i) writeFilm(out, films.at(i));
    return out;
}

namespace {

// Writes the file in pieces of about a megabyte: the whole file never has to be in memory,
// and the piece being filled stays in the processor's cache.
bool writeDatabase(int fd, const FilmCollection& films) {
    constexpr std::size_t kPiece = 1 << 20;
    std::string piece;
    piece.reserve(kPiece);
    piece.append(kHeaderVf2);
    piece.append(kEol);
    for (std::size_t i = 0; i < films.size(); ++i) {
        if (piece.size() >= kPiece - 4096) {
            if (!writeAll(fd, piece)) return false;
            piece.clear();
        }
        writeFilm(piece, films.at(i));
    }
    return writeAll(fd, piece);
}

}  // namespace

bool saveDatabase(const FilmCollection& films, const std::string& fileName, FileStamp* written) {
    return replaceFile(
        fileName, [&](int fd) { return writeDatabase(fd, films); }, written);
}

}  // namespace spulora
