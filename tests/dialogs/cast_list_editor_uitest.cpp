/*
 * Runs the actor and crew list editors against scripted dialogs and compares the film's lines
 * afterwards. Each test first registers one handler per expected dialog, in the order in which
 * they appear, and then calls the editor, which works through them and changes the film it was
 * given. A change to the list closes the list dialog and opens it again with the sorted entries,
 * so it needs a further list handler; an action without effect continues in the same handler.
 * Entry and message dialogs run inside the press or double click that opens them.
 */
#include "dialogs/cast_list_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/film_form.hpp"
#include "resources/ids.hpp"
#include "support/unicode_clipboard.hpp"
#include "window/clipboard.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::ScriptedUser;
using Lines = std::vector<std::string>;

// The lead flag is a number in ActorLine but a bool in addActor, hence the comparison with 0.
FilmRecord filmWithActors(std::initializer_list<ActorLine> actors) {
    FilmRecord film;
    film.setText(TextField::Title, "Alien");
    for (const auto& a : actors) film.addActor(a.name, a.role, a.isLead != 0);
    return film;
}

// The new entry lands in front although Lang sorts before Roth, because leads come before
// supporting roles; surnames decide only within each group.
TEST(ActorListEditor, EnteringReopensWithTheSortedList) {
    FilmRecord film = filmWithActors({{"Otto Lang", "Zeuge", 0}});
    ScriptedUser user;
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Schauspieler bearbeiten");
        d.press(ids::kEnterButton);
    });
    user.on(ids::kActorEntryDialog, [](DialogProbe& e) {
        EXPECT_EQ(e.text(ids::kCastFirstField), "");
        EXPECT_FALSE(e.isChecked(ids::kCastLead));
        // The entry dialog shows the current list as well, still without the entry being typed.
        EXPECT_EQ(e.items(ids::kCastList), Lines{"Otto Lang (Zeuge)"});
        EXPECT_EQ(e.textLimit(ids::kCastFirstField), 32);
        // The blanks around the name are trimmed before it is stored; the list below shows "Eva
        // Roth" without them.
        e.type(ids::kCastFirstField, "  Eva Roth ");
        e.type(ids::kCastSecondField, "Kommissarin");
        e.click(ids::kCastLead);
        e.press(ids::kOk);
    });
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kCastList),
                  (Lines{"Eva Roth *(Kommissarin)*", "Otto Lang (Zeuge)"}));
        d.press(ids::kEnd);
    });
    // The handlers must be registered before this call, which returns only after the last list
    // dialog has ended.
    editActorList(film, nullptr);
    EXPECT_EQ(actorLines(film), (Lines{"Eva Roth *(Kommissarin)*", "Otto Lang (Zeuge)"}));
    user.expectAllShown();
}

// Actions that change nothing leave the editor open: it opens only once.
TEST(ActorListEditor, NothingToDoKeepsTheEditorOpen) {
    // Only one list handler is registered, so a reopened list would find no script. The two
    // presses of the enter button use up the two entry handlers below, in that order.
    FilmRecord film = filmWithActors({{"Otto Lang", "", 0}});
    ScriptedUser user;
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        d.press(ids::kEditButton);    // no line selected
        d.press(ids::kDeleteButton);  // no line selected
        d.press(ids::kEnterButton);   // confirmed without a name
        d.press(ids::kEnterButton);   // cancelled
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kEnd);
    });
    // A role alone makes no entry: OK closes this dialog, but nothing is added and the list stays
    // as it was.
    user.on(ids::kActorEntryDialog, [](DialogProbe& e) {
        e.type(ids::kCastSecondField, "Zeuge");
        e.press(ids::kOk);
    });
    user.on(ids::kActorEntryDialog, [](DialogProbe& e) {
        e.type(ids::kCastFirstField, "Eva Roth");
        e.press(ids::kCancel);
    });
    editActorList(film, nullptr);
    EXPECT_EQ(actorLines(film), Lines{"Otto Lang"});
    user.expectAllShown();
}

