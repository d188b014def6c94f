#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "db/film_record.hpp"

// The tagged text of a film, as database files and the clipboard both hold it: one tag line
// per field ("*FT*", ...), its value on the following line or lines, "*END*" after a film.
namespace spulora {

enum class FilmTag : std::uint8_t {
    None,  // not a tag of a film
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

// The tag a line consists of; recognised by length and two middle bytes, as every line of a
// file is classified.
FilmTag filmTagOf(std::string_view line);

// The field a tag introduces, or nothing when it introduces another kind.
std::int16_t* numberFieldOf(FilmRecord& film, FilmTag tag);
std::optional<TextField> textFieldOf(FilmTag tag);
std::optional<ListField> listFieldOf(FilmTag tag);

// The file form puts a blank before every list line (so that no list value is taken for a
// tag) and "*END*" after the film; the clipboard form has neither.
enum class FilmTextForm { file, clipboard };

// A crew line without profession is the name alone, unless the name would read back as
// something else: with a ":" it would split into profession and name, and on the clipboard
// an empty line is skipped and a tag line ends the film's list. Such a name follows an
// empty profession (": name").
inline bool needsEmptyProfession(std::string_view name, FilmTextForm form) {
    if (name.find(':') != std::string_view::npos) return true;
    return form == FilmTextForm::clipboard && (name.empty() || filmTagOf(name) != FilmTag::None);
}

// An actor's line (without its line end) to a sink with put(std::string_view): the line form of
// formatActorLine. On the clipboard, where an empty line would be skipped, an actor without
// name, role or lead mark is "()".
template <class Sink>
void putActorLine(Sink& out, const ActorEntry& a, FilmTextForm form) {
    if (form == FilmTextForm::clipboard && a.name.empty() && a.role.empty() && !a.isLead) {
        out.put("()");
    }
    out.put(a.name);
    if (!a.role.empty()) {
        out.put(a.isLead ? " *(" : " (");
        out.put(a.role);
        out.put(a.isLead ? ")*" : ")");
    } else if (a.isLead) {
        out.put(" *");
    }
}

// A crew member's line (without its line end): the line form of formatCrewLine, with an empty
// profession where the name needs one.
template <class Sink>
void putCrewLine(Sink& out, const CrewEntry& c, FilmTextForm form) {
    if (!c.profession.empty()) {
        out.put(c.profession);
        out.put(": ");
    } else if (needsEmptyProfession(c.name, form)) {
        out.put(c.name.empty() ? ":" : ": ");
    }
    out.put(c.name);
}

// Writes a film to a sink with put(std::string_view) and put(char), every line followed by
// CR LF, fields in their fixed order, each only when it holds something. A film's texts
// hold no line ends, so every value stays on its line.
template <class Sink>
void emitFilm(Sink& out, const FilmRecord& film, FilmTextForm form) {
    constexpr std::string_view kEol = "\r\n";
    const bool file = form == FilmTextForm::file;
    auto number = [&](std::string_view tagLine, std::int16_t value) {
        if (value == 0) return;
        out.put(tagLine);
        char digits[6];  // "-32768" at most
        char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        out.put(kEol);
    };
    auto text = [&](std::string_view tagLine, TextField field) {
        if (!film.isPresent(field)) return;
        out.put(tagLine);
        out.put(film.text(field));
        out.put(kEol);
    };
    auto list = [&](std::string_view tagLine, ListField field) {
        std::size_t n = film.listSize(field);
        if (n == 0) return;
        out.put(tagLine);
        for (std::size_t i = 0; i < n; ++i) {
            if (file) out.put(' ');
            out.put(film.listEntry(field, i));
            out.put(kEol);
        }
    };

    number("*NR*\r\n", film.cassetteNumber);
    number("*RF*\r\n", film.position);
    text("*FT*\r\n", TextField::Title);
    text("*PR*\r\n", TextField::Producer);
    text("*RE*\r\n", TextField::Director);
    list("*KA*\r\n", ListField::Categories);
    if (film.actorCount() > 0) {
        out.put("*SS*\r\n");
        for (std::size_t i = 0; i < film.actorCount(); ++i) {
            if (file) out.put(' ');
            putActorLine(out, film.actor(i), form);
            out.put(kEol);
        }
    }
    if (film.crewCount() > 0) {
        out.put("*MA*\r\n");
        for (std::size_t i = 0; i < film.crewCount(); ++i) {
            if (file) out.put(' ');
            putCrewLine(out, film.crewMember(i), form);
            out.put(kEol);
        }
    }
    text("*TA*\r\n", TextField::SoundType);
    text("*BF*\r\n", TextField::PictureFormat);
    text("*SL*\r\n", TextField::RecordingMode);
    text("*LA*\r\n", TextField::Country);
    number("*JA*\r\n", film.year);
    number("*LZ*\r\n", film.runningTime);
    list("*DA*\r\n", ListField::Files);
    list("*BI*\r\n", ListField::Pictures);
    if (file) out.put("*END*\r\n");
}

}  // namespace spulora
