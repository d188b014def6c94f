#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/film_record.hpp"
#include "db/line_reader.hpp"

// Films as clipboard text: the tags of the database file, list lines without the leading
// blank, crew lines as "profession: name", lines joined with CR LF (no CR LF after the
// last line). Several films each end with "*END*"; a single film has none.
namespace spulora {

inline constexpr std::string_view kEndTag = "*END*";

// Appends the lines of one film (without "*END*"). Bytes that would end a line or the
// text when read back (CR, LF, Ctrl-Z, NUL) are written as blanks.
void writeFilmLines(const FilmRecord& film, std::vector<String255>& lines);

// Lines joined with CR LF, without a CR LF after the last one.
std::string joinClipboardLines(const std::vector<String255>& lines);
// The clipboard text of one film.
std::string filmClipboardText(const FilmRecord& film);
// The clipboard text of several films, each followed by "*END*", in the given order.
std::string filmsClipboardText(const std::vector<const FilmRecord*>& films);

// Supplies clipboard text line by line. A line ends at CR, LF or CR LF (text from any
// editor reads the same), is cut to 255 bytes, and the text ends at a zero byte or
// Ctrl-Z. Without text (the clipboard held none) it is exhausted from the start.
class ClipboardLineReader {
public:
    explicit ClipboardLineReader(std::optional<std::string_view> text);

    bool hasText() const { return hasText_; }
    bool atEnd() const { return lines_.atEnd(); }
    // The next line; the empty line when exhausted.
    std::string_view next() { return lines_.next(); }

private:
    bool hasText_;
    LineReader lines_;
};

// Reads one film into film (expected empty) from the reader's line on, up to and including
// the "*END*" that ends it, or to the end of the text. Values and list lines are trimmed;
// empty list lines and lines outside a list that are no tag are skipped. A list ends at
// the next tag of this form; other lines shaped like a tag are list values. Never fails.
void readFilmLines(ClipboardLineReader& in, FilmRecord& film);

// Every film of a clipboard text, in text order; films that read as empty are dropped.
std::vector<FilmRecord> readClipboardFilms(std::optional<std::string_view> text);

}  // namespace spulora