// Without the lead flag Anna Alt drops from the first place to the second: behind the remaining
// lead Bert Berg, yet still before Zora Zorn by surname.
TEST(ActorListEditor, UncheckingTheLeadMovesTheEntryBehindTheLeads) {
    FilmRecord film =
        filmWithActors({{"Anna Alt", "", 1}, {"Bert Berg", "", 1}, {"Zora Zorn", "", 0}});
    ScriptedUser user;
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        // The line has to be selected first, since the edit button does nothing without a
        // selection.
        d.select(ids::kCastList, 0);
        d.press(ids::kEditButton);
    });
    user.on(ids::kActorEntryDialog, [](DialogProbe& e) {
        e.click(ids::kCastLead);
        e.press(ids::kOk);
    });
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kCastList), (Lines{"Bert Berg *", "Anna Alt", "Zora Zorn"}));
        // Index 2 refers to the list as sorted after the first edit, where Zora Zorn is still
        // last.
        d.doubleClick(ids::kCastList, 2);  // a double click edits too
    });
    user.on(ids::kActorEntryDialog, [](DialogProbe& e) {
        e.type(ids::kCastSecondField, "Zeugin");
        e.press(ids::kOk);
    });
    user.on(ids::kActorListDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
    editActorList(film, nullptr);
    EXPECT_EQ(actorLines(film), (Lines{"Bert Berg *", "Anna Alt", "Zora Zorn (Zeugin)"}));
    user.expectAllShown();
}

// Both entries read the same, so the result cannot show which one went, only that a single
// deletion does not remove every entry with that text.
TEST(ActorListEditor, DeletingOneOfTwoEqualEntriesLeavesTheOther) {
    FilmRecord film = filmWithActors({{"Otto Lang", "Zeuge", 0}, {"Otto Lang", "Zeuge", 0}});
    ScriptedUser user;
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        d.select(ids::kCastList, 1);
        d.press(ids::kDeleteButton);
    });
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kCastList), Lines{"Otto Lang (Zeuge)"});
        // Escape does not undo anything: the deletion from the previous list dialog is still in
        // the film afterwards.
        d.key(window::KeyEvent::virtualKey(window::VirtualKey::escape));  // ends like "E~nde"
    });
    editActorList(film, nullptr);
    EXPECT_EQ(actorLines(film), Lines{"Otto Lang (Zeuge)"});
    user.expectAllShown();
}

// Each clipboard text pasted with "E~infügen" into a film that holds "Karl Weber": every
// line with a name becomes an actor.
TEST(ActorListEditor, PastesEveryClipboardLineWithAName) {
    // Only the tag lines themselves are skipped, not the text below them, so the title "Alien"
    // becomes an actor too. The expected lists are in sorted order, not clipboard order: in the
    // first case the lead Eva Roth comes first, then Alien, Lang and Weber.
    struct Case {
        const char* name;
        std::string text;
        Lines actors;
    } cases[] = {
        {"tag lines and empty lines are skipped",
         "*FT*\r\nAlien\r\n*SS*\r\nOtto Lang (Zeuge)\r\n\r\n   \r\nEva Roth *",
         {"Eva Roth *", "Alien", "Otto Lang (Zeuge)", "Karl Weber"}},
        {"three lines of which one is empty",
         "Anna Alt\r\n\r\nBert Berg",
         {"Anna Alt", "Bert Berg", "Karl Weber"}},
        {"LF and CR line ends",
         "Anna Alt\nBert Berg *\rCarl Cohn",
         {"Bert Berg *", "Anna Alt", "Carl Cohn", "Karl Weber"}},
        {"a line without name", " *(Erz\x84hler)*", {"Karl Weber"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilmRecord film = filmWithActors({{"Karl Weber", "", 0}});
        window::setClipboardText(c.text);
        ScriptedUser user;
        // Pasting a text reopens the list even if no line held a name, so the last case needs the
        // second handler as well. With an empty clipboard, as in the next test, the dialog stays
        // open instead.
        user.on(ids::kActorListDialog, [](DialogProbe& d) { d.press(ids::kPasteButton); });
        user.on(ids::kActorListDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
        editActorList(film, nullptr);
        EXPECT_EQ(actorLines(film), c.actors);
        user.expectAllShown();
    }
}

TEST(ActorListEditor, PasteWithoutClipboardTextDoesNothing) {
    FilmRecord film = filmWithActors({{"Karl Weber", "", 0}});
    // The clipboard outlives a single test, so text left there by an earlier one has to be
    // replaced first.
    window::setClipboardText("");
    ScriptedUser user;
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        d.press(ids::kPasteButton);
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kEnd);
    });
    editActorList(film, nullptr);
    EXPECT_EQ(actorLines(film), Lines{"Karl Weber"});
    user.expectAllShown();
}

