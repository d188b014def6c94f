/*
 * Runs the film commands of the main window: entering, editing, deleting, copying, pasting,
 * showing, printing and the summary. Most of them open a chain of dialogs, first the
 * pre-selection, then a list, then a form or message, all inside the one call that sends the
 * command. The tests therefore queue the answers beforehand, and answers for the same dialog are
 * used up in the order they were queued. Afterwards they check the titles, the undo records, the
 * modified flag and the menu states. Printing goes to a recording spooler that keeps the jobs for
 * inspection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "db/clipboard_form.hpp"
#include "db/cp850_literal.hpp"
#include "dialogs/film_clipboard.hpp"
#include "print/recording_spooler.hpp"
#include "resources/ids.hpp"
#include "window/clipboard.hpp"

namespace spulora::test {
namespace {

using namespace spulora::literals;
using window::alt;
using window::ctrl;
using window::DialogProbe;
using window::KeyEvent;
using window::shift;
using window::VirtualKey;

using Lines = std::vector<std::string>;

// The list control that the undo and the redo dialog have in common; its entry 0 is the newest
// change.
constexpr int kHistoryList = 101;

// A short form for test data: all but the title may be left out and is then 0.
struct Film {
    const char* title;
    std::int16_t cassette = 0;
    std::int16_t position = 0;
    std::int16_t year = 0;
    std::int16_t minutes = 0;
};

FilmRecord record(const Film& f) {
    FilmRecord film;
    // A null title leaves the record's title unset instead of building a string from a null
    // pointer.
    if (f.title != nullptr) film.setText(TextField::Title, f.title);
    film.cassetteNumber = f.cassette;
    film.position = f.position;
    film.year = f.year;
    film.runningTime = f.minutes;
    return film;
}

// The helpers come in two kinds: load(), titles() and undoLines() work on the document directly,
// while the others queue dialog answers and need a command to follow.
class FilmCommands : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        // The spooler is installed globally, so without this a recording spooler would stay in
        // place for the tests that run next.
        installPrintSpooler(nullptr);
    }

    // Films as if loaded from a file: no undo records, the film commands enabled.
    void load(std::initializer_list<Film> films) {
        // Goes straight to the document and past the commands, so the menu states have to be
        // refreshed by hand afterwards.
        for (const Film& f : films) main->document().insertFilm(record(f));
        main->updateCommandStates();
    }
    Lines titles() {
        Lines out;
        for (std::size_t i = 0; i < main->document().size(); ++i)
            out.emplace_back(main->document().at(i).title());
        return out;
    }
    // Walks the stack from the top down, so front() is the newest change and back() the oldest.
    Lines undoLines() {
        Lines lines;
        for (const UndoEntry* e = main->document().history().undoStack().top(); e != nullptr;
             e = e->below())
            lines.push_back(e->displayText());
        return lines;
    }
    // Takes back the newest change through dialog 41.
    void undoOnce() {
        user.on(ids::kUndoDialog, [](DialogProbe& d) {
            d.select(kHistoryList, 0);
            d.press(ids::kOk);
        });
        frame->chooseMenu(ids::kCmdUndo);
    }
    // Dialog 307 with the field "Filmtitel" and a criterion, expecting the command's title.
    void preselect(std::string title, std::string criterion) {
        // Captured by copy, since the handler runs only when the command is sent, after the
        // arguments of this call are gone.
        user.on(ids::kPreselectionDialog, [=](DialogProbe& d) {
            EXPECT_EQ(d.title(), title);
            d.type(ids::kPreselectionCriterion, criterion);
            d.press(ids::kOk);
        });
    }
    // The entry form: the given title typed, then "~Ok" (or "~Abbruch" when cancel).
    void entryForm(std::string title, bool cancel = false,
                   std::function<void(DialogProbe&)> more = {}) {
        // An empty title leaves the field as the form filled it. `more` runs after the title is
        // typed and before the button is pressed, so it can fill further fields or open dialogs
        // from the form.
        user.on(ids::kFilmEntryDialog, [=](DialogProbe& d) {
            if (!title.empty()) d.type(ids::kFilmTitle, title);
            if (more) more(d);
            d.press(cancel ? ids::kCancel : ids::kOk);
        });
    }
};

// ---- Entering ----

TEST_F(FilmCommands, EnterWarnsOfTakenPlaceAndExistingTitleOnlyWhenTheyApply) {
    // The loaded films are Alien at 3/2 and Dune at 0/2. "Alien" at 0/2 warns only of the title,
    // although Dune has the same numbers: cassette 0 means no place. A film without a position
    // takes no place either.
    struct Case {
        const char* title;
        const char* cassette;
        const char* position;
        std::vector<int> warnings;
    };
    const Case cases[] = {
        {"Alien", "3", "2", {ids::kPositionTakenDialog, ids::kTitleExistsDialog}},
        {"Brazil", "3", "2", {ids::kPositionTakenDialog}},
        {"Alien", "0", "2", {ids::kTitleExistsDialog}},
        {"Casablanca", "3", "", {}},
    };
    start();
    load({{"Alien", 3, 2}, {"Dune", 0, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.cassette + "/" + c.position);
        std::size_t before = main->document().size();
        // Reset for each case, or the 1 left by the film before would hide a case that does not
        // set it.
        main->modifiedFlag() = 0;
        std::vector<int> shown;
        entryForm(c.title, false, [&](DialogProbe& d) {
            d.type(ids::kFilmCassetteNumber, c.cassette);
            if (*c.position) d.type(ids::kFilmPosition, c.position);
        });
        // The handlers are queued in the expected order and note themselves in `shown`, so the
        // comparison below checks both which warnings came and in what order.
        for (int warning : c.warnings) {
            user.on(warning, [&shown, warning](DialogProbe& d) {
                shown.push_back(warning);
                d.press(ids::kOk);
            });
        }
        frame->key(KeyEvent::virtualKey(VirtualKey::insert));
        EXPECT_EQ(shown, c.warnings);
        // A warning only informs: the film is entered in all four cases.
        EXPECT_EQ(main->document().size(), before + 1);
        EXPECT_EQ(undoLines().front(), "EINGEBEN - " + std::string(c.title));
        EXPECT_EQ(main->modifiedFlag(), 1);
    }
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
}

// The table data also stays valid, since nothing was changed that the table would have to show; a
// film really entered sets that flag to 0, as the next test shows.
TEST_F(FilmCommands, EnterCancelledChangesNothing) {
    start();
    entryForm("Alien", /*cancel=*/true);
    frame->chooseMenu(ids::kCmdEnterFilm);
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_EQ(main->tableDataValid(), 1);
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdEditFilm));
}

