#include "db/database_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace spulora {
namespace {

constexpr std::string_view kEol = "\r\n";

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

std::int16_t* numberField(FilmRecord& film, std::string_view line) {
    if (line == "*NR*") return &film.cassetteNumber;
    if (line == "*RF*") return &film.position;
    if (line == "*JA*") return &film.year;
    if (line == "*LZ*") return &film.runningTime;
    return nullptr;
}

std::optional<TextField> textField(std::string_view line) {
    for (const auto& t : kTextTags)
        if (t.tag == line) return t.field;
    return std::nullopt;
}

std::optional<ListField> listField(std::string_view line) {
    if (line == "*KA*") return ListField::Categories;
    if (line == "*DA*") return ListField::Files;
    if (line == "*BI*") return ListField::Pictures;
    return std::nullopt;
}

void line(std::string& out, std::string_view text) {
    out.append(text);
    out.append(kEol);
}

// Appends a stored text to a value line. Line ends and Ctrl-Z cannot be part of a value
// line, and one written there would cut the film (or the rest of the file) on reading:
// they are written as blanks. Texts from files never hold them, so such files are unchanged.
void appendValue(std::string& out, std::string_view text) {
    std::size_t from = out.size();
    out.append(text);
    if (text.find_first_of("\r\n\x1A") == std::string_view::npos) return;
    for (std::size_t i = from; i < out.size(); ++i)
        if (out[i] == '\r' || out[i] == '\n' || out[i] == '\x1A') out[i] = ' ';
}

void valueLine(std::string& out, std::string_view text) {
    appendValue(out, text);
    out.append(kEol);
}

void numberLines(std::string& out, std::string_view tag, std::int16_t value) {
    if (value == 0) return;
    line(out, tag);
    char digits[8];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    line(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void textLines(std::string& out, const FilmRecord& film, TextField field, std::string_view tag) {
    if (!film.isPresent(field)) return;
    line(out, tag);
    valueLine(out, film.text(field));
}

void listLines(std::string& out, std::string_view tag, const FilmRecord& film, ListField list) {
    std::size_t n = film.listSize(list);
    if (n == 0) return;
    line(out, tag);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(' ');
        valueLine(out, film.listEntry(list, i));
    }
}

// Lines up to the next tag-shaped line or the end; the tag-shaped line stays unread.
template <class F>
void forEachValueLine(LineReader& in, F&& f) {
    while (!in.atEnd() && !isTagShaped(in.peek())) f(in.next());
}

bool readWholeFile(const std::string& fileName, std::string& bytes) {
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file) return false;
    struct stat st {};
    if (fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return false;
    }
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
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
    numberLines(out, "*NR*", film.cassetteNumber);
    numberLines(out, "*RF*", film.position);
    textLines(out, film, TextField::Title, "*FT*");
    textLines(out, film, TextField::Producer, "*PR*");
    textLines(out, film, TextField::Director, "*RE*");
    listLines(out, "*KA*", film, ListField::Categories);
    if (film.actorCount() > 0) {
        line(out, "*SS*");
        // The actor line form of formatActorLine, written in place.
        for (std::size_t i = 0; i < film.actorCount(); ++i) {
            ActorEntry a = film.actor(i);
            out.push_back(' ');
            appendValue(out, a.name);
            if (!a.role.empty()) {
                out.append(a.isLead ? " *(" : " (");
                appendValue(out, a.role);
                out.append(a.isLead ? ")*" : ")");
            } else if (a.isLead) {
                out.append(" *");
            }
            out.append(kEol);
        }
    }
    if (film.crewCount() > 0) {
        line(out, "*MA*");
        for (std::size_t i = 0; i < film.crewCount(); ++i) {
            CrewEntry c = film.crewMember(i);
            out.push_back(' ');
            if (!c.profession.empty()) {
                appendValue(out, c.profession);
                out.append(": ");
            }
            valueLine(out, c.name);
        }
    }
    textLines(out, film, TextField::SoundType, "*TA*");
    textLines(out, film, TextField::PictureFormat, "*BF*");
    textLines(out, film, TextField::RecordingMode, "*SL*");
    textLines(out, film, TextField::Country, "*LA*");
    numberLines(out, "*JA*", film.year);
    numberLines(out, "*LZ*", film.runningTime);
    listLines(out, "*DA*", film, ListField::Files);
    listLines(out, "*BI*", film, ListField::Pictures);
    line(out, "*END*");
}

std::ostream& operator<<(std::ostream& os, const FilmRecord& film) {
    std::string text;
    writeFilm(text, film);
    return os << text;
}

bool readFilm(LineReader& in, FilmRecord& film) {
    while (!in.atEnd()) {
        std::string_view current = in.next();
        if (current == "*END*") return true;
        if (std::int16_t* number = numberField(film, current)) {
            *number = parseNumber(in.next()).value;  // a malformed value reads as 0
        } else if (auto field = textField(current)) {
            film.setText(*field, trimBlanks(in.next()));
        } else if (auto list = listField(current)) {
            forEachValueLine(in, [&](std::string_view v) { film.addToList(*list, trimBlanks(v)); });
        } else if (current == "*SS*") {
            std::vector<ActorLine> actors;
            forEachValueLine(in, [&](std::string_view v) { actors.push_back(parseActorLine(v)); });
            std::reverse(actors.begin(), actors.end());  // added in reverse file order
            film.addActors(actors);
        } else if (current == "*MA*") {
            std::vector<CrewLine> crew;
            forEachValueLine(in, [&](std::string_view v) { crew.push_back(parseCrewLine(v)); });
            std::reverse(crew.begin(), crew.end());
            film.addCrewMembers(crew);
        } else {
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

LoadResult loadDatabaseFile(FilmCollection& films, const std::string& fileName) {
    std::string bytes;
    if (!readWholeFile(fileName, bytes)) return LoadResult::CannotOpen;
    return loadDatabaseBytes(films, bytes);
}

LoadResult loadDatabaseBytes(FilmCollection& films, std::string_view bytes) {
    LineReader in(bytes);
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

    std::vector<FilmRecord> loaded;
    while (!in.atEnd()) {
        FilmRecord film;
        if (!reader(in, film)) continue;
        if (loaded.size() == FilmCollection::kMaxFilms) return LoadResult::TooManyFilms;
        film.shrinkToFit();
        loaded.push_back(std::move(film));
    }
    films.insertFilms(std::move(loaded));
    return LoadResult::Loaded;
}

bool loadDatabase(FilmCollection& films, const std::string& fileName) {
    return loadDatabaseFile(films, fileName) == LoadResult::Loaded;
}

std::string databaseBytes(const FilmCollection& films) {
    std::string out;
    out.reserve(64 + films.size() * 400);
    line(out, kHeaderVf2);
    for (std::size_t i = 0; i < films.size(); ++i) writeFilm(out, films.at(i));
    return out;
}

namespace {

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

    std::string bytes = databaseBytes(films);
    std::string tmpName;
    int fd = createTemporary(dir, target, tmpName);
    if (fd < 0) return false;
    // The saved file keeps the permissions of the file it replaces.
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) &&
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