// Text from another program: Unicode with LF line ends. Umlauts arrive as code page 850;
// a text with a character code page 850 cannot hold is reported and nothing is pasted.
TEST(ActorListEditor, PastesUnicodeTextFromOtherProgramsOrRefusesIt) {
    FilmRecord film = filmWithActors({});
    // The line feed at the end adds no empty actor: two lines give two entries, sorted by surname
    // and not in pasted order.
    test::putUnicodeOnClipboard("J\u00FCrgen Prochnow (Kapit\u00E4n)\nHerbert Gr\u00F6nemeyer\n");
    ScriptedUser user;
    user.on(ids::kActorListDialog, [](DialogProbe& d) { d.press(ids::kPasteButton); });
    user.on(ids::kActorListDialog, [](DialogProbe& d) {
        // The clipboard is refilled while the list is open, so its content counts at the moment
        // the button is pressed. The typographic quotes and the euro sign have no byte in code
        // page 850, which makes the whole text unusable.
        test::putUnicodeOnClipboard("Zo\u00EB Kravitz \u201EStar\u201C\nEuro \u20AC");
        d.press(ids::kPasteButton);
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kEnd);
    });
    // Registered last because the message appears during the second paste, while the list dialog
    // below it remains open.
    user.on(ids::kClipboardUnusableDialog, [](DialogProbe& m) {
        EXPECT_EQ(m.text(ids::kMessageLine2), "Es wurde nichts eingef\x81gt.");
        m.press(ids::kOk);
    });
    editActorList(film, nullptr);
    // The actors from the first paste survive the refused second one.
    EXPECT_EQ(actorLines(film),
              (Lines{"Herbert Gr\x94nemeyer", "J\x81rgen Prochnow (Kapit\x84n)"}));
    user.expectAllShown();
}

// One film passes through every action in turn, so each handler relies on the list left by the
// ones before it. For crew the first field is the profession and the second the name, and it is
// the name that an entry cannot do without.
TEST(CrewListEditor, EntersEditsDeletesAndPastes) {
    FilmRecord film;
    film.addCrewMember("Kamera", "Paul Kern");
    film.addCrewMember("Schnitt", "Ida Lenz");
    window::setClipboardText("Hans Wolf\r\nMusik: Nino Rota\r\nTon:\r\n");  // "Ton:" has no name
    ScriptedUser user;
    user.on(ids::kCrewListDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Mitarbeiter bearbeiten");
        d.press(ids::kPasteButton);
    });
    user.on(ids::kCrewListDialog, [](DialogProbe& d) {
        // "Hans Wolf" has no colon and is taken as a name without profession, while "Ton:" is
        // dropped for want of a name.
        EXPECT_EQ(d.items(ids::kCastList), (Lines{"Hans Wolf", "Kamera: Paul Kern",
                                                  "Musik: Nino Rota", "Schnitt: Ida Lenz"}));
        d.press(ids::kEnterButton);  // the first entry dialog adds nothing: still open
        EXPECT_FALSE(d.isDismissed());
        // This second entry adds "Maske: Vera Voss", which closes the list and leads to the next
        // handler.
        d.press(ids::kEnterButton);
    });
    user.on(ids::kCrewEntryDialog, [](DialogProbe& e) {
        EXPECT_EQ(e.title(), "Mitarbeiter Eingabe");
        e.type(ids::kCastFirstField, "Regieassistenz");  // a profession without name
        e.press(ids::kOk);
    });
    user.on(ids::kCrewEntryDialog, [](DialogProbe& e) {
        // Both fields are trimmed, so the stored line reads "Maske: Vera Voss" with single blanks.
        e.type(ids::kCastFirstField, " Maske ");
        e.type(ids::kCastSecondField, " Vera Voss ");
        e.press(ids::kOk);
    });
    user.on(ids::kCrewListDialog, [](DialogProbe& d) {
        // Selecting by text does not depend on the line's index, which can shift whenever the list
        // is sorted again.
        d.selectText(ids::kCastList, "Kamera: Paul Kern");
        d.press(ids::kDeleteButton);
    });
    user.on(ids::kCrewListDialog, [](DialogProbe& d) {
        d.selectText(ids::kCastList, "Hans Wolf");
        d.press(ids::kEditButton);
    });
    user.on(ids::kCrewEntryDialog, [](DialogProbe& e) {
        // The line is taken apart again for editing: a missing profession leaves the first field
        // empty and does not move the name into it.
        EXPECT_EQ(e.text(ids::kCastFirstField), "");
        EXPECT_EQ(e.text(ids::kCastSecondField), "Hans Wolf");
        e.type(ids::kCastFirstField, "Licht");
        e.press(ids::kOk);
    });
    user.on(ids::kCrewListDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
    editCrewList(film, nullptr);
    // With its new profession the entry now sorts under "Licht"; it stays first only because the
    // "Kamera" line was deleted before.
    EXPECT_EQ(crewLines(film), (Lines{"Licht: Hans Wolf", "Maske: Vera Voss", "Musik: Nino Rota",
                                      "Schnitt: Ida Lenz"}));
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