TEST_F(FilmCommands, EnteringTheFirstFilmEnablesTheFilmCommands) {
    start();
    EXPECT_FALSE(frame->isToolButtonEnabled(ids::kCmdEditFilm));
    entryForm("Alien");
    frame->pressToolButton(ids::kCmdEnterFilm);
    EXPECT_EQ(titles(), Lines{"Alien"});
    EXPECT_EQ(main->tableDataValid(), 0);
    // One film is enough to switch on the whole group, both in the menu and on the toolbar.
    for (int command : {ids::kCmdEditFilm, ids::kCmdDeleteFilm, ids::kCmdCopyFilm,
                        ids::kCmdInformation, ids::kCmdShowFilm, ids::kCmdPrintFilm}) {
        EXPECT_TRUE(frame->isMenuEnabled(command)) << command;
    }
    EXPECT_TRUE(frame->isToolButtonEnabled(ids::kCmdEditFilm));
}

// ---- Pre-selection and the commands' dialogs ----

TEST_F(FilmCommands, EveryCommandAsksWithItsTitleAndOffersItsList) {
    // Each case is one way to send a command, with the title its dialogs must carry and the list
    // it must open. The lambdas take their argument as auto, and std::function fixes it to the
    // frame probe.
    struct Case {
        const char* how;
        std::function<void(window::FrameProbe&)> send;
        std::string title;
        int list;
    };
    const Case cases[] = {
        {"Alt+Insert", [](auto& f) { f.key(KeyEvent::virtualKey(VirtualKey::insert, alt)); },
         "Filme editieren", ids::kEditFilmsDialog},
        {"Shift+Delete", [](auto& f) { f.key(KeyEvent::virtualKey(VirtualKey::deleteKey, shift)); },
         "Filme löschen"_cp, ids::kDeleteFilmsDialog},
        {"Ctrl+Insert", [](auto& f) { f.key(KeyEvent::virtualKey(VirtualKey::insert, ctrl)); },
         "Filme kopieren", ids::kCopyFilmsDialog},
        {"menu Bildschirm", [](auto& f) { f.chooseMenu(ids::kCmdShowFilm); }, "Filme anzeigen",
         ids::kShowFilmsDialog},
        {"menu Drucker", [](auto& f) { f.chooseMenu(ids::kCmdPrintFilm); }, "Filme drucken",
         ids::kPrintFilmsDialog},
        {"tool button Editieren", [](auto& f) { f.pressToolButton(ids::kCmdEditFilm); },
         "Filme editieren", ids::kEditFilmsDialog},
        {"tool button L\xC3\xB6schen", [](auto& f) { f.pressToolButton(ids::kCmdDeleteFilm); },
         "Filme löschen"_cp, ids::kDeleteFilmsDialog},
    };
    start();
    load({{"Alien"}, {"Aliens"}, {"Brazil"}});
    for (const Case& c : cases) {
        // Four dialogs follow in one command: pre-selection, "not found", pre-selection again and
        // the list.
        SCOPED_TRACE(c.how);
        // No match first: dialog 9 leads back to the entries just made.
        preselect(c.title, "Zorro");
        user.on(ids::kFilmNotFoundDialog, [](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kMessageLine1),
                      "Ausgewählter Film konnte nicht gefunden werden."_cp);
            d.press(ids::kBack);
        });
        // The second answer for the same dialog. The field still holds "Zorro", and typing
        // replaces it: "alien" then finds Alien and Aliens, so case does not matter and a part of
        // the title is enough.
        user.on(ids::kPreselectionDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), c.title);
            EXPECT_EQ(d.text(ids::kPreselectionCriterion), "Zorro");
            d.type(ids::kPreselectionCriterion, "alien");
            d.press(ids::kOk);
        });
        user.on(c.list, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), c.title);
            EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Alien", "Aliens"}));
            d.press(ids::kEnd);
        });
        c.send(*frame);
        // Opening a list and ending it must leave no trace, whichever command it was.
        EXPECT_EQ(titles(), (Lines{"Alien", "Aliens", "Brazil"}));
        EXPECT_EQ(main->modifiedFlag(), 0);
        EXPECT_EQ(main->tableDataValid(), 1);
    }
}

