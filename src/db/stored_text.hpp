#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/film_record.hpp"

// Which texts the program can store and give back unchanged.
//
// Every text a dialog accepts must come back byte for byte after saving and loading (the
// database file, the settings file with its default lists and stored queries) and after
// copying and pasting a film (the clipboard form). Each kind of stored text travels through
// its own writers and readers, and each of them treats a few characters specially: line ends
// split a line, the reader trims blanks at both ends, "(" and "*" end an actor's name, "*"
// marks a lead role, ":" ends a profession, a clipboard list ends at a tag line, a default
// list ends at a line that begins and ends with "*", and every line holds at most 255 bytes.
//
// checkStoredText tells whether a text of one kind survives all of them and, when it does
// not, what is to blame, so that a dialog can refuse the input and say which character in
// which field. All texts are code page 850 bytes.
//
// Use in a dialog, after trimming the input as the dialog stores it:
//
//     TextCheck check = checkStoredText(StoredText::category, text);
//     if (!check.ok()) { show refusalMessage(check, storedTextLabel(check.kind)); keep open; }
//
// An actor or crew entry is one line of the film file: check it whole with checkActorEntry
// or checkCrewEntry, which also judge what the parts only do together (a "*" in the role of
// a supporting role, the length of the line).
//
// The empty text is never refused where a dialog gives it its own meaning: a single film text
// left empty is stored as absent, and an entry without name is not added. Only a list entry
// (category, file, picture) is refused when empty: the clipboard form skips empty lines.
namespace spulora {

enum class StoredText : std::uint8_t {
    // The single texts of a film, also the text criteria of a search or stored query.
    title,
    producer,
    director,
    soundType,
    pictureFormat,
    recordingMode,
    country,
    // Cast and crew entries, also the actor and crew name criteria. Alone, each part is
    // judged in the plainest entry it can stand in: a name as a supporting role without role
    // text, or as a crew member without profession; a role behind a one-character name in a
    // supporting role; a profession before a one-character name.
    actorName,
    actorRole,
    crewProfession,
    crewName,
    // The entries of a film's lists.
    category,
    file,
    picture,
    // Texts that live in the settings file only.
    defaultValue,     // an entry of a default value list ("Tonart", "Bildformat", "Land", ...)
    queryName,        // the name of a stored query
    numberCriterion,  // the number criterion texts of a search ("Kassetten-Nr.", "Jahr", ...)
    settingsText,     // any other text on a value line of its own: list titles, table filters
};
inline constexpr int kStoredTextKinds = 18;

enum class TextFault : std::uint8_t {
    none,
    character,  // `character`, at `position`, cannot be stored in this kind of text
    edgeBlank,  // a blank at the start or end (`position`): the reader trims it away
    tagShaped,  // begins and ends with "*" (position 0): a default list would end there
    filmTag,    // is a tag of the film form ("*FT*", "*END*", ...): a clipboard list ends there
    empty,      // an empty list entry: the clipboard form skips it
    tooLong,    // longer than its line can hold; `position` is the room, the first byte cut
};

struct TextCheck {
    TextFault fault = TextFault::none;
    StoredText kind = StoredText::title;  // the kind (for an entry: the part) to blame
    std::size_t position = 0;             // byte index into that part's text
    char character = 0;                   // the byte at `position` (for tagShaped: "*")

    bool ok() const { return fault == TextFault::none; }
};

// The kind of a film's single text and of a film's list entries.
StoredText storedTextOf(TextField field);
StoredText storedTextOf(ListField list);

// Whether `text`, stored as a text of `kind`, comes back byte for byte from every form it is
// written in. When it does not, the first fault: characters before the whole-text faults,
// and those before the length.
TextCheck checkStoredText(StoredText kind, std::string_view text);

// An actor entry as the film file, the clipboard and the settings file write it (one line
// " name", " name *", " name (role)" or " name *(role)*"): the checks of both parts, a "*" in
// the role of a supporting role, and the room of the line. The name is checked first.
TextCheck checkActorEntry(std::string_view name, std::string_view role, bool isLead);
// A crew entry (" profession: name", or " name"): both parts and the room of the line. The
// profession is checked first.
TextCheck checkCrewEntry(std::string_view profession, std::string_view name);

// The most bytes a text of this kind can hold (for the parts of an entry: as described at
// StoredText). An entry field that edits such a text takes this many characters, so that a
// stored text is always shown whole.
std::size_t storedTextLimit(StoredText kind);

// The German name of the field that edits a text of this kind, as the message names it
// ("Titel", "Name", "Rolle", "Beruf", "Kategorie", ...), in code page 850.
std::string storedTextLabel(StoredText kind);

// The German message that refuses the input, in code page 850, beginning with "Fehler:", for
// example: Fehler: Das Zeichen "(" ist im Feld "Name" nicht erlaubt.
// `label` names the field as the dialog shows it (storedTextLabel, or the dialog's own label).
// Empty for a check that is ok.
std::string refusalMessage(const TextCheck& check, std::string_view label);

}  // namespace spulora
