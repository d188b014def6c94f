#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/clipboard_form.hpp"
#include "db/database_file.hpp"
#include "db/stored_text.hpp"
#include "dialogs/cast_entry_dialogs.hpp"
#include "dialogs/film_entry_dialog.hpp"
#include "prefs/defaults_dialog.hpp"
#include "prefs/print_settings_dialog.hpp"
#include "prefs/settings_file.hpp"
#include "resources/ids.hpp"
#include "search/criteria_dialog.hpp"
#include "table/table_dialogs.hpp"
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

// Dialogs 7 and 8: an actor or crew member is taken exactly when the film can store it
// ("Kamera: zweite Einheit" cannot be a profession); a refusal puts the focus on the field
// that holds the character, and the dialog stays open until the input is corrected.
TEST(StoredTextInput, CastEntriesTakeExactlyWhatTheFilmCanStore) {
    std::vector<EntryCase> cases = entryCases();
    cases.push_back({"Kamera: zweite Einheit", "Paul Kern"});
    cases.push_back({"", "Kamera: zweite Einheit"});
    for (bool actor : {true, false}) {
        for (const EntryCase& c : cases) {
            if (actor && c.first.empty()) continue;  // an actor without name is not stored
            SCOPED_TRACE((actor ? "actor " : "crew ") + c.first + " / " + c.second +
                         (c.lead ? " lead" : ""));
            TextCheck check = actor ? checkActorEntry(c.first, c.second, c.lead)
                                    : checkCrewEntry(c.first, c.second);
            bool firstToBlame =
                check.kind == StoredText::actorName || check.kind == StoredText::crewProfession;
            ScriptedUser user;
            user.on(actor ? ids::kActorEntryDialog : ids::kCrewEntryDialog, [&](DialogProbe& d) {
                d.type(ids::kCastFirstField, c.first);
                d.type(ids::kCastSecondField, c.second);
                if (actor && c.lead) d.click(ids::kCastLead);
                if (!check.ok())
                    expectRefusal(user, refusalMessage(check, storedTextLabel(check.kind)));
                d.press(ids::kOk);
                if (check.ok()) return;
                EXPECT_FALSE(d.isDismissed());
                EXPECT_EQ(d.focused(), firstToBlame ? ids::kCastFirstField : ids::kCastSecondField);
                d.press(ids::kCancel);
            });
            FilmRecord film;
            film.setText(TextField::Title, "Alien");
            ActorValues actorValues;
            CrewValues crewValues;
            int result = actor ? actorEntryDialog(actorValues, film, nullptr)
                               : crewEntryDialog(crewValues, film, nullptr);
            EXPECT_EQ(result, check.ok() ? ids::kOk : ids::kCancel);
            if (check.ok()) {
                if (actor)
                    film.addActor(actorValues.name, actorValues.role, actorValues.isLead);
                else
                    film.addCrewMember(crewValues.profession, crewValues.name);
                EXPECT_EQ(actor ? film.actor(0).name : film.crewMember(0).profession, c.first);
                EXPECT_EQ(actor ? film.actor(0).role : film.crewMember(0).name, c.second);
                expectComesBack(film);
            }
            user.expectAllShown();
        }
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

// Stored texts longer than their field's usual limit (typed into the settings by hand, or
// from a file) are shown whole, so that "~Ok" without typing keeps them: a suggestion chosen
// in the film form, a table filter, a list title.
TEST(StoredTextInput, LongStoredTextsAreShownWholeAndKept) {
    const std::string longText(60, 'L');
    ScriptedUser user;

    DefaultsLists suggestions;
    suggestions.countries.entries = {longText};
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        d.type(ids::kFilmTitle, "Alien");
        d.choose(ids::kFilmCountry, 0);
        d.press(ids::kOk);
    });
    FilmRecord film;
    ASSERT_TRUE(editFilmDialog(film, suggestions, nullptr));
    EXPECT_EQ(film.country(), longText);

    ColumnFilter filter;
    filter.text = longText;
    user.on(ids::kTableFilterDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    ASSERT_TRUE(editFilterDialog(filter, TableColumn::Title, nullptr));
    EXPECT_EQ(filter.text, longText);

    PrintSettings print;
    print.shortListTitle = longText;
    print.occupancySubtitle = longText;
    user.on(ids::kPrintSettingsDialog, [](DialogProbe& d) {
        d.page(100, 1).click(ids::kPrintListPageNumbers);
        d.turnTo(100, 3);
        d.page(100, 3).click(ids::kPrintListPageNumbers);
        d.press(ids::kOk);
    });
    ASSERT_TRUE(editPrintSettings(print, 2, nullptr));
    EXPECT_EQ(print.shortListTitle, longText);
    EXPECT_EQ(print.occupancySubtitle, longText);
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