// The buttons that the default toolbar hides work once they are switched on.
TEST_F(FilmCommands, EveryFilmCommandHasAWorkingToolButton) {
    start();
    load({{"Alien"}});
    // Switches on each button in the settings. The toolbar must then be built anew to show them,
    // and the command states set again for the new buttons.
    for (auto& group : main->toolbarSettings().groups) group.fill(1);
    main->destroyToolbar();
    main->buildToolbar();
    main->updateCommandStates();
    for (auto [command, title] : {std::pair{ids::kCmdCopyFilm, "Filme kopieren"},
                                  std::pair{ids::kCmdShowFilm, "Filme anzeigen"},
                                  std::pair{ids::kCmdPrintFilm, "Filme drucken"}}) {
        // A lambda cannot capture a structured binding before C++20, so the title goes through a
        // variable of its own.
        std::string expected = title;
        user.on(ids::kPreselectionDialog, [expected](DialogProbe& d) {
            EXPECT_EQ(d.title(), expected);
            d.press(ids::kCancel);
        });
        frame->pressToolButton(command);
    }
    user.on(ids::kInformationDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    frame->pressToolButton(ids::kCmdInformation);
    // The paste dialog opens only if the clipboard holds a film, so one is put there first.
    copyFilmToClipboard(record({"Brazil"}));
    user.on(ids::kPasteFilmsDialog, [](DialogProbe& d) { d.press(ids::kEnd); });
    frame->pressToolButton(ids::kCmdPasteFilm);
}

TEST_F(FilmCommands, ShowOpensTheDisplayOfTheChosenFilm) {
    start();
    load({{"Alien", 1, 1, 1979}, {"Brazil", 1, 2, 1985}});
    preselect("Filme anzeigen", "i");
    user.on(ids::kShowFilmsDialog, [](DialogProbe& d) {
        // The display opens and is closed within the double click. The list is still there
        // afterwards and needs its own end button.
        d.doubleClick(ids::kFilmList, 1);
        d.press(ids::kEnd);
    });
    user.on(ids::kFilmDisplayDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Brazil");
        EXPECT_EQ(d.text(ids::kFilmYear), "1985");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdShowFilm);
}

// ---- Editing ----

TEST_F(FilmCommands, EditedFilmTakesItsNewPlaceAndStaysSelected) {
    start();
    load({{"Alien", 1, 1}, {"Brazil", 1, 2}, {"Casablanca", 2, 1}});
    // All three titles contain an "a", so the list has the same order as the document.
    preselect("Filme editieren", "a");
    user.on(ids::kEditFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 0);
        d.press(ids::kEditButton);
        // The renamed film moves from the first to the last line and the selection follows it from
        // 0 to 2. "Zulu" no longer matches the criterion "a" but stays listed, because the list is
        // not searched again.
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Brazil", "Casablanca", "Zulu"}));
        EXPECT_EQ(d.selected(ids::kFilmList), 2);
        d.doubleClick(ids::kFilmList, 0);  // cancelled below: nothing changes
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Brazil", "Casablanca", "Zulu"}));
        d.press(ids::kEnd);
    });
    // Answers the first opening of the form, from the edit button; the cancelling answer queued
    // after it is for the double click.
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Alien");
        d.type(ids::kFilmTitle, "Zulu");
        d.type(ids::kFilmCassetteNumber, "2");  // a taken place: edit does not warn
        d.press(ids::kOk);
    });
    entryForm("", /*cancel=*/true);
    frame->chooseMenu(ids::kCmdEditFilm);
    EXPECT_EQ(titles(), (Lines{"Brazil", "Casablanca", "Zulu"}));
    // The entry carries the title from before the change. There is only one, since the cancelled
    // form records nothing.
    EXPECT_EQ(undoLines(), Lines{"EDITIEREN - Alien"});
    EXPECT_EQ(main->modifiedFlag(), 1);
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));

    undoOnce();
    EXPECT_EQ(titles(), (Lines{"Alien", "Brazil", "Casablanca"}));
    // The whole record comes back, not just its title: the form had changed the cassette from 1 to
    // 2.
    EXPECT_EQ(main->document().at(0).cassetteNumber, 1);
}

