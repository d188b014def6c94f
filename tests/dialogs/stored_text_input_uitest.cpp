#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/clipboard_form.hpp"
#include "db/database_file.hpp"
#include "db/stored_text.hpp"
#include "dialogs/cast_entry_dialogs.hpp"
#include "dialogs/film_entry_dialog.hpp"
#include "prefs/defaults_dialog.hpp"
#include "prefs/settings_file.hpp"
#include "resources/ids.hpp"
#include "search/criteria_dialog.hpp"
#include "window/scripted_user.hpp"

// Every dialog that edits a stored text accepts exactly what comes back unchanged from the
// file and the clipboard (db/stored_text.hpp), and refuses the rest with a message that names
// the character and the field, staying open. Each family is driven with the characters the
// stored forms treat specially, in every field it has.
namespace spulora {
namespace {

using window::DialogProbe;
using window::ScriptedUser;

// The characters that can be typed and that some form treats specially.
const std::vector<std::string> kSpecials = {"(", ")", "*", ":", "*END*", "*FT*", "*x*", "\x84"};

// A film comes back unchanged from the database file and the clipboard.
void expectComesBack(const FilmRecord& film) {
    FilmCollection saved, loaded;
    saved.insertFilm(film);
    ASSERT_EQ(loadDatabaseBytes(loaded, databaseBytes(saved)), LoadResult::Loaded);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.at(0), film);
    std::vector<FilmRecord> pasted = readClipboardFilms(filmClipboardText(film));
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0], film);
}

// The message of a refusal is expected once, with this text.
void expectRefusal(ScriptedUser& user, std::string message) {
    user.on(ids::kTextRefusedDialog, [message](DialogProbe& m) {
        EXPECT_EQ(m.text(ids::kMessageLine1), message);
        m.press(ids::kOk);
    });
}

// The film entry form takes every special character in every text field, and the film it
// gives comes back unchanged.
TEST(StoredTextInput, FilmFormTakesWhatTheFilmCanStore) {
    const int fields[] = {ids::kFilmTitle,     ids::kFilmProducer,      ids::kFilmDirector,
                          ids::kFilmSoundType, ids::kFilmPictureFormat, ids::kFilmCountry};
    for (const std::string& special : kSpecials) {
        FilmRecord film;
        ScriptedUser user;
        user.on(ids::kFilmEntryDialog, [&](DialogProbe& d) {
            for (int id : fields) d.type(id, " A" + special + "B ");
            d.press(ids::kOk);
            EXPECT_TRUE(d.isDismissed()) << special;
        });
        ASSERT_TRUE(editFilmDialog(film, {}, nullptr));
        for (TextField field : {TextField::Title, TextField::Producer, TextField::Director,
                                TextField::SoundType, TextField::PictureFormat, TextField::Country})
            EXPECT_EQ(film.text(field), "A" + special + "B");
        expectComesBack(film);
        user.expectAllShown();
    }
}

struct EntryCase {
    std::string first;   // actor name, or profession
    std::string second;  // role, or crew name
    bool lead = false;
};

std::vector<EntryCase> entryCases() {
    std::vector<EntryCase> cases;
    for (const std::string& s : kSpecials) {
        for (bool lead : {false, true}) {
            cases.push_back({"Eva" + s + "Roth", "Zeugin", lead});
            cases.push_back({"Eva Roth", "Zeugin" + s, lead});
            cases.push_back({s, s, lead});
        }
    }
    return cases;
}

// Dialog 7: an actor is taken exactly when the film can store it; a refusal names the field
// that holds the character, and the dialog stays open until the input is corrected.
TEST(StoredTextInput, ActorEntryTakesExactlyWhatTheFilmCanStore) {
    for (const EntryCase& c : entryCases()) {
        SCOPED_TRACE(c.first + " / " + c.second + (c.lead ? " lead" : ""));
        TextCheck check = checkActorEntry(c.first, c.second, c.lead);
        ScriptedUser user;
        user.on(ids::kActorEntryDialog, [&](DialogProbe& d) {
            d.type(ids::kCastFirstField, c.first);
            d.type(ids::kCastSecondField, c.second);
            if (c.lead) d.click(ids::kCastLead);
            if (!check.ok())
                expectRefusal(user, refusalMessage(check, storedTextLabel(check.kind)));
            d.press(ids::kOk);
            if (check.ok()) return;
            EXPECT_FALSE(d.isDismissed());
            EXPECT_EQ(d.focused(), check.kind == StoredText::actorName ? ids::kCastFirstField
                                                                       : ids::kCastSecondField);
            d.press(ids::kCancel);
        });
        FilmRecord film;
        film.setText(TextField::Title, "Alien");
        ActorValues values;
        int result = actorEntryDialog(values, film, nullptr);
        EXPECT_EQ(result, check.ok() ? ids::kOk : ids::kCancel);
        if (check.ok()) {
            film.addActor(values.name, values.role, values.isLead);
            EXPECT_EQ(film.actor(0).name, c.first);
            EXPECT_EQ(film.actor(0).role, c.second);
            expectComesBack(film);
        }
        user.expectAllShown();
    }
}

