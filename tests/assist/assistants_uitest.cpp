/*
 * Drives the numbering, actor and crew assistants through their dialogs and checks the films they
 * change. Tests put films straight into the document with add(), call ready() to get one undoable
 * change and a cleared modified flag, and queue dialog scripts before the key or menu command that
 * opens the first dialog; a script may queue further ones itself. At the end
 * expectHistoriesEmptied() or expectUnchanged() tells the outcomes apart: a carried out change
 * sets the flag and empties the undo history, a cancelled one leaves both alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "db/cp850_literal.hpp"
#include "print/recording_spooler.hpp"
#include "resources/ids.hpp"
#include "window/clipboard.hpp"

namespace spulora::test {
namespace {

using namespace spulora::literals;
using window::ctrl;
using window::DialogProbe;
using window::KeyEvent;

using Lines = std::vector<std::string>;

constexpr int kNotebook = 100;
// Control ids within a notebook page. kNames may equal kNotebook because the one is looked up in
// the page and the other in the dialog around it.
constexpr int kNames = 100, kNamesLabel = 101, kNameCount = 102, kFilms = 103, kFilmCount = 105;
// Page indexes of the letters M and S, counted from A = 0.
constexpr int M = 12, S = 18;

// One cast entry for add(). The lead flag decides whether the actor assistant lists the name when
// it is asked for lead roles only.
struct Actor {
    const char* name;
    bool lead;
};

class Assistants : public MainWindowTest {
protected:
    // The spooler is installed for the whole program, not per window, so it is taken out again
    // here before the next test runs.
    void TearDown() override {
        MainWindowTest::TearDown();
        installPrintSpooler(nullptr);
    }
    // Inserts the film directly into the document, without a dialog. The returned record is the
    // one in the collection, so a test can keep the pointer and read the names after a rename.
    FilmRecord* add(const char* title, std::int16_t cassette, std::vector<Actor> cast = {},
                    std::vector<std::pair<const char*, const char*>> crew = {}) {
        FilmRecord film;
        film.setText(TextField::Title, title);
        film.cassetteNumber = cassette;
        for (const Actor& a : cast) film.addActor(a.name, "", a.lead);
        for (const auto& [profession, name] : crew) film.addCrewMember(profession, name);
        return main->document().insertFilm(film);
    }
    // Films loaded, then one recorded change so that "~Rückgängig" is enabled.
    void ready() {
        // The films came in past the window's own commands, so the menu states have to be brought
        // up to date by hand.
        main->updateCommandStates();
        enterFilm("Zuletzt");
        // Cleared last, because entering the film above sets it. expectUnchanged() relies on this
        // 0 and on the enabled undo.
        main->modifiedFlag() = 0;
        ASSERT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
    }
    std::vector<int> cassettes() {
        std::vector<int> out;
        for (std::size_t i = 0; i < main->document().size(); ++i)
            out.push_back(main->document().at(i).cassetteNumber);
        return out;
    }
    // Queues the answer to the numbering dialog: 101 renumbers, 102 inserts, 103 deletes. The
    // script runs after this function has returned, so it has to capture its arguments by value.
    void numbering(int radio, std::string number) {
        user.on(ids::kNumberingDialog, [=](DialogProbe& d) {
            EXPECT_TRUE(d.isChecked(101));
            EXPECT_EQ(d.textLimit(105), 4);
            // 101 is already checked when the dialog opens, so it needs no click.
            if (radio != 101) d.click(radio);
            d.type(105, number);
            d.press(ids::kOk);
        });
    }
    void expectHistoriesEmptied() {
        EXPECT_EQ(main->modifiedFlag(), 1);
        EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));
        EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdRedo));
        EXPECT_TRUE(main->document().history().undoStack().isEmpty());
    }
    // Holds only after ready(), which sets up the state that is checked here.
    void expectUnchanged() {
        EXPECT_EQ(main->modifiedFlag(), 0);
        EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
    }
    // Queues the start dialog of the actor assistant. Radio 101 lists lead roles, 103 every role;
    // an empty initial leaves the entry field untouched.
    void actorStart(int radio, std::string initial) {
        user.on(ids::kActorAssistantDialog, [=](DialogProbe& d) {
            EXPECT_EQ(d.title(), "Schauspieler Assistent");
            EXPECT_TRUE(d.isChecked(101));
            if (radio != 101) d.click(radio);
            if (!initial.empty()) d.type(106, initial);
            d.press(ids::kOk);
        });
    }
    // Dialog 54 answered with a new name and the scope.
    void renameTo(std::string expectedOld, std::string newName, bool allFilms) {
        user.on(ids::kRenameNameDialog, [=](DialogProbe& d) {
            // Field 102 shows the old name and 103 is the entry, filled with the same name at
            // first. Radio 105, all films, is preselected; 106 limits the rename to the listed
            // films.
            EXPECT_EQ(d.text(102), expectedOld);
            EXPECT_EQ(d.text(103), expectedOld);
            EXPECT_TRUE(d.isChecked(105));
            // Blanks alone do not count as a name, so Ok is disabled. The blanks typed around the
            // real name next must not reach the films.
            d.type(103, "   ");
            EXPECT_FALSE(d.isEnabled(ids::kOk));
            d.type(103, "  " + newName + " ");
            if (!allFilms) d.click(106);
            d.press(ids::kOk);
        });
    }
    // Ctrl+S, every role: the first name of page "S" is renamed through dialog 54.
    void renameFirstActorOfPageS(window::ScriptedUser::DialogScript rename) {
        actorStart(103, "");
        // Queued before the notebook script runs, since the double click in there opens this
        // dialog.
        user.on(ids::kRenameNameDialog, std::move(rename));
        user.on(ids::kNameListNotebook, [](DialogProbe& d) {
            d.turnTo(kNotebook, S);
            d.page(kNotebook, S).doubleClick(kNames, 0);
            d.press(ids::kEnd);
        });
        frame->key(KeyEvent::charKey('s', ctrl));
    }
    // Ctrl+M, the professions: the first is renamed through dialog 17.
    void renameFirstProfession(window::ScriptedUser::DialogScript rename) {
        user.on(ids::kCrewAssistantDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        // The rename script is queued only once the list is open, directly before the double click
        // that needs it.
        user.on(ids::kProfessionListDialog, [this, rename](DialogProbe& d) {
            user.on(ids::kRenameTitleDialog, rename);
            d.doubleClick(100, 0);
            d.press(ids::kEnd);
        });
        frame->key(KeyEvent::charKey('m', ctrl));
    }
    // Has to be called before the Ok that is refused, because the message box opens during that
    // press.
    void expectRefusal(std::string message) {
        user.on(ids::kTextRefusedDialog, [message](DialogProbe& m) {
            EXPECT_EQ(m.text(ids::kMessageLine1), message);
            m.press(ids::kOk);
        });
    }
    // Names in the order the record holds them, which the rename tests need to see where a renamed
    // entry ends up.
    Lines actorsOf(const FilmRecord* film) {
        Lines out;
        for (std::size_t i = 0; i < film->actorCount(); ++i) out.emplace_back(film->actor(i).name);
        return out;
    }
};

// ---- Numbering ----

TEST_F(Assistants, NumberingChangesTheCollectionAndEmptiesTheHistories) {
    // Renumbering closes the gaps from the number on: 1, 2, 5, 9 from 3 gives 1, 2, 3, 4.
    // Inserting 3 moves 3 and 4 up to 4 and 5. Deleting 3 removes both films with that number and
    // moves 4 down to 3.
    struct Case {
        const char* what;
        std::vector<int> before;
        int radio;
        const char* number;
        std::vector<int> after;  // in title order, the film "Zuletzt" (0) first
    } cases[] = {
        {"renumber from 3", {1, 2, 5, 9}, 101, "3", {0, 1, 2, 3, 4}},
        {"insert 3", {1, 3, 4}, 102, "3", {0, 1, 4, 5}},
        {"delete 3", {1, 3, 3, 4}, 103, "3", {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with a new start, so no films of the case before are left in the
        // collection.
        start();
        // The titles "a", "b", "c" keep the films in the order of the case. "Zuletzt" comes before
        // them because a capital Z has a lower character code than a small a.
        for (std::size_t i = 0; i < c.before.size(); ++i)
            add(std::string(1, static_cast<char>('a' + i)).c_str(),
                static_cast<std::int16_t>(c.before[i]));
        ready();
        numbering(c.radio, c.number);
        frame->key(KeyEvent::charKey('n', ctrl));
        EXPECT_EQ(cassettes(), c.after);
        expectHistoriesEmptied();
        EXPECT_EQ(main->tableDataValid(), 0);
    }
}

TEST_F(Assistants, NumberingWithoutANumberOrCancelledChangesNothing) {
    start();
    add("a", 3);
    ready();
    // "x" is no number, so Ok has no effect even with delete chosen. The second dialog has a valid
    // number but is cancelled.
    numbering(103, "x");
    frame->chooseMenu(ids::kCmdNumbering);
    user.on(ids::kNumberingDialog, [](DialogProbe& d) {
        d.type(105, "3");
        d.press(ids::kCancel);
    });
    frame->chooseMenu(ids::kCmdNumbering);
    EXPECT_EQ(cassettes(), (std::vector<int>{0, 3}));
    expectUnchanged();
}

TEST_F(Assistants, InsertingBelowCassette32767IsRefusedWithAMessage) {
    start();
    add("a", 1);
    add("b", 32767);
    ready();
    // Inserting 1 would move 32767 up to 32768, which a std::int16_t cannot hold. The whole step
    // is refused, so film "a" keeps its 1 too.
    numbering(102, "1");
    user.on(ids::kNumberingNoRoomDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1),
                  "Fehler: Es kann keine Kassetten-Nummer eingefügt werden."_cp);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdNumbering);
    EXPECT_EQ(cassettes(), (std::vector<int>{0, 1, 32767}));
    expectUnchanged();
}

// ---- Actors ----

TEST_F(Assistants, ActorNotebookOpensAtTheInitialLetterWithTheNamesAndTheirFilms) {
    start();
    // "Eva Seitz" is entered twice and "Mia Muth" has no lead role: the first belongs to another
    // letter, the second must be missing from page M.
    add("Alpha", 1, {{"Max Moor", true}, {"Eva Seitz", true}, {"Eva Seitz", true}});
    add("Beta", 2, {{"Max Moor", true}, {"Mia Muth", false}});
    ready();
    actorStart(101, "m");
    user.on(ids::kNameListNotebook, [&](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Schauspielerliste");
        // The small "m" typed in the start dialog leads to the page of the capital letter.
        EXPECT_EQ(d.currentPage(kNotebook), M);
        for (int letter = 0; letter < 26; ++letter) {
            EXPECT_TRUE(d.isTabShown(kNotebook, letter)) << char('A' + letter);
        }
        EXPECT_EQ(d.statusText(kNotebook), "Schauspielernamen mit dem Anfangsbuchstaben \"M\"");
        DialogProbe page = d.page(kNotebook, M);
        EXPECT_EQ(page.items(kNames), Lines{"Max Moor"});  // lead roles only
        EXPECT_EQ(page.text(kNamesLabel), "Anzahl Schauspieler:");
        EXPECT_EQ(page.text(kNameCount), "1");
        EXPECT_TRUE(page.items(kFilms).empty());
        page.select(kNames, 0);
        EXPECT_EQ(page.items(kFilms), (Lines{"Alpha", "Beta"}));
        EXPECT_EQ(page.text(kFilmCount), "2");
        // Deselecting the name empties the film list, and the count becomes blank rather than "0".
        page.select(kNames, 0, false);
        EXPECT_TRUE(page.items(kFilms).empty());
        EXPECT_EQ(page.text(kFilmCount), "");

        // With an initial letter every other page stays empty.
        d.turnTo(kNotebook, S);
        EXPECT_TRUE(d.page(kNotebook, S).items(kNames).empty());
        EXPECT_EQ(d.page(kNotebook, S).text(kNameCount), "0");
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('s', ctrl));
    expectUnchanged();
}

TEST_F(Assistants, PopupMenuShowsCopiesAndPrintsTheSelectedFilm) {
    auto spooler = std::make_shared<RecordingSpooler>();
    installPrintSpooler(spooler);  // no queue: the printer cannot be initialised
    start();
    add("Alpha", 1, {{"Eva Seitz", false}});
    ready();
    actorStart(102, "");
    user.on(ids::kNameListNotebook, [&](DialogProbe& d) {
        // Without an initial letter the notebook opens at its first page.
        EXPECT_EQ(d.currentPage(kNotebook), 0);
        d.turnTo(kNotebook, S);
        DialogProbe page = d.page(kNotebook, S);
        page.select(kNames, 0);
        // No popup answer is queued yet, as this click must not open a menu.
        page.rightClick(kFilms);  // no film selected: no menu
        page.select(kFilms, 0);
        // Each popup answer serves one right click: copy, show, print and preview follow one
        // another, each queued just before its click.
        user.onPopup(ids::kFilmPopupMenu, [](window::PopupProbe& p) {
            EXPECT_TRUE(p.has(ids::kPopupShowFilm));
            p.choose(ids::kPopupCopyFilm);
        });
        page.rightClick(kFilms);
        user.onPopup(ids::kFilmPopupMenu,
                     [](window::PopupProbe& p) { p.choose(ids::kPopupShowFilm); });
        user.on(ids::kFilmDisplayDialog, [](DialogProbe& f) {
            EXPECT_EQ(f.text(ids::kFilmTitle), "Alpha");
            f.press(ids::kOk);
        });
        page.rightClick(kFilms);
        user.onPopup(ids::kFilmPopupMenu,
                     [](window::PopupProbe& p) { p.choose(ids::kPopupPrintFilm); });
        user.on(ids::kPrinterFailedDialog, [](DialogProbe& m) { m.press(ids::kOk); });
        page.rightClick(kFilms);
        // Without a printer there is no preview either.
        user.onPopup(ids::kFilmPopupMenu,
                     [](window::PopupProbe& p) { p.choose(ids::kPopupPreviewFilm); });
        user.on(ids::kPrinterFailedDialog, [](DialogProbe& m) { m.press(ids::kOk); });
        page.rightClick(kFilms);
        // A double click on the film opens the same display as the menu entry does.
        user.on(ids::kFilmDisplayDialog, [](DialogProbe& f) { f.press(ids::kOk); });
        page.doubleClick(kFilms, 0);
        d.press(ids::kEnd);
    });
    frame->chooseMenu(ids::kCmdActorAssistant);
    window::ClipboardText clip = window::clipboardText();
    EXPECT_NE(clip.text.find("Alpha"), std::string::npos);
    // Neither print nor preview may have handed over a job, since both ended with the printer
    // message.
    EXPECT_TRUE(spooler->jobs.empty());
    expectUnchanged();
}

TEST_F(Assistants, RenameMergesIntoAnExistingNameInAllFilms) {
    start();
    // Three situations in one rename: "A" has only the old name, "B" has both the old and the new
    // one, and "C" has the new one and a longer name that merely begins like the old.
    FilmRecord* a = add("A", 1, {{"Jon Schulz", true}, {"Zeno Sand", true}});
    FilmRecord* b = add("B", 2, {{"John Schulz", true}, {"Jon Schulz", false}});
    FilmRecord* c = add("C", 3, {{"John Schulz", true}, {"Jon Schulzberg", true}});
    ready();
    actorStart(103, "s");
    renameTo("Jon Schulz", "John Schulz", true);
    user.on(ids::kNameListNotebook, [&](DialogProbe& d) {
        DialogProbe page = d.page(kNotebook, S);
        // Sorted by surname, then first name: Sand, Schulz, Schulz, Schulzberg. Index 2 is
        // therefore "Jon Schulz".
        EXPECT_EQ(page.items(kNames),
                  (Lines{"Zeno Sand", "John Schulz", "Jon Schulz", "Jon Schulzberg"}));
        page.doubleClick(kNames, 2);
        EXPECT_EQ(page.items(kNames), (Lines{"Zeno Sand", "John Schulz", "Jon Schulzberg"}));
        // The selection goes to the entry that took over the name. Its films are listed once each,
        // although "B" now holds the name twice.
        EXPECT_EQ(page.selected(kNames), 1);
        EXPECT_EQ(page.items(kFilms), (Lines{"A", "B", "C"}));
        EXPECT_EQ(page.text(kFilmCount), "3");
        EXPECT_EQ(page.text(kNameCount), "3");
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('s', ctrl));
    // The renamed entry moves to the end of the cast, so "Zeno Sand" is first now.
    EXPECT_EQ(actorsOf(a), (Lines{"Zeno Sand", "John Schulz"}));
    EXPECT_EQ(actorsOf(b), (Lines{"John Schulz", "John Schulz"}));
    EXPECT_EQ(actorsOf(c), (Lines{"John Schulz", "Jon Schulzberg"}));  // only equal names
    expectHistoriesEmptied();
}

TEST_F(Assistants, RenameOfTheListedFilmsOnlyMovesTheNameToItsPage) {
    start();
    FilmRecord* lead = add("Lead", 1, {{"Eva Seitz", true}});
    FilmRecord* side = add("Side", 2, {{"Eva Seitz", false}});
    ready();
    actorStart(101, "");
    // With false the rename covers only the films listed under the name, and that list was built
    // from lead roles.
    renameTo("Eva Seitz", "Eva Maria", false);
    user.on(ids::kNameListNotebook, [&](DialogProbe& d) {
        d.turnTo(kNotebook, S);
        DialogProbe page = d.page(kNotebook, S);
        page.doubleClick(kNames, 0);
        EXPECT_TRUE(page.items(kNames).empty());
        EXPECT_EQ(page.text(kNameCount), "0");
        // The page follows the surname: from "Seitz" to "Maria" the entry leaves S and turns up at
        // M.
        d.turnTo(kNotebook, M);
        EXPECT_EQ(d.page(kNotebook, M).items(kNames), Lines{"Eva Maria"});
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('s', ctrl));
    EXPECT_EQ(actorsOf(lead), Lines{"Eva Maria"});
    EXPECT_EQ(actorsOf(side), Lines{"Eva Seitz"});  // a supporting role: not listed
    expectHistoriesEmptied();
}

TEST_F(Assistants, RenameCancelledOrUnchangedChangesNothing) {
    start();
    add("A", 1, {{"Eva Seitz", true}});
    ready();
    actorStart(101, "");
    // Two answers for the same dialog are used in the order they were queued: the first double
    // click is cancelled, the second confirmed without typing.
    user.on(ids::kRenameNameDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
    user.on(ids::kRenameNameDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kNameListNotebook, [&](DialogProbe& d) {
        d.turnTo(kNotebook, S);
        DialogProbe page = d.page(kNotebook, S);
        page.doubleClick(kNames, 0);
        page.doubleClick(kNames, 0);
        EXPECT_EQ(page.items(kNames), Lines{"Eva Seitz"});
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('s', ctrl));
    expectUnchanged();
}

// A name longer than the entry's usual 40 characters is shown whole, and "~Ok" without
// typing changes no film: neither for an actor name nor for a profession.
TEST_F(Assistants, RenameShowsALongNameWholeAndOkWithoutTypingChangesNothing) {
    const std::string longName = "Eva Maria Magdalena Theresia Franziska von und zu Seitz-Sand";
    const std::string longProfession = "Zweite Kameraassistenz der zweiten und dritten Einheit";
    ASSERT_EQ(longName.size(), 60u);
    start();
    FilmRecord* film = add("A", 1, {{longName.c_str(), true}}, {{longProfession.c_str(), "Kai"}});
    ready();
    renameFirstActorOfPageS([&](DialogProbe& d) {
        EXPECT_EQ(d.text(102), longName);
        EXPECT_EQ(d.text(103), longName);
        // The entry must take at least 255 characters, or the long name would be cut and an Ok
        // without typing would change the film.
        EXPECT_GE(d.textLimit(103), 255);
        d.press(ids::kOk);
    });
    renameFirstProfession([&](DialogProbe& r) {
        EXPECT_EQ(r.text(103), longProfession);
        r.press(ids::kOk);
    });
    EXPECT_EQ(actorsOf(film), Lines{longName});
    EXPECT_EQ(film->crewMember(0).profession, longProfession);
    expectUnchanged();
}

// A new name the films could not give back is refused with a message that names the
// character (or the room the longest entry leaves), and the dialog stays open.
TEST_F(Assistants, RenameRefusesWhatTheFilmsCannotStore) {
    start();
    // The role uses up most of the entry: 1 + 3 + 200 + 2 = 206 bytes for blanks, marks and role,
    // so 255 - 206 = 49 remain for the name.
    const std::string role(200, 'r');
    FilmRecord* film = add("A", 1, {}, {{"Kamera", "Kai Kern"}});
    // add() enters actors with an empty role, so this one is added afterwards through the returned
    // record.
    film->addActor("Eva Seitz", role, true);
    ready();
    renameFirstActorOfPageS([&](DialogProbe& d) {
        d.type(103, "Eva (Evi) Seitz");
        expectRefusal("Fehler: Das Zeichen \"(\" ist im Feld \"Neuer Name\" nicht erlaubt.");
        d.press(ids::kOk);
        EXPECT_FALSE(d.isDismissed());
        // " " name " *(" role ")*": 255 bytes leave the name 49.
        d.type(103, std::string(50, 'e'));
        // With 50 characters the name is one too long. The literal is split after \x94 because the
        // following "c" is a hex digit and would be read as part of the escape.
        expectRefusal(
            "Fehler: Der Text im Feld \"Neuer Name\" ist zu lang (h\x94"
            "chstens 49 Zeichen).");
        d.press(ids::kOk);
        d.press(ids::kCancel);
    });
    renameFirstProfession([&](DialogProbe& r) {
        // Other characters are barred here than in a name: the colon is refused, while the
        // parentheses refused above are accepted.
        r.type(103, "Kamera: zweite Einheit");
        expectRefusal("Fehler: Das Zeichen \":\" ist im Feld \"Neue Bezeichnung\" nicht erlaubt.");
        r.press(ids::kOk);
        r.type(103, "Kamera (zweite Einheit)");
        r.press(ids::kOk);
    });
    EXPECT_EQ(actorsOf(film), Lines{"Eva Seitz"});
    EXPECT_EQ(film->actor(0).role, role);
    EXPECT_EQ(film->crewMember(0).profession, "Kamera (zweite Einheit)");
}

// ---- Crew ----

TEST_F(Assistants, ProfessionListRenamesAProfessionInEveryFilm) {
    start();
    // "Kamera" and "kamera" count as two professions, so upper and lower case must be kept apart
    // in the list and in the rename.
    FilmRecord* a = add("A", 1, {}, {{"Kamera", "Kurt Kahn"}, {"kamera", "Lea Licht"}});
    FilmRecord* b = add("B", 2, {}, {{"Schnitt", "Sara Sinn"}, {"Kamera", "Kai Kern"}});
    ready();
    user.on(ids::kCrewAssistantDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isChecked(101));
        d.press(ids::kOk);
    });
    user.on(ids::kProfessionListDialog, [&](DialogProbe& d) {
        EXPECT_EQ(d.items(100), (Lines{"Kamera", "Schnitt", "kamera"}));
        EXPECT_EQ(d.text(102), "3");
        d.press(ids::kNamesButton);  // nothing selected: nothing happens
        d.select(100, 0);
        user.on(ids::kNameListNotebook, [](DialogProbe& n) {
            EXPECT_EQ(n.title(), "Mitarbeiterliste: Kamera");
            EXPECT_EQ(n.currentPage(kNotebook), 0);
            EXPECT_EQ(n.statusText(kNotebook), "Mitarbeiternamen mit dem Anfangsbuchstaben \"A\"");
            // Page 10 is the letter K.
            n.turnTo(kNotebook, 10);
            DialogProbe page = n.page(kNotebook, 10);
            EXPECT_EQ(page.text(kNamesLabel), "Anzahl Mitarbeiter:");
            EXPECT_EQ(page.items(kNames), (Lines{"Kurt Kahn", "Kai Kern"}));
            n.press(ids::kEnd);
        });
        d.press(ids::kNamesButton);
        user.on(ids::kRenameTitleDialog, [](DialogProbe& r) {
            EXPECT_EQ(r.text(102), "Kamera");
            // The blanks are dropped and the result matches a profession that exists already, so
            // the two list lines become one and the count falls from 3 to 2.
            r.type(103, " Schnitt ");
            r.press(ids::kOk);
        });
        d.doubleClick(100, 0);
        EXPECT_EQ(d.items(100), (Lines{"Schnitt", "kamera"}));
        EXPECT_EQ(d.selected(100), 0);
        EXPECT_EQ(d.text(102), "2");
        d.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('m', ctrl));
    EXPECT_EQ(a->crewMember(0).profession, "Schnitt");
    EXPECT_EQ(a->crewMember(1).profession, "kamera");
    EXPECT_EQ(b->crewMember(0).profession, "Schnitt");
    // This member had "Kamera" before and now shares "Schnitt" with the other one; both stay in
    // the film.
    EXPECT_EQ(b->crewMember(1).profession, "Schnitt");
    expectHistoriesEmptied();
}

TEST_F(Assistants, CrewNamesAreRenamedKeepingTheirProfessions) {
    start();
    FilmRecord* a =
        add("A", 1, {}, {{"Kamera", "Kurt Kahn"}, {"Ton", "Kurt Kahn"}, {"", "Olaf Ohne"}});
    ready();
    user.on(ids::kCrewAssistantDialog, [](DialogProbe& d) {
        // Radio 102 lists the crew names across all professions, including a member whose
        // profession is empty.
        d.click(102);
        d.press(ids::kOk);
    });
    renameTo("Kurt Kahn", "Kurt Kuhn", true);
    user.on(ids::kNameListNotebook, [&](DialogProbe& n) {
        EXPECT_EQ(n.title(), "Mitarbeiterliste");
        // Page 14 is the letter O, where the member without a profession must appear.
        n.turnTo(kNotebook, 14);
        EXPECT_EQ(n.page(kNotebook, 14).items(kNames), Lines{"Olaf Ohne"});
        n.turnTo(kNotebook, 10);
        DialogProbe page = n.page(kNotebook, 10);
        page.select(kNames, 0);
        // The crew list has one line for each entry, unlike the actor list, which names a film
        // once.
        EXPECT_EQ(page.items(kFilms), (Lines{"A", "A"}));  // two professions in one film
        EXPECT_EQ(page.text(kFilmCount), "2");
        page.doubleClick(kNames, 0);
        EXPECT_EQ(page.items(kNames), Lines{"Kurt Kuhn"});
        n.press(ids::kEnd);
    });
    frame->key(KeyEvent::charKey('m', ctrl));
    ASSERT_EQ(a->crewCount(), 3u);
    // The renamed entries are put behind the others in their old order: "Olaf Ohne" moves from
    // index 2 to 0, "Kamera" from 0 to 1 and "Ton" from 1 to 2.
    EXPECT_EQ(a->crewMember(1).profession, "Kamera");
    EXPECT_EQ(a->crewMember(1).name, "Kurt Kuhn");
    EXPECT_EQ(a->crewMember(2).profession, "Ton");
    EXPECT_EQ(a->crewMember(2).name, "Kurt Kuhn");
    expectHistoriesEmptied();
}

}  // namespace
}  // namespace spulora::test