// The plain lists are part of the film: a change of its categories is undone and redone like
// any other change of the film.
TEST_F(FilmCommands, EditedCategoriesAreUndoneAndRedone) {
    start();
    load({{"Alien", 1, 1}});
    // Set directly on the loaded film, so it belongs to the starting state and leaves no undo
    // record.
    main->document().at(0).addCategory("Horror");
    // Looks the film up again at each call, since edit, undo and redo may each have put another
    // record in its place.
    auto categories = [this] {
        Lines out;
        const FilmRecord& film = main->document().at(0);
        for (std::size_t i = 0; i < film.listSize(ListField::Categories); ++i)
            out.emplace_back(film.listEntry(ListField::Categories, i));
        return out;
    };
    preselect("Filme editieren", "alien");
    user.on(ids::kEditFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 0);
        d.press(ids::kEditButton);
        d.press(ids::kEnd);
    });
    // The dialogs are nested four deep: the list opens the form, the form the category list, and
    // that the entry of one category. The change reaches the document only when the form is closed
    // with Ok.
    entryForm("", false, [](DialogProbe& d) { d.press(ids::kCategoriesButton); });
    user.on(ids::kCategoryListDialog, [](DialogProbe& d) {
        d.press(ids::kEnterButton);
        d.press(ids::kEnd);
    });
    user.on(ids::kCategoryEntryDialog, [](DialogProbe& d) {
        d.type(ids::kListEntryField, "Science-Fiction");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdEditFilm);
    EXPECT_EQ(categories(), (Lines{"Horror", "Science-Fiction"}));
    EXPECT_EQ(undoLines(), Lines{"EDITIEREN - Alien"});

    undoOnce();
    EXPECT_EQ(categories(), Lines{"Horror"});
    user.on(ids::kRedoDialog, [](DialogProbe& d) {
        d.select(kHistoryList, 0);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdRedo);
    EXPECT_EQ(categories(), (Lines{"Horror", "Science-Fiction"}));
}

// ---- Deleting ----

TEST_F(FilmCommands, DeletingTheLastListedFilmClosesTheDialog) {
    start();
    load({{"Alien"}, {"Aliens"}, {"Brazil"}});
    preselect("Filme löschen"_cp, "alien");
    user.on(ids::kDeleteFilmsDialog, [](DialogProbe& d) {
        d.press(ids::kDeleteButton);  // nothing selected: nothing happens
        d.select(ids::kFilmList, 0);
        d.press(ids::kDeleteButton);
        EXPECT_EQ(d.items(ids::kFilmList), Lines{"Aliens"});
        EXPECT_EQ(d.selected(ids::kFilmList), 0);  // the film that followed
        EXPECT_FALSE(d.isDismissed());
        d.doubleClick(ids::kFilmList, 0);
        EXPECT_TRUE(d.isDismissed());
    });
    frame->key(KeyEvent::virtualKey(VirtualKey::deleteKey, shift));
    EXPECT_EQ(titles(), Lines{"Brazil"});
    // Each deleted film has its own record, the newest first: Alien was deleted before Aliens.
    EXPECT_EQ(undoLines(), (Lines{"LÖSCHEN - Aliens"_cp, "LÖSCHEN - Alien"_cp}));
    EXPECT_EQ(main->modifiedFlag(), 1);
}

TEST_F(FilmCommands, DeleteAllTakesExactlyTheListedFilmsEachUndoableOnItsOwn) {
    start();
    load({{"Akira"},
          {"Alien"},
          {"Brazil"},
          {"Casablanca"},
          {"Dune"},
          {"Matrix"},
          {"Metropolis"},
          {"Psycho"},
          {"Solaris"},
          {"Vertigo"}});
    // Casablanca, Dune and Psycho have no "i". They must survive "all", which means the listed
    // films and not the collection.
    preselect("Filme löschen"_cp, "i");  // 7 of the 10 titles hold an "i"
    user.on(ids::kDeleteFilmsDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Akira", "Alien", "Brazil", "Matrix",
                                                  "Metropolis", "Solaris", "Vertigo"}));
        // The question is answered "no" the first time and the list stays complete; the second
        // press gets "yes" and deletes.
        d.press(ids::kAll);  // "~Nein" first
        EXPECT_EQ(d.items(ids::kFilmList).size(), 7u);
        d.press(ids::kAll);
    });
    user.on(ids::kDeleteAllFilmsDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1), "Sollen wirklich alle Filme gelöscht werden ?"_cp);
        d.press(ids::kNo);
    });
    user.on(ids::kDeleteAllFilmsDialog, [](DialogProbe& d) { d.press(ids::kYes); });
    frame->chooseMenu(ids::kCmdDeleteFilm);
    EXPECT_EQ(titles(), (Lines{"Casablanca", "Dune", "Psycho"}));
    ASSERT_EQ(undoLines().size(), 7u);
    // The films are deleted in list order, so Vertigo is the last one deleted and the first to be
    // brought back, and Akira lies at the bottom of the stack.
    EXPECT_EQ(undoLines().front(), "LÖSCHEN - Vertigo"_cp);
    EXPECT_EQ(undoLines().back(), "LÖSCHEN - Akira"_cp);

    undoOnce();
    EXPECT_EQ(titles(), (Lines{"Casablanca", "Dune", "Psycho", "Vertigo"}));
    undoOnce();
    EXPECT_EQ(titles(), (Lines{"Casablanca", "Dune", "Psycho", "Solaris", "Vertigo"}));
}

