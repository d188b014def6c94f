/*
 * Judges whether a text would survive being written and read back, and words the German refusal
 * when it would not. The single-text check looks up the rule of the text's kind, then tests
 * characters, edge blanks, list and tag shapes and finally length, and returns the first fault
 * with its byte position. The actor and crew checks test their parts first and then add up the
 * whole line, because two parts that each fit alone can be too long together. The byte counts here
 * mirror the line forms that formatActorLine and formatCrewLine build, so a change to one needs
 * the other.
 */
#include "db/stored_text.hpp"

#include "db/cp850_literal.hpp"
#include "db/database_file.hpp"
#include "db/film_text_form.hpp"
#include "db/text_helpers.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

// Every line the readers take holds at most this many bytes.
constexpr std::size_t kLineRoom = kMaxTextLength;

enum class Form : std::uint8_t {
    film,      // a film's text: database file, clipboard, stored queries
    settings,  // a value line of the settings file only
};

// The per-kind part of the character and blank tests; list, tag and length tests are keyed on the
// kind itself in checkStoredText and storedTextLimit.
struct KindRule {
    Form form;
    bool trimmed;          // the reader trims blanks at both ends
    std::string_view bad;  // characters beyond the line ends that the kind cannot hold
};

// A kind without a case of its own, such as title, crewName or category, falls to the default:
// film form, trimmed, no extra forbidden characters. The settings kinds are not trimmed, so " x"
// passes for a queryName but is an edgeBlank for a title.
KindRule ruleOf(StoredText kind) {
    switch (kind) {
        case StoredText::actorName:
            return {Form::film, true, "(*"};  // the name ends at the first "(" or "*"
        case StoredText::actorRole:
            return {Form::film, true, "*"};  // any "*" makes the entry a lead role
        case StoredText::crewProfession:
            return {Form::film, true, ":"};  // the profession ends at the first ":"
        case StoredText::defaultValue:
        case StoredText::queryName:
        case StoredText::numberCriterion:
        case StoredText::settingsText:
            return {Form::settings, false, {}};
        default:
            return {Form::film, true, {}};
    }
}

// For these three kinds checkStoredText also refuses the empty text and film tags.
bool isListEntry(StoredText kind) {
    return kind == StoredText::category || kind == StoredText::file || kind == StoredText::picture;
}

// CR and LF end a line and Ctrl-Z ends a file in every form; the clipboard text ends at a
// zero byte, so a film's text cannot hold one either.
bool endsLine(char c, Form form) {
    // A zero byte is therefore accepted in the settings kinds and refused in a title.
    return c == '\r' || c == '\n' || c == '\x1A' || (c == '\0' && form == Form::film);
}

// A position at or past the end gives a zero character instead of a read outside the text, as
// happens for an empty list entry, which is reported at 0.
TextCheck fault(TextFault what, StoredText kind, std::string_view text, std::size_t at) {
    return {what, kind, at, at < text.size() ? text[at] : '\0'};
}

// The room doubles as the position: it is the index of the first byte that no longer fits, and
// refusalMessage prints it as the allowed length.
TextCheck tooLong(StoredText kind, std::string_view text, std::size_t room) {
    return fault(TextFault::tooLong, kind, text, room);
}

}  // namespace

StoredText storedTextOf(TextField field) {
    switch (field) {
        case TextField::Title:
            return StoredText::title;
        case TextField::Producer:
            return StoredText::producer;
        case TextField::Director:
            return StoredText::director;
        case TextField::SoundType:
            return StoredText::soundType;
        case TextField::PictureFormat:
            return StoredText::pictureFormat;
        case TextField::RecordingMode:
            return StoredText::recordingMode;
        case TextField::Country:
            return StoredText::country;
    }
    // Reached only by a value that has no case above.
    return StoredText::title;
}

StoredText storedTextOf(ListField list) {
    switch (list) {
        case ListField::Categories:
            return StoredText::category;
        case ListField::Files:
            return StoredText::file;
        case ListField::Pictures:
            return StoredText::picture;
    }
    return StoredText::category;
}

