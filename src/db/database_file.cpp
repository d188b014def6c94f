#include "db/database_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace spulora {
namespace {

constexpr std::string_view kEol = "\r\n";

// The tags of a film, recognised by their two middle bytes without comparing whole strings:
// the reader classifies every line of the file.
enum class Tag : std::uint8_t {
    None,
    NR,
    RF,
    FT,
    PR,
    RE,
    KA,
    SS,
    MA,
    TA,
    BF,
    SL,
    LA,
    JA,
    LZ,
    DA,
    BI,
    End,
};

constexpr unsigned pairOf(char a, char b) {
    return static_cast<unsigned>(static_cast<unsigned char>(a)) << 8 |
           static_cast<unsigned char>(b);
}

Tag tagOf(std::string_view line) {
    if (line.size() == 5) return line == "*END*" ? Tag::End : Tag::None;
    if (line.size() != 4 || line[0] != '*' || line[3] != '*') return Tag::None;
    switch (pairOf(line[1], line[2])) {
        case pairOf('N', 'R'):
            return Tag::NR;
        case pairOf('R', 'F'):
            return Tag::RF;
        case pairOf('F', 'T'):
            return Tag::FT;
        case pairOf('P', 'R'):
            return Tag::PR;
        case pairOf('R', 'E'):
            return Tag::RE;
        case pairOf('K', 'A'):
            return Tag::KA;
        case pairOf('S', 'S'):
            return Tag::SS;
        case pairOf('M', 'A'):
            return Tag::MA;
        case pairOf('T', 'A'):
            return Tag::TA;
        case pairOf('B', 'F'):
            return Tag::BF;
        case pairOf('S', 'L'):
            return Tag::SL;
        case pairOf('L', 'A'):
            return Tag::LA;
        case pairOf('J', 'A'):
            return Tag::JA;
        case pairOf('L', 'Z'):
            return Tag::LZ;
        case pairOf('D', 'A'):
            return Tag::DA;
        case pairOf('B', 'I'):
            return Tag::BI;
        default:
            return Tag::None;
    }
}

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

template <class Sink>
void valueLine(Sink& out, std::string_view text) {
    out.put(text);
    out.put(kEol);
}

template <class Sink>
void numberLines(Sink& out, std::string_view tagLine, std::int16_t value) {
    if (value == 0) return;
    out.put(tagLine);
    char digits[6];  // "-32768" at most
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    valueLine(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

template <class Sink>
void textLines(Sink& out, const FilmRecord& film, TextField field, std::string_view tagLine) {
    if (!film.isPresent(field)) return;
    out.put(tagLine);
    valueLine(out, film.text(field));
}

template <class Sink>
void listLines(Sink& out, std::string_view tagLine, const FilmRecord& film, ListField list) {
    std::size_t n = film.listSize(list);
    if (n == 0) return;
    out.put(tagLine);
    for (std::size_t i = 0; i < n; ++i) {
        out.put(' ');
        valueLine(out, film.listEntry(list, i));
    }
}

// A film's texts never hold CR, LF or Ctrl-Z (the film record keeps them out), so every
// value stays on its own line.
template <class Sink>
void emitFilm(Sink& out, const FilmRecord& film) {
    numberLines(out, "*NR*\r\n", film.cassetteNumber);
    numberLines(out, "*RF*\r\n", film.position);
    textLines(out, film, TextField::Title, "*FT*\r\n");
    textLines(out, film, TextField::Producer, "*PR*\r\n");
    textLines(out, film, TextField::Director, "*RE*\r\n");
    listLines(out, "*KA*\r\n", film, ListField::Categories);
    if (film.actorCount() > 0) {
        out.put("*SS*\r\n");
        // The actor line form of formatActorLine, written in place.
        for (std::size_t i = 0; i < film.actorCount(); ++i) {
            ActorEntry a = film.actor(i);
            out.put(' ');
            out.put(a.name);
            if (!a.role.empty()) {
                out.put(a.isLead ? " *(" : " (");
                out.put(a.role);
                out.put(a.isLead ? ")*" : ")");
            } else if (a.isLead) {
                out.put(" *");
            }
            out.put(kEol);
        }
    }
    if (film.crewCount() > 0) {
        out.put("*MA*\r\n");
        for (std::size_t i = 0; i < film.crewCount(); ++i) {
            CrewEntry c = film.crewMember(i);
            out.put(' ');
            if (!c.profession.empty()) {
                out.put(c.profession);
                out.put(": ");
            }
            valueLine(out, c.name);
        }
    }
    textLines(out, film, TextField::SoundType, "*TA*\r\n");
    textLines(out, film, TextField::PictureFormat, "*BF*\r\n");
    textLines(out, film, TextField::RecordingMode, "*SL*\r\n");
    textLines(out, film, TextField::Country, "*LA*\r\n");
    numberLines(out, "*JA*\r\n", film.year);
    numberLines(out, "*LZ*\r\n", film.runningTime);
    listLines(out, "*DA*\r\n", film, ListField::Files);
    listLines(out, "*BI*\r\n", film, ListField::Pictures);
    out.put("*END*\r\n");
}

// Lines up to the next tag-shaped line or the end; the tag-shaped line stays unread.
template <class F>
void forEachValueLine(LineReader& in, F&& f) {
    while (!in.atEnd() && !isTagShaped(in.peek())) f(in.next());
}

bool readWholeFile(const std::string& fileName, std::string& bytes) {
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file) return false;
    // Only a regular file is a database: a folder cannot be read, and a device or pipe
    // (/dev/zero) could give bytes without end.
    struct stat st {};
    if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(file);
        return false;
    }
    // Straight into the buffer; a file that grew meanwhile is read to its new end.
    bytes.resize(static_cast<std::size_t>(st.st_size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void writeFilm(std::string& out, const FilmRecord& film) {
    CountingSink count;
    emitFilm(count, film);
    std::size_t at = out.size();
    out.resize(at + count.size);
    CopyingSink copy{out.data() + at};
    emitFilm(copy, film);
}

std::ostream& operator<<(std::ostream& os, const FilmRecord& film) {
    std::string text;
    writeFilm(text, film);
    return os << text;
}

bool readFilm(LineReader& in, FilmRecord& film) {
    // Reused from film to film: a section's entries are collected first, as views into the
    // file's bytes, and then added in the reverse of their file order.
    thread_local std::vector<ActorLineParts> actors;
    thread_local std::vector<CrewLineParts> crew;
    auto number = [&](std::int16_t& field) { field = parseNumber(in.next()).value; };
    auto text = [&](TextField field) { film.setText(field, trimBlanks(in.next())); };
    auto list = [&](ListField field) {
        forEachValueLine(in, [&](std::string_view v) { film.addToList(field, trimBlanks(v)); });
    };
    while (!in.atEnd()) {
        switch (tagOf(in.next())) {
            case Tag::End:
                return true;
            case Tag::NR:
                number(film.cassetteNumber);
                break;  // a malformed value reads as 0
            case Tag::RF:
                number(film.position);
                break;
            case Tag::JA:
                number(film.year);
                break;
            case Tag::LZ:
                number(film.runningTime);
                break;
            case Tag::FT:
                text(TextField::Title);
                break;
            case Tag::PR:
                text(TextField::Producer);
                break;
            case Tag::RE:
                text(TextField::Director);
                break;
            case Tag::TA:
                text(TextField::SoundType);
                break;
            case Tag::BF:
                text(TextField::PictureFormat);
                break;
            case Tag::SL:
                text(TextField::RecordingMode);
                break;
            case Tag::LA:
                text(TextField::Country);
                break;
            case Tag::KA:
                list(ListField::Categories);
                break;
            case Tag::DA:
                list(ListField::Files);
                break;
            case Tag::BI:
                list(ListField::Pictures);
                break;
            case Tag::SS:
                actors.clear();
                forEachValueLine(in,
                                 [&](std::string_view v) { actors.push_back(splitActorLine(v)); });
                std::reverse(actors.begin(), actors.end());
                film.addActors(actors);
                break;
            case Tag::MA:
                crew.clear();
                forEachValueLine(in, [&](std::string_view v) { crew.push_back(splitCrewLine(v)); });
                std::reverse(crew.begin(), crew.end());
                film.addCrewMembers(crew);
                break;
            case Tag::None:  // an unrecognised tag, an empty line or stray text: skipped
                forEachValueLine(in, [](std::string_view) {});
                break;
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
        if (loaded.size() == FilmCollection::kMaxFilms) return LoadResult::TooManyFilms;
        auto film = std::make_unique<FilmRecord>(working);
        film->shrinkToFit();  // drops text that a repeated tag replaced
        loaded.push_back(std::move(film));
    }
    films.insertFilms(std::move(loaded));
    return LoadResult::Loaded;
}

}  // namespace

LoadResult loadDatabaseFile(FilmCollection& films, const std::string& fileName) {
    std::string bytes;
    if (!readWholeFile(fileName, bytes)) return LoadResult::CannotOpen;
    return loadSharedBytes(films, std::make_shared<const std::string>(std::move(bytes)));
}

LoadResult loadDatabaseBytes(FilmCollection& films, std::string_view bytes) {
    return loadSharedBytes(films, std::make_shared<const std::string>(bytes));
}

bool loadDatabase(FilmCollection& films, const std::string& fileName) {
    return loadDatabaseFile(films, fileName) == LoadResult::Loaded;
}

std::string databaseBytes(const FilmCollection& films) {
    CountingSink count;
    count.put(kHeaderVf2);
    count.put(kEol);
    for (std::size_t i = 0; i < films.size(); ++i) emitFilm(count, films.at(i));
    std::string out(count.size, '\0');
    CopyingSink copy{out.data()};
    copy.put(kHeaderVf2);
    copy.put(kEol);
    for (std::size_t i = 0; i < films.size(); ++i) emitFilm(copy, films.at(i));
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

// Creates a new file beside the target with the default permissions (the umask applies).
int createTemporary(const std::filesystem::path& dir, const std::filesystem::path& target,
                    std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + ".tmp"))
                   .string();
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool saveDatabase(const FilmCollection& films, const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A link keeps pointing at the database: the file it names is the one replaced.
    fs::path target = fileName;
    if (!target.has_filename()) return false;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    // A database the user may not write stays as it is, even where the folder would allow
    // replacing it.
    if (exists && ::access(target.c_str(), W_OK) != 0) return false;
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";

    std::string tmpName;
    int fd = createTemporary(dir, target, tmpName);
    if (fd < 0) return false;
    // The saved file keeps the permissions of the file it replaces.
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && writeDatabase(fd, films) &&
              ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmpName.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpName.c_str());
        return false;
    }
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);  // best effort: makes the rename itself durable
        ::close(dirFd);
    }
    return true;
}

}  // namespace spulora