// The save command goes off together with the film commands, unlike after opening an empty file.
// Undo must stay on, as it is the way back to the deleted film.
TEST_F(FilmCommands, DeletingEveryFilmDisablesTheFilmCommands) {
    start();
    load({{"Alien"}});
    preselect("Filme löschen"_cp, "alien");
    user.on(ids::kDeleteFilmsDialog, [](DialogProbe& d) { d.doubleClick(ids::kFilmList, 0); });
    frame->chooseMenu(ids::kCmdDeleteFilm);
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdDeleteFilm));
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdSave));
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdUndo));
}

// ---- Copying and pasting ----

TEST_F(FilmCommands, CopiedFilmsPasteBackSortedByTitle) {
    start();
    load({{"Alien", 1, 1, 1979},
          {"Brazil", 1, 2, 1985},
          {"Casablanca", 2, 1, 1942},
          {"Dune", 2, 2, 1984}});
    // Puts a known text there first, so the films compared below can only come from this copy.
    window::setClipboardText("unchanged");
    preselect("Filme kopieren", "a");
    user.on(ids::kCopyFilmsDialog, [](DialogProbe& d) {
        // Opens the sort dialog, answered further down, before it returns. By year the order is
        // 1942, 1979, 1985; Dune is not listed, having no "a" in its title.
        d.press(ids::kSort);  // by year, so the list is not in title order
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Casablanca", "Alien", "Brazil"}));
        d.press(ids::kCopyButton);  // nothing selected: nothing copied
        EXPECT_FALSE(d.isDismissed());
        d.doubleClick(ids::kFilmList, 0);  // ignored: several films are copied at once
        EXPECT_FALSE(d.isDismissed());
        // Each call adds a line to the selection instead of replacing it, so all three films are
        // copied together.
        for (int line : {0, 1, 2}) d.select(ids::kFilmList, line);
        d.press(ids::kCopyButton);
    });
    user.on(ids::kSortDialog, [](DialogProbe& d) {
        d.click(ids::kSortGroup1 + 8);  // "Jahr"
        d.press(ids::kOk);
    });
    frame->key(KeyEvent::virtualKey(VirtualKey::insert, ctrl));
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_FALSE(frame->isMenuEnabled(ids::kCmdUndo));

    // The document is sorted by title, with Alien at 0, Brazil at 1 and Casablanca at 2, so the
    // year order is 2, 0, 1. The clipboard has to follow the order on screen.
    const FilmRecord* inYearOrder[] = {&main->document().at(2), &main->document().at(0),
                                       &main->document().at(1)};
    std::string expected = filmsClipboardText({inYearOrder[0], inYearOrder[1], inYearOrder[2]});
    EXPECT_EQ(window::clipboardText().text, expected);
    std::size_t ends = 0;
    // Counts the end marks: films copied as a group get one each, three here, while a film copied
    // alone has none.
    for (std::size_t at = expected.find("*END*"); at != std::string::npos;
         at = expected.find("*END*", at + 1))
        ++ends;
    EXPECT_EQ(ends, 3u);

    user.on(ids::kPasteFilmsDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Filme einfügen"_cp);
        // The paste list is in title order again, although the clipboard holds the films by year.
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Alien", "Brazil", "Casablanca"}));
        EXPECT_FALSE(d.isChecked(ids::kPasteUnchanged));
        // With this box checked the films go in without the entry form, which is why no form is
        // queued. It is off by default, as checked above.
        d.click(ids::kPasteUnchanged);
        d.press(ids::kAll);
    });
    frame->key(KeyEvent::virtualKey(VirtualKey::insert, shift));
    EXPECT_EQ(titles(),
              (Lines{"Alien", "Alien", "Brazil", "Brazil", "Casablanca", "Casablanca", "Dune"}));
    // The films are pasted in list order, so the last one, Casablanca, is the newest change.
    EXPECT_EQ(undoLines(),
              (Lines{"EINFÜGEN - Casablanca"_cp, "EINFÜGEN - Brazil"_cp, "EINFÜGEN - Alien"_cp}));
    EXPECT_EQ(main->modifiedFlag(), 1);
}