// Takes from the line room what surrounds the text in the shortest line it can stand in. With 255
// bytes a role gets 250, since " N (" and ")" use five, and a profession gets 251, since the blank
// and ": N" use four.
std::size_t storedTextLimit(StoredText kind) {
    switch (kind) {
        case StoredText::actorName:  // " " name
        case StoredText::crewName:   // " " name
        case StoredText::category:   // " " entry
        case StoredText::file:
        case StoredText::picture:
            return kLineRoom - 1;
        case StoredText::actorRole:  // " N (" role ")"
            return kLineRoom - 5;
        case StoredText::crewProfession:  // " " profession ": N"
            return kLineRoom - 4;
        default:
            return kLineRoom;
    }
}

// The order of the tests decides which fault is reported: a text that is both too long and holds a
// line end is refused for the line end.
TextCheck checkStoredText(StoredText kind, std::string_view text) {
    const KindRule rule = ruleOf(kind);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (endsLine(c, rule.form) || rule.bad.find(c) != std::string_view::npos)
            return fault(TextFault::character, kind, text, i);
    }
    // The empty text has no edges, and front() and back() may not be called on it.
    if (rule.trimmed && !text.empty()) {
        if (text.front() == ' ') return fault(TextFault::edgeBlank, kind, text, 0);
        if (text.back() == ' ') return fault(TextFault::edgeBlank, kind, text, text.size() - 1);
    }
    if (isListEntry(kind)) {
        if (text.empty()) return fault(TextFault::empty, kind, text, 0);
        if (filmTagOf(text) != FilmTag::None) return fault(TextFault::filmTag, kind, text, 0);
    }
    // The settings reader ends a default list at such a line.
    if (kind == StoredText::defaultValue && isTagShaped(text))
        return fault(TextFault::tagShaped, kind, text, 0);
    // A crew name of 254 bytes fits, but one holding ":" has room for 252, because ": " must stand
    // before it.
    std::size_t room = storedTextLimit(kind);
    // A crew name with ":" and no profession follows an empty one (" : name").
    if (kind == StoredText::crewName && text.find(':') != std::string_view::npos) room -= 2;
    if (text.size() > room) return tooLong(kind, text, room);
    return {TextFault::none, kind};
}

// The role does not go through checkStoredText, as that would refuse "*" in a lead role too and
// measure the role against a one-character name.
TextCheck checkActorEntry(std::string_view name, std::string_view role, bool isLead) {
    if (TextCheck check = checkStoredText(StoredText::actorName, name); !check.ok()) return check;
    // The role alone is judged as a supporting role; a lead role may hold "*".
    for (std::size_t i = 0; i < role.size(); ++i) {
        // splitActorLine takes any "*" from the first "(" or "*" onwards as the lead mark, so one
        // inside a supporting role would turn it into a lead.
        if (endsLine(role[i], Form::film) || (role[i] == '*' && !isLead))
            return fault(TextFault::character, StoredText::actorRole, role, i);
    }
    if (!role.empty() && (role.front() == ' ' || role.back() == ' '))
        return fault(TextFault::edgeBlank, StoredText::actorRole, role,
                     role.front() == ' ' ? 0 : role.size() - 1);
    // The bytes around the parts: " *" is 2, " (" with ")" is 3, and " *(" with ")*" is 5. The 1
    // added below is the leading blank.
    std::size_t marks = role.empty() ? (isLead ? 2 : 0) : (isLead ? 5 : 3);
    std::size_t line = 1 + name.size() + marks + role.size();
    if (line <= kLineRoom) return {};
    std::size_t excess = line - kLineRoom;
    // The role is blamed while shortening it can cure the line. A supporting entry with a name of
    // 250 and a role of 10 makes 264 bytes, 9 too many, so the role has room for 1.
    if (excess < role.size()) return tooLong(StoredText::actorRole, role, role.size() - excess);
    // Cutting the whole role would leave no role at all, so the name is blamed instead: name 252
    // and role 5 make 261 bytes, and the name gets 246. The 0 keeps the unsigned subtraction from
    // wrapping when a very long role makes the excess larger than the name.
    return tooLong(StoredText::actorName, name, name.size() > excess ? name.size() - excess : 0);
}