// Dialog 8, as dialog 7: "Kamera: zweite Einheit" as a profession cannot be stored.
TEST(StoredTextInput, CrewEntryTakesExactlyWhatTheFilmCanStore) {
    std::vector<EntryCase> cases = entryCases();
    cases.push_back({"Kamera: zweite Einheit", "Paul Kern"});
    cases.push_back({"", "Kamera: zweite Einheit"});
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.first + " / " + c.second);
        TextCheck check = checkCrewEntry(c.first, c.second);
        ScriptedUser user;
        user.on(ids::kCrewEntryDialog, [&](DialogProbe& d) {
            d.type(ids::kCastFirstField, c.first);
            d.type(ids::kCastSecondField, c.second);
            if (!check.ok())
                expectRefusal(user, refusalMessage(check, storedTextLabel(check.kind)));
            d.press(ids::kOk);
            if (check.ok()) return;
            EXPECT_FALSE(d.isDismissed());
            EXPECT_EQ(d.focused(), check.kind == StoredText::crewProfession
                                       ? ids::kCastFirstField
                                       : ids::kCastSecondField);
            d.press(ids::kCancel);
        });
        FilmRecord film;
        film.setText(TextField::Title, "Alien");
        CrewValues values;
        int result = crewEntryDialog(values, film, nullptr);
        EXPECT_EQ(result, check.ok() ? ids::kOk : ids::kCancel);
        if (check.ok()) {
            film.addCrewMember(values.profession, values.name);
            EXPECT_EQ(film.crewMember(0).profession, c.first);
            EXPECT_EQ(film.crewMember(0).name, c.second);
            expectComesBack(film);
        }
        user.expectAllShown();
    }
}

TEST(StoredTextInput, RefusalNamesTheCharacterAndTheField) {
    ScriptedUser user;
    user.on(ids::kCrewEntryDialog, [&](DialogProbe& d) {
        d.type(ids::kCastFirstField, "Kamera: zweite Einheit");
        d.type(ids::kCastSecondField, "Paul Kern");
        expectRefusal(user, "Fehler: Das Zeichen \":\" ist im Feld \"Beruf\" nicht erlaubt.");
        d.press(ids::kOk);
        d.type(ids::kCastFirstField, "Kamera (zweite Einheit)");
        d.press(ids::kOk);
    });
    FilmRecord film;
    CrewValues values;
    EXPECT_EQ(crewEntryDialog(values, film, nullptr), ids::kOk);
    EXPECT_EQ(values.profession, "Kamera (zweite Einheit)");
    user.expectAllShown();
}

// Dialog 36: a default value is kept as typed, except one that begins and ends with "*",
// which would end its list in the settings file.
TEST(StoredTextInput, DefaultValueTakesExactlyWhatTheSettingsFileGivesBack) {
    for (const std::string& special : kSpecials) {
        for (const std::string& text :
             {special, " " + special + " ", "*" + special, special + "*"}) {
            SCOPED_TRACE(text);
            TextCheck check = checkStoredText(StoredText::defaultValue, text);
            ScriptedUser user;
            user.on(ids::kDefaultEntryDialog, [&](DialogProbe& d) {
                d.type(ids::kDefaultEntryField, text);
                if (!check.ok()) {
                    expectRefusal(user,
                                  "Fehler: Das Zeichen \"*\" ist im Feld \"Vorgabe\" nicht "
                                  "zugleich am Anfang und am Ende erlaubt.");
                }
                d.press(ids::kOk);
                if (!check.ok()) d.press(ids::kCancel);
            });
            std::optional<String255> value = defaultEntryDialog("", nullptr);
            EXPECT_EQ(value.has_value(), check.ok());
            if (value) {
                ProgramSettings settings, reread;
                settings.defaults.countries.entries = {*value, "D"};
                settings.print.longListTitle = "nach der Liste";
                readSettingsBytes(settingsBytes(settings), reread);
                EXPECT_EQ(reread.defaults, settings.defaults);
                EXPECT_EQ(reread.print, settings.print);
            }
            user.expectAllShown();
        }
    }
}

// The criteria form of a stored query: an actor criterion goes through dialog 27, which
// refuses a name the settings file could not give back.
TEST(StoredTextInput, QueryCriteriaRefuseWhatTheSettingsFileCannotGiveBack) {
    QueryDefinition query;
    ScriptedUser user;
    user.on(ids::kQueryCriteriaDialog, [](DialogProbe& d) {
        d.type(ids::kFilmTitle, "Der Pate (Teil *2*)");
        d.press(ids::kActorsButton);
        d.press(ids::kOk);
    });
    user.on(ids::kActorCriteriaDialog, [](DialogProbe& d) { d.press(ids::kEnterButton); });
    user.on(ids::kActorCriterionDialog, [&](DialogProbe& e) {
        e.type(ids::kCastFirstField, "Al *Pacino*");
        expectRefusal(user, "Fehler: Das Zeichen \"*\" ist im Feld \"Name\" nicht erlaubt.");
        e.press(ids::kOk);
        e.type(ids::kCastFirstField, "Al Pacino");
        e.press(ids::kOk);
    });
    user.on(ids::kActorCriteriaDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
    ASSERT_TRUE(runCriteriaDialog(query, {}, ids::kQueryCriteriaDialog, nullptr));
    EXPECT_EQ(query.title(), "Der Pate (Teil *2*)");
    ASSERT_EQ(query.actorCount(), 1u);
    EXPECT_EQ(query.actor(0).name, "Al Pacino");
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