TEST_F(FilmCommands, PastedFilmWhoseEntryFormIsCancelledStaysListed) {
    start();
    FilmRecord b = record({"Brazil", 1, 2});
    FilmRecord a = record({"Alien", 1, 1});
    // Copied in reverse order, while the list below shows Alien first because it sorts by title.
    copyFilmsToClipboard({&b, &a});
    user.on(ids::kPasteFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 0);
        d.press(ids::kPasteButton);  // cancelled
        EXPECT_EQ(d.items(ids::kFilmList), (Lines{"Alien", "Brazil"}));
        d.select(ids::kFilmList, 1);
        d.press(ids::kPasteButton);  // confirmed with a change
        EXPECT_EQ(d.items(ids::kFilmList), Lines{"Alien"});
        d.press(ids::kEnd);
    });
    // The first form cancels and the second confirms; both also check that the form was filled
    // from the film on the clipboard.
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Alien");
        d.press(ids::kCancel);
    });
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kFilmTitle), "Brazil");
        d.type(ids::kFilmYear, "1985");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPasteFilm);
    EXPECT_EQ(titles(), Lines{"Brazil"});
    // The year was typed in the form, so the film entered is the one as confirmed, not the copy on
    // the clipboard.
    EXPECT_EQ(main->document().at(0).year, 1985);
    EXPECT_EQ(undoLines(), Lines{"EINFÜGEN - Brazil"_cp});
}

TEST_F(FilmCommands, PastingTheLastListedFilmClosesTheDialog) {
    start();
    FilmRecord a = record({"Alien", 1, 1});
    copyFilmToClipboard(a);  // one film, no "*END*"
    user.on(ids::kPasteFilmsDialog, [](DialogProbe& d) {
        d.click(ids::kPasteUnchanged);
        d.doubleClick(ids::kFilmList, 0);
        EXPECT_TRUE(d.isDismissed());
    });
    frame->chooseMenu(ids::kCmdPasteFilm);
    EXPECT_EQ(titles(), Lines{"Alien"});
    // Pasting into an empty collection must switch the film commands on just as entering the first
    // film does.
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdEditFilm));
}

TEST_F(FilmCommands, ClipboardWithoutFilmsPastesNothingAndSaysNothing) {
    start();
    // Nothing, foreign text, and end marks without a film between them. The second literal is
    // split because "e" is a hexadecimal digit: joined to the \xE1 before it, it would become part
    // of that escape.
    for (const char* text : {"",
                             "Liebe Gr\x81\xE1"
                             "e\r\nnur Text",
                             "*END*\r\n*END*"}) {
        SCOPED_TRACE(text);
        // No dialog is queued for any of the texts: without a film neither the paste list nor a
        // message may appear.
        window::setClipboardText(text);
        frame->chooseMenu(ids::kCmdPasteFilm);
        EXPECT_TRUE(main->document().isEmpty());
        EXPECT_EQ(main->modifiedFlag(), 0);
        EXPECT_EQ(main->tableDataValid(), 1);
    }
}

// ---- Information ----