TextCheck checkCrewEntry(std::string_view profession, std::string_view name) {
    if (TextCheck check = checkStoredText(StoredText::crewProfession, profession); !check.ok())
        return check;
    if (TextCheck check = checkStoredText(StoredText::crewName, name); !check.ok()) return check;
    // A name with ":" needs the separator even without a profession, or splitCrewLine would read
    // its front as the profession.
    bool colon = !profession.empty() || name.find(':') != std::string_view::npos;
    std::size_t line = 1 + profession.size() + (colon ? 2 : 0) + name.size();
    if (line <= kLineRoom) return {};
    std::size_t excess = line - kLineRoom;
    // The name is the end of the line: it is what the line would lose.
    if (excess < name.size()) return tooLong(StoredText::crewName, name, name.size() - excess);
    return tooLong(StoredText::crewProfession, profession,
                   profession.size() > excess ? profession.size() - excess : 0);
}

std::string storedTextLabel(StoredText kind) {
    switch (kind) {
        case StoredText::title:
            return "Titel";
        case StoredText::producer:
            return "Prod.";
        case StoredText::director:
            return "Regie";
        case StoredText::soundType:
            return "Tonart";
        case StoredText::pictureFormat:
            return "Bildformat";
        case StoredText::recordingMode:
            return "sp/lp";
        case StoredText::country:
            return "Land";
        case StoredText::actorName:
        case StoredText::crewName:
            return "Name";
        case StoredText::actorRole:
            return "Rolle";
        case StoredText::crewProfession:
            return "Beruf";
        case StoredText::category:
            return "Kategorie";
        case StoredText::file:
            return "Datei";
        case StoredText::picture:
            return "Bild";
        case StoredText::defaultValue:
            return "Vorgabe";
        case StoredText::queryName:
            return "Name der Abfrage";
        case StoredText::numberCriterion:
            return "Zahlenfeld";
        case StoredText::settingsText:
            return "Text";
    }
    return "Text";
}

// The label is inserted as given, so it must already be in code page 850.
std::string refusalMessage(const TextCheck& check, std::string_view label) {
    std::string field = "im Feld \"" + std::string(label) + "\"";
    std::string quotedStar = "\"*\"";
    switch (check.fault) {
        case TextFault::none:
            return {};
        case TextFault::character: {
            auto byte = static_cast<unsigned char>(check.character);
            // The byte is compared unsigned; as a signed char, a letter above 127 would be
            // negative and pass for a control character. Ctrl-Z is shown as the number 26.
            if (byte < 32)
                return "Fehler: Das Steuerzeichen " + std::to_string(byte) + " ist " + field +
                       " nicht erlaubt.";
            return "Fehler: Das Zeichen \"" + std::string(1, check.character) + "\" ist " + field +
                   " nicht erlaubt.";
        }
        case TextFault::edgeBlank:
            return "Fehler: Der Text " + field +
                   " darf nicht mit einem Leerzeichen beginnen oder enden.";
        case TextFault::tagShaped:
        case TextFault::filmTag:
            return "Fehler: Das Zeichen " + quotedStar + " ist " + field +
                   " nicht zugleich am Anfang und am Ende erlaubt.";
        case TextFault::empty:
            return "Fehler: Der Text " + field + " darf nicht leer sein.";
        // This literal holds the only letter outside ASCII in these messages, hence its _cp
        // suffix.
        case TextFault::tooLong:
            return "Fehler: Der Text " + field + " ist zu lang (höchstens "_cp +
                   std::to_string(check.position) + " Zeichen).";
    }
    return {};
}

}  // namespace spulora
