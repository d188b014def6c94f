#include "db/stored_text.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/clipboard_form.hpp"
#include "db/database_file.hpp"
#include "prefs/settings_file.hpp"

// The text rule as a property: for every kind of stored text and every probe text (each byte
// alone, inside, in front and at the end of a text; texts that look like tags; blanks at the
// edges; texts at and beyond their room), the rule accepts the text exactly when it comes
// back byte for byte from the real writers and readers: database file, clipboard form (one
// film and several), settings file (default lists, stored queries with their film part).
namespace spulora {
namespace {

std::vector<std::string> probeTexts(std::size_t limit) {
    std::vector<std::string> probes = {"",     " ",           "x ",     " x",    "*",       "**",
                                       "*x*",  "*Klassiker*", "*SEND*", "*AN*",  "*AB1*",   "*WF1*",
                                       "*VT*", "*WP*",        "*NTAB*", "*END*", "*END",    "END*",
                                       ": x",  "x: y",        "x (y)",  "x *",   "x *(y)*", "()"};
    for (std::string_view tag : {"*NR*", "*RF*", "*FT*", "*PR*", "*RE*", "*KA*", "*SS*", "*MA*",
                                 "*TA*", "*BF*", "*SL*", "*LA*", "*JA*", "*LZ*", "*DA*", "*BI*"})
        probes.emplace_back(tag);
    // Every byte alone and inside a text; at either end only the bytes below 128, among which
    // are all that any form treats specially.
    for (int b = 0; b < 256; ++b) {
        std::string c(1, static_cast<char>(b));
        probes.push_back(c);
        probes.push_back("A" + c + "B");
        if (b < 128) {
            probes.push_back(c + "AB");
            probes.push_back("AB" + c);
        }
    }
    for (std::size_t n :
         {limit - 2, limit - 1, limit, limit + 1, std::size_t{255}, std::size_t{256}})
        probes.push_back(std::string(n, 'n'));
    probes.push_back(std::string(limit - 1, 'n') + ":");
    return probes;
}

constexpr TextField kTextFields[] = {
    TextField::Title,         TextField::Producer,      TextField::Director, TextField::SoundType,
    TextField::PictureFormat, TextField::RecordingMode, TextField::Country};
constexpr ListField kListFields[] = {ListField::Categories, ListField::Files, ListField::Pictures};

// A film with one text of the kind (and a cassette number, so that it is never empty), and
// the text as the film holds it. An entry's other part is "N", for a supporting role.
struct Holding {
    FilmRecord film;
    std::string held;
    bool intact = true;  // the other part of an entry is unchanged
};

Holding filmHolding(StoredText kind, std::string_view text) {
    Holding h;
    FilmRecord& film = h.film;
    film.cassetteNumber = 7;
    for (TextField field : kTextFields) {
        if (storedTextOf(field) != kind) continue;
        film.setTextOrAbsent(field, text);
        h.held = film.text(field);
    }
    for (ListField list : kListFields) {
        if (storedTextOf(list) != kind) continue;
        film.addToList(list, text);
        h.held = film.listEntry(list, 0);
    }
    switch (kind) {
        case StoredText::actorName:
            film.addActor(text, "", false);
            h.held = film.actor(0).name;
            break;
        case StoredText::actorRole:
            film.addActor("N", text, false);
            h.held = film.actor(0).role;
            h.intact = film.actor(0).name == "N" && film.actor(0).isLead == 0;
            break;
        case StoredText::crewProfession:
            film.addCrewMember(text, "N");
            h.held = film.crewMember(0).profession;
            h.intact = film.crewMember(0).name == "N";
            break;
        case StoredText::crewName:
            film.addCrewMember("", text);
            h.held = film.crewMember(0).name;
            break;
        default:
            break;
    }
    return h;
}

// The film comes back unchanged from the database file, the clipboard (alone and among
// several films) and the film part of a stored query in the settings file.
bool filmComesBack(const FilmRecord& film) {
    FilmRecord other;
    other.setText(TextField::Title, "Zweiter Film");
    other.year = 1990;

    FilmCollection saved;
    saved.insertFilm(film);
    FilmCollection loaded;
    if (loadDatabaseBytes(loaded, databaseBytes(saved)) != LoadResult::Loaded ||
        loaded.size() != 1 || !(loaded.at(0) == film))
        return false;

    std::vector<FilmRecord> pasted = readClipboardFilms(filmClipboardText(film));
    if (pasted.size() != 1 || !(pasted[0] == film)) return false;
    pasted = readClipboardFilms(filmsClipboardText({&film, &other}));
    if (pasted.size() != 2 || !(pasted[0] == film) || !(pasted[1] == other)) return false;

    QueryDefinition query;
    query.FilmRecord::assign(film);
    std::string stored;
    writeQuery(stored, query);
    LineReader in(stored);
    QueryDefinition reread;
    return readQuery(in, reread) && in.atEnd() && static_cast<const FilmRecord&>(reread) == film;
}

// The film holds the text as given (a film changes what it cannot keep on the way in), and
// the film comes back.
bool filmSurvives(StoredText kind, std::string_view text) {
    Holding h = filmHolding(kind, text);
    return h.held == text && h.intact && filmComesBack(h.film);
}

// Settings around the text that notice anything lost after it.
bool settingsSurvive(StoredText kind, std::string_view text) {
    ProgramSettings settings;
    settings.frame = FramePosition{10, 20, 300, 400};
    settings.defaults.soundTypes.entries = {"Mono", "Stereo"};
    settings.defaults.countries.entries = {"D", "F"};
    settings.toolbar.setShown(0, 0, true);
    auto query = std::make_shared<QueryDefinition>();
    query->setText(TextField::Title, "Alien");
    query->yearText = "1979-";
    settings.queries[2] = query;
    switch (kind) {
        case StoredText::defaultValue:
            settings.defaults.pictureFormats.entries = {"4:3", String255(text), "16:9"};
            break;
        case StoredText::queryName:
            query->name = text;
            break;
        case StoredText::numberCriterion:
            query->cassetteNumberText = text;
            break;
        case StoredText::settingsText:
            settings.print.longListSubtitle = text;
            settings.table.filters[2].text = text;
            break;
        default:
            break;
    }
    ProgramSettings reread;
    readSettingsBytes(settingsBytes(settings), reread);
    if (!(reread == settings)) return false;
    switch (kind) {
        case StoredText::defaultValue:
            return reread.defaults.pictureFormats.entries.at(1) == text;
        case StoredText::queryName:
            return reread.queries[2] && reread.queries[2]->name == text;
        case StoredText::numberCriterion:
            return reread.queries[2] && reread.queries[2]->cassetteNumberText == text;
        default:
            return reread.print.longListSubtitle == text && reread.table.filters[2].text == text;
    }
}

bool survives(StoredText kind, std::string_view text) {
    switch (kind) {
        case StoredText::defaultValue:
        case StoredText::queryName:
        case StoredText::numberCriterion:
        case StoredText::settingsText:
            return settingsSurvive(kind, text);
        default:
            return filmSurvives(kind, text);
    }
}

std::string shown(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 32 || c >= 127)
            out += "\\x" + std::to_string(c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

// The rule refuses these although this program's reader would give them back: a default
// list value "*END*" is kept by this reader (it tolerates hand-typed files), but the file
// format ends a list at every line that begins and ends with "*".
bool refusedOnPurpose(StoredText kind, std::string_view text) {
    return kind == StoredText::defaultValue && text == "*END*";
}

TEST(StoredText, AcceptsExactlyWhatComesBackUnchanged) {
    for (int k = 0; k < kStoredTextKinds; ++k) {
        auto kind = static_cast<StoredText>(k);
        for (const std::string& text : probeTexts(storedTextLimit(kind))) {
            TextCheck check = checkStoredText(kind, text);
            bool back = survives(kind, text);
            if (check.ok()) {
                EXPECT_TRUE(back) << "kind " << k << " accepts \"" << shown(text)
                                  << "\", which does not come back";
            } else if (!refusedOnPurpose(kind, text)) {
                EXPECT_FALSE(back)
                    << "kind " << k << " refuses \"" << shown(text) << "\", which comes back";
            }
        }
    }
}

// Entries are judged whole: every name with every role, lead and supporting, and every
// profession with every name, including the lengths at the room of their line.
TEST(StoredText, AcceptsExactlyTheEntriesThatComeBackUnchanged) {
    std::vector<std::string> parts = {
        "",    "x",  "A(B", "A)B",  "A*B",   "A:B",  ")",     "(",    "*",
        ":",   " x", "x ",  "*FT*", "*END*", "A\tB", "A\x1A", "A\rB", std::string("A\0B", 3),
        "\x84"};
    for (std::size_t n : {100, 120, 150, 200, 248, 249, 250, 251, 252, 253, 254})
        parts.push_back(std::string(n, 'n'));
    for (const std::string& a : parts) {
        for (const std::string& b : parts) {
            for (bool lead : {false, true}) {
                if (a.empty()) continue;  // entries without name are never added
                FilmRecord film;
                film.cassetteNumber = 7;
                film.addActor(a, b, lead);
                ActorEntry held = film.actor(0);
                bool back =
                    held.name == a && held.role == b && held.isLead == lead && filmComesBack(film);
                EXPECT_EQ(checkActorEntry(a, b, lead).ok(), back)
                    << "actor \"" << shown(a) << "\" role \"" << shown(b) << "\" lead " << lead;
            }
            if (b.empty()) continue;
            FilmRecord film;
            film.cassetteNumber = 7;
            film.addCrewMember(a, b);
            CrewEntry held = film.crewMember(0);
            bool back = held.profession == a && held.name == b && filmComesBack(film);
            EXPECT_EQ(checkCrewEntry(a, b).ok(), back)
                << "profession \"" << shown(a) << "\" name \"" << shown(b) << "\"";
        }
    }
}

TEST(StoredText, NamesTheCharacterAndItsPlace) {
    struct Case {
        StoredText kind;
        std::string text;
        TextFault fault;
        std::size_t position;
        char character;
    };
    const Case cases[] = {
        {StoredText::crewProfession, "Kamera: zweite Einheit", TextFault::character, 6, ':'},
        {StoredText::actorName, "Paul (Pauli) Kern", TextFault::character, 5, '('},
        {StoredText::actorName, "Star*", TextFault::character, 4, '*'},
        {StoredText::actorRole, "Nr. *1", TextFault::character, 4, '*'},
        {StoredText::category, "*END*", TextFault::filmTag, 0, '*'},
        {StoredText::defaultValue, "*Mono*", TextFault::tagShaped, 0, '*'},
        {StoredText::title, "Titel ", TextFault::edgeBlank, 5, ' '},
        {StoredText::queryName, "a\rb", TextFault::character, 1, '\r'},
        {StoredText::category, "", TextFault::empty, 0, '\0'},
        {StoredText::file, std::string(255, 'f'), TextFault::tooLong, 254, 'f'},
        {StoredText::title, "Der Pate (Teil *2*)", TextFault::none, 0, '\0'},
        {StoredText::actorName, "Karl Weber Jr.: der Echte)", TextFault::none, 0, '\0'},
    };
    for (const Case& c : cases) {
        TextCheck check = checkStoredText(c.kind, c.text);
        EXPECT_EQ(check.fault, c.fault) << c.text;
        EXPECT_EQ(check.kind, c.kind) << c.text;
        EXPECT_EQ(check.position, c.position) << c.text;
        EXPECT_EQ(check.character, c.character) << c.text;
    }
    // An entry blames the part that holds the fault.
    EXPECT_EQ(checkActorEntry("Otto", "Nr. *1", false).kind, StoredText::actorRole);
    EXPECT_TRUE(checkActorEntry("Otto", "Nr. *1", true).ok());
    EXPECT_EQ(checkActorEntry("Ot(to", "Zeuge", false).kind, StoredText::actorName);
    TextCheck longRole = checkActorEntry(std::string(200, 'n'), std::string(100, 'r'), true);
    EXPECT_EQ(longRole.kind, StoredText::actorRole);
    EXPECT_EQ(longRole.position, 255u - 1 - 200 - 5);
    EXPECT_EQ(checkCrewEntry("Ka:mera", "Paul").kind, StoredText::crewProfession);
    EXPECT_EQ(checkCrewEntry(std::string(200, 'p'), std::string(100, 'n')).kind,
              StoredText::crewName);
}

TEST(StoredText, RefusalMessagesNameCharacterAndField) {
    const std::pair<TextCheck, std::string> cases[] = {
        {checkStoredText(StoredText::crewProfession, "Kamera: zweite Einheit"),
         "Fehler: Das Zeichen \":\" ist im Feld \"Beruf\" nicht erlaubt."},
        {checkStoredText(StoredText::queryName, "a\x1A"),
         "Fehler: Das Steuerzeichen 26 ist im Feld \"Name der Abfrage\" nicht erlaubt."},
        {checkStoredText(StoredText::defaultValue, "*END*"),
         "Fehler: Das Zeichen \"*\" ist im Feld \"Vorgabe\" nicht zugleich am Anfang und am "
         "Ende erlaubt."},
        {checkStoredText(StoredText::category, ""),
         "Fehler: Der Text im Feld \"Kategorie\" darf nicht leer sein."},
        {checkStoredText(StoredText::actorName, " Otto"),
         "Fehler: Der Text im Feld \"Name\" darf nicht mit einem Leerzeichen beginnen oder "
         "enden."},
        {checkStoredText(StoredText::picture, std::string(300, 'b')),
         "Fehler: Der Text im Feld \"Bild\" ist zu lang (h\x94"
         "chstens 254 Zeichen)."},
        {TextCheck{}, ""},
    };
    for (const auto& [check, message] : cases)
        EXPECT_EQ(refusalMessage(check, storedTextLabel(check.kind)), message);
    EXPECT_EQ(refusalMessage(checkStoredText(StoredText::actorName, "A*"), "Neuer Name"),
              "Fehler: Das Zeichen \"*\" ist im Feld \"Neuer Name\" nicht erlaubt.");
}

}  // namespace
}  // namespace spulora