TEST_F(FilmCommands, InformationSummarisesTheCollection) {
    start();
    main->setFilmCommandsEnabled(true);  // as after opening a file without films
    // The values stand in the order films, total time, average time and cassettes. The inner
    // lambda copies them, since it runs only when the key is sent.
    auto expectInformation = [&](Lines values) {
        user.on(ids::kInformationDialog, [values](DialogProbe& d) {
            EXPECT_EQ(d.title(), "Information");
            EXPECT_EQ((Lines{d.text(ids::kInfoFilmCount), d.text(ids::kInfoTotalTime),
                             d.text(ids::kInfoAverageTime), d.text(ids::kInfoCassetteCount)}),
                      values);
            d.press(ids::kOk);
        });
        frame->key(KeyEvent::charKey('i', alt));
    };
    // With no films the average must be 0 and not a division by zero.
    expectInformation({"0", "0", "0", "0"});
    user.on(ids::kInformationDialog, [](DialogProbe& d) {
        d.key(KeyEvent::virtualKey(VirtualKey::f1));
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdInformation);
    ASSERT_EQ(user.helpRequests().size(), 1u);
    EXPECT_EQ(user.helpRequests()[0].panel, 6011);
    load({{"Alien", 1, 1, 0, 90}, {"Brazil", 4, 1, 0, 95}, {"Casablanca", 4, 2}});
    // The times are 90 + 95 + 0 = 185 minutes. 185 / 3 is cut to 61, so the film without a time
    // still counts in the divisor. Two of the films share cassette 4, which leaves two cassettes.
    expectInformation({"3", "185", "61", "2"});
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_EQ(main->tableDataValid(), 1);
}

// ---- Printing ----

class FilmPrinting : public FilmCommands {
protected:
    // The spooler goes in before the window starts, so the program never sees another one. Without
    // a queue it has no printer to offer, which the failure test needs.
    void startWithQueues(bool withQueue) {
        spooler = std::make_shared<RecordingSpooler>();
        if (withQueue) {
            spooler->queueList = {{"Q", "", "DRV.Model"}};
            spooler->defaultQueueValue = "Q";
        }
        installPrintSpooler(spooler);
        start();
        load({{"Alien"}, {"Brazil"}, {"Casablanca"}});
    }
    // Looks at the last job only, and leaves out empty texts and the "Filmtitel:" label so that
    // just the film titles remain.
    Lines printedTitles() {
        Lines out;
        for (const PrintOp& op : spooler->lastJob().texts())
            if (op.text != "" && op.text != "Filmtitel:") out.push_back(op.text);
        return out;
    }
    std::shared_ptr<RecordingSpooler> spooler;
};

TEST_F(FilmPrinting, PrintsTheSelectedFilmsOnTheDocumentsPrinter) {
    startWithQueues(true);
    preselect("Filme drucken", "a");
    user.on(ids::kPrintFilmsDialog, [](DialogProbe& d) {
        // Must not start a job: the count of one checked below would otherwise be two.
        d.press(ids::kPrintButton);  // nothing selected
        EXPECT_FALSE(d.isDismissed());
        d.select(ids::kFilmList, 0);
        d.select(ids::kFilmList, 2);
        d.press(ids::kPrintButton);
        // The list closes after a print that worked, whereas it stays open when there was nothing
        // to print or printing failed.
        EXPECT_TRUE(d.isDismissed());
    });
    frame->chooseMenu(ids::kCmdPrintFilm);
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_TRUE(spooler->lastJob().finished);
    EXPECT_EQ(printedTitles(), (Lines{"Alien", "Casablanca"}));
    EXPECT_EQ(main->modifiedFlag(), 0);

    preselect("Filme drucken", "a");
    // Prints the listed films without any selection; printedTitles() now reads this second job.
    user.on(ids::kPrintFilmsDialog, [](DialogProbe& d) { d.press(ids::kAll); });
    frame->chooseMenu(ids::kCmdPrintFilm);
    EXPECT_EQ(printedTitles(), (Lines{"Alien", "Brazil", "Casablanca"}));
}

// "~Vorschau" shows the selected films, or all of them when none is selected; "~Drucken" in
// the preview prints what it showed, "~Schließen" returns to the list.
TEST_F(FilmPrinting, ThePreviewShowsAndPrintsTheSelectedOrAllFilms) {
    startWithQueues(true);
    preselect("Filme drucken", "a");
    user.on(ids::kPrintFilmsDialog, [](DialogProbe& d) {
        // With no line selected the preview takes all listed films. Printing from the preview also
        // closes the list behind it, so the handler needs no end button.
        d.press(ids::kPreviewButton);
        EXPECT_TRUE(d.isDismissed());
    });
    user.on(ids::kPrintPreviewDialog, [](DialogProbe& p) {
        EXPECT_EQ(p.text(ids::kPreviewPageText), "Seite 1 von 1");
        p.press(ids::kPrintButton);
    });
    frame->chooseMenu(ids::kCmdPrintFilm);
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_EQ(printedTitles(), (Lines{"Alien", "Brazil", "Casablanca"}));

    preselect("Filme drucken", "a");
    user.on(ids::kPrintFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 1);
        d.press(ids::kPreviewButton);
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kPreviewButton);
        EXPECT_TRUE(d.isDismissed());
    });
    user.on(ids::kPrintPreviewDialog, [](DialogProbe& p) { p.press(ids::kPreviewClose); });
    user.on(ids::kPrintPreviewDialog, [](DialogProbe& p) { p.press(ids::kPrintButton); });
    frame->chooseMenu(ids::kCmdPrintFilm);
    // One job from the first part and one from here, so the preview that was only closed sent
    // nothing to the printer.
    ASSERT_EQ(spooler->jobs.size(), 2u);
    EXPECT_EQ(printedTitles(), (Lines{"Brazil"}));
}

TEST_F(FilmPrinting, WithoutAPrinterDialog55IsShownAndNothingPrinted) {
    startWithQueues(false);
    preselect("Filme drucken", "a");
    user.on(ids::kPrintFilmsDialog, [](DialogProbe& d) {
        d.select(ids::kFilmList, 1);
        d.press(ids::kPrintButton);
        EXPECT_FALSE(d.isDismissed());  // nothing printed: the list stays
        // Unlike the print button, "all" closes the list even when printing failed.
        d.press(ids::kAll);
        EXPECT_TRUE(d.isDismissed());
    });
    // One failure message for each of the two attempts, the print button and "all".
    for (int i = 0; i < 2; ++i) {
        user.on(ids::kPrinterFailedDialog, [](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kMessageLine1),
                      "Fehler: Der Drucker konnte nicht initialisiert werden.");
            d.press(ids::kOk);
        });
    }
    frame->chooseMenu(ids::kCmdPrintFilm);
    EXPECT_TRUE(spooler->jobs.empty());
}

// The default queue must be selected when the dialog opens; confirming it stores its name in the
// document.
TEST_F(FilmPrinting, PrinterSetupChoosesTheDocumentsQueue) {
    startWithQueues(true);
    user.on(ids::kPrinterDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.selected(ids::kPrinterList), 0);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdPrinterSetup);
    EXPECT_EQ(main->document().printer().queueName(), "Q");
}

// ---- A full collection ----

class FullCollection : public FilmCommands {
protected:
    // Fills the collection to its limit of 65535: 65534 films called "Film" and one "Zorro", whose
    // unique title and place let the tests find it again.
    void SetUp() override {
        start();
        std::vector<FilmRecord> films(FilmCollection::kMaxFilms - 1, record({"Film"}));
        films.push_back(record({"Zorro", 9, 9}));
        // Inserted in the document directly, so the undo stack is empty and the modified flag 0
        // when a test begins.
        ASSERT_TRUE(main->document().insertFilms(std::move(films)));
        main->updateCommandStates();
        ASSERT_TRUE(main->document().isFull());
    }
    void expectFullMessage() {
        user.on(ids::kCollectionFullDialog, [](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kMessageLine1), "Fehler: Die Datenbank ist voll (65535 Filme).");
            d.press(ids::kOk);
        });
    }
};

// Both commands are stopped before their own dialog opens: neither an entry form nor a paste list
// is queued, only the message, once for each.
TEST_F(FullCollection, EnteringAndPastingAreRefusedWithAMessage) {
    expectFullMessage();
    frame->key(KeyEvent::virtualKey(VirtualKey::insert));  // the form never opens

    FilmRecord a = record({"Alien"});
    copyFilmToClipboard(a);
    expectFullMessage();
    frame->key(KeyEvent::virtualKey(VirtualKey::insert, shift));
    EXPECT_EQ(main->document().size(), FilmCollection::kMaxFilms);
    EXPECT_EQ(main->modifiedFlag(), 0);
    EXPECT_TRUE(main->document().history().undoStack().isEmpty());
}

TEST_F(FullCollection, PastingStopsAtTheLimitAndKeepsTheRestListed) {
    // One place free: the first pasted film fits, the second is refused and stays.
    main->document().removeFilm(main->document().findFilmByTitle("Film"));
    FilmRecord a = record({"Alien"});
    FilmRecord b = record({"Brazil"});
    copyFilmsToClipboard({&a, &b});
    // Pasting Alien takes the free place and the selection moves on to Brazil. The second press is
    // refused and keeps Brazil listed; "all" is refused as well but closes the dialog.
    user.on(ids::kPasteFilmsDialog, [](DialogProbe& d) {
        d.click(ids::kPasteUnchanged);
        d.select(ids::kFilmList, 0);
        d.press(ids::kPasteButton);
        d.press(ids::kPasteButton);  // "Brazil", now selected
        EXPECT_EQ(d.items(ids::kFilmList), Lines{"Brazil"});
        EXPECT_FALSE(d.isDismissed());
        d.press(ids::kAll);
        EXPECT_TRUE(d.isDismissed());
    });
    // Queued twice: once for the refused paste button and once for "all".
    expectFullMessage();
    expectFullMessage();
    frame->chooseMenu(ids::kCmdPasteFilm);
    EXPECT_EQ(main->document().size(), FilmCollection::kMaxFilms);
    EXPECT_NE(main->document().findFilmByTitle("Alien"), nullptr);
    EXPECT_EQ(main->document().findFilmByTitle("Brazil"), nullptr);
}

// Editing keeps the number of films, so a full collection must not refuse it. Undo and redo swap
// the film in the same way and must not need a spare place either.
TEST_F(FullCollection, EditingWorksAndIsUndoneAndRedone) {
    preselect("Filme editieren", "zorro");
    user.on(ids::kEditFilmsDialog, [](DialogProbe& d) {
        d.doubleClick(ids::kFilmList, 0);
        // The edited film stays listed under its new title, although that no longer contains the
        // criterion "zorro".
        EXPECT_EQ(d.items(ids::kFilmList), Lines{"Alien"});
        d.press(ids::kEnd);
    });
    entryForm("Alien");
    frame->chooseMenu(ids::kCmdEditFilm);
    FilmDocument& document = main->document();
    EXPECT_EQ(document.size(), FilmCollection::kMaxFilms);
    ASSERT_NE(document.findFilmByTitle("Alien"), nullptr);
    // Cassette 9 belonged to Zorro, so this is the edited film and not a newly entered one.
    EXPECT_EQ(document.findFilmByTitle("Alien")->cassetteNumber, 9);
    EXPECT_EQ(document.findFilmByTitle("Zorro"), nullptr);
    EXPECT_EQ(undoLines(), Lines{"EDITIEREN - Zorro"});

    undoOnce();
    // Still exactly at the limit: the undo has put the old film in place of the changed one and
    // neither lost nor added any.
    EXPECT_EQ(document.size(), FilmCollection::kMaxFilms);
    EXPECT_EQ(document.findFilmByTitle("Alien"), nullptr);
    EXPECT_NE(document.findFilmByTitle("Zorro"), nullptr);

    user.on(ids::kRedoDialog, [](DialogProbe& d) {
        d.select(kHistoryList, 0);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdRedo);
    EXPECT_NE(document.findFilmByTitle("Alien"), nullptr);
    EXPECT_EQ(document.findFilmByTitle("Zorro"), nullptr);
}

}  // namespace
}  // namespace spulora::test
