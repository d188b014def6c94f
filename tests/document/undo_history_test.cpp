/*
 * Checks undo and redo of film changes on two levels. The fixture pairs a film collection with a
 * history and plays the commands that enter, edit, import and remove films; the plain UndoStack
 * tests push changes directly to check depth, steps and links. Entries refer to films by address,
 * and an undo or redo can put a film back at another address, so many checks ask which film an
 * entry now stands for. Undone steps move to the redo stack and return from there, until a new
 * change empties it.
 */
#include "document/undo_history.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

FilmRecord titled(std::string_view title, std::int16_t year = 0) {
    FilmRecord f;
    f.setTextOrAbsent(TextField::Title, title);
    f.year = year;
    return f;
}

// The history takes ownership of this copy, which is what remains of the old film once it has left
// the collection.
std::unique_ptr<FilmRecord> copyOf(const FilmRecord& f) {
    return std::make_unique<FilmRecord>(f);
}

// The document side of the film commands, as they record their changes.
class UndoHistoryTest : public ::testing::Test {
protected:
    // Both the old copy and the old address are null because an entered film replaces nothing.
    FilmRecord* enter(std::string_view title) {
        FilmRecord* film = films.insertFilm(titled(title));
        history.recordChange(film, nullptr, nullptr, UndoKind::enter);
        return film;
    }
    // The order matters: the old film is copied and its address recorded while it still exists,
    // and only then is it removed. Callers must go on with the returned pointer, since the one
    // passed in no longer belongs to a film in the collection.
    FilmRecord* edit(FilmRecord* old, const FilmRecord& changed) {
        FilmRecord* film = films.insertFilm(changed);
        history.recordChange(film, copyOf(*old), old, UndoKind::edit);
        films.removeFilm(old);
        return film;
    }
    // Films added together, as an import adds them: one step.
    std::vector<FilmRecord*> import(const std::vector<std::string>& titles) {
        // Moving a unique_ptr does not move the film it owns, so the addresses noted in changes
        // and added still hold after owned has been handed to the collection.
        std::vector<std::unique_ptr<FilmRecord>> owned;
        std::vector<UndoStack::Change> changes;
        for (const std::string& title : titles) {
            owned.push_back(std::make_unique<FilmRecord>(titled(title)));
            changes.push_back({owned.back().get(), nullptr, nullptr, UndoKind::import});
        }
        // Has to be filled before insertFilms, because the move gives up the pointers in owned.
        std::vector<FilmRecord*> added;
        for (const auto& film : owned) added.push_back(film.get());
        films.insertFilms(std::move(owned));
        history.recordStep(std::move(changes));
        return added;
    }
    // A null current film marks a removal. As in edit, the copy must be taken before the film
    // goes.
    void remove(FilmRecord* old) {
        history.recordChange(nullptr, copyOf(*old), old, UndoKind::remove);
        films.removeFilm(old);
    }
    // Gives title and year in collection order, so titled("A", 1) reads "A/1" and a film without
    // title or year reads "/0".
    std::vector<std::string> document() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < films.size(); ++i)
            out.push_back(std::string(films.at(i).title()) + "/" +
                          std::to_string(films.at(i).year));
        return out;
    }

    FilmCollection films;
    UndoHistory history;
};

using Lines = std::vector<std::string>;

TEST_F(UndoHistoryTest, UndoTwoStepsAndRedoListNewestFirst) {
    enter("A");
    enter("B");
    EXPECT_EQ(historyLines(history.undoStack()), (Lines{"EINGEBEN - B", "EINGEBEN - A"}));
    // B is undone first and A last, so A ends on top of the redo stack and is the next to be
    // redone.
    EXPECT_TRUE(history.undoChanges(films, 2));
    EXPECT_TRUE(films.isEmpty());
    EXPECT_TRUE(history.undoStack().isEmpty());
    EXPECT_EQ(historyLines(history.redoStack()), (Lines{"EINGEBEN - A", "EINGEBEN - B"}));

    EXPECT_TRUE(history.redoChanges(films, 1));
    EXPECT_EQ(document(), (Lines{"A/0"}));
    EXPECT_EQ(historyLines(history.undoStack()), (Lines{"EINGEBEN - A"}));
    EXPECT_EQ(history.undoStack().top()->currentFilm(), &films.at(0));

    // A new change empties the redo stack.
    enter("C");
    EXPECT_TRUE(history.redoStack().isEmpty());
    EXPECT_FALSE(history.redoChanges(films, 1));
}

TEST_F(UndoHistoryTest, EditTwiceThenUndoAndRedoThroughTheLinks) {
    FilmRecord* a = enter("A");
    FilmRecord* a2 = edit(a, titled("A", 1));
    edit(a2, titled("A", 2));
    const UndoStack& undo = history.undoStack();
    ASSERT_EQ(undo.count(), 3);
    // The older link leads to the entry whose film this edit replaced. No other change came
    // between, so it is also the entry directly below.
    EXPECT_EQ(undo.top()->olderLink(), undo.top()->below());
    EXPECT_EQ(undo.bottom()->newerLink(), undo.bottom()->above());
    EXPECT_EQ(historyLines(undo), (Lines{"EDITIEREN - A", "EDITIEREN - A", "EINGEBEN - A"}));

    EXPECT_TRUE(history.undoChanges(films, 1));
    EXPECT_EQ(document(), (Lines{"A/1"}));
    // The older entry now stands for the film that is back in the document.
    EXPECT_EQ(undo.top()->currentFilm(), &films.at(0));
    // The entry that had replaced this film has left the undo stack, so a link kept here would
    // lead nowhere.
    EXPECT_EQ(undo.top()->newerLink(), nullptr);

    EXPECT_TRUE(history.redoChanges(films, 1));
    EXPECT_EQ(document(), (Lines{"A/2"}));
    EXPECT_TRUE(history.redoStack().isEmpty());
    EXPECT_EQ(undo.top()->olderLink(), undo.top()->below());

    EXPECT_TRUE(history.undoChanges(films, 2));
    EXPECT_EQ(document(), (Lines{"A/0"}));
    EXPECT_EQ(undo.top()->currentFilm(), &films.at(0));
    EXPECT_EQ(historyLines(history.redoStack()), (Lines{"EDITIEREN - A", "EDITIEREN - A"}));

    EXPECT_TRUE(history.undoChanges(films, 1));
    EXPECT_TRUE(films.isEmpty());
    // Starts from an empty collection: the enter brings back A/0, and the edits turn it into A/1
    // and A/2. Each edit has to find the film that the redo before it has just inserted.
    EXPECT_TRUE(history.redoChanges(films, 3));
    EXPECT_EQ(document(), (Lines{"A/2"}));
}

TEST_F(UndoHistoryTest, DeleteIsUndoneAndRedone) {
    FilmRecord* kept = films.insertFilm(titled("Loaded"));  // from a file: no entry
    FilmRecord* gone = films.insertFilm(titled("Gone"));
    remove(gone);
    FilmRecord untitled;
    untitled.year = 1990;
    remove(films.insertFilm(untitled));
    // The byte 0x99 is "Ö" in code page 850. Without a title the line is the kind word alone, with
    // no dash.
    EXPECT_EQ(historyLines(history.undoStack()), (Lines{"L\x99SCHEN", "L\x99SCHEN - Gone"}));

    EXPECT_TRUE(history.undoChanges(films, 2));
    EXPECT_EQ(document(), (Lines{"/1990", "Gone/0", "Loaded/0"}));
    EXPECT_TRUE(history.redoChanges(films, 2));
    EXPECT_EQ(document(), (Lines{"Loaded/0"}));
    // Undoing and redoing changes to other films must leave this one at its address, not replace
    // it with an equal copy.
    EXPECT_EQ(&films.at(0), kept);
}

TEST_F(UndoHistoryTest, AnImportIsOneStepTakenBackAndMadeAgainWhole) {
    enter("A");
    std::vector<FilmRecord*> imported = import({"C", "B", "D"});
    EXPECT_EQ(historyLines(history.undoStack()), (Lines{"IMPORTIEREN - 3 Filme", "EINGEBEN - A"}));
    // The step counts once however many films it holds: two steps here, not four entries.
    EXPECT_EQ(history.undoStack().count(), 2);

    // An imported film edited afterwards: undoing the edit gives the import its film back.
    edit(imported[1], titled("B", 7));
    EXPECT_TRUE(history.undoChanges(films, 1));
    EXPECT_EQ(document(), (Lines{"A/0", "B/0", "C/0", "D/0"}));

    EXPECT_TRUE(history.undoChanges(films, 1));
    EXPECT_EQ(document(), (Lines{"A/0"}));
    // The edit was undone before the import and therefore lies below it, so a redo makes the
    // import first and then has a B to edit.
    EXPECT_EQ(historyLines(history.redoStack()), (Lines{"IMPORTIEREN - 3 Filme", "EDITIEREN - B"}));

    EXPECT_TRUE(history.redoChanges(films, 2));
    EXPECT_EQ(document(), (Lines{"A/0", "B/7", "C/0", "D/0"}));
    EXPECT_TRUE(history.undoChanges(films, 3));
    EXPECT_TRUE(films.isEmpty());
    EXPECT_TRUE(history.redoChanges(films, 3));
    EXPECT_EQ(document(), (Lines{"A/0", "B/7", "C/0", "D/0"}));

    // A step of one film reads like any other change.
    import({"E"});
    EXPECT_EQ(historyLines(history.undoStack()).front(), "IMPORTIEREN - E");
}

TEST_F(UndoHistoryTest, AStepThatNoLongerFitsStaysWhereItIs) {
    import({"A", "B"});
    EXPECT_TRUE(history.undoChanges(films, 1));
    // Fills the collection to its limit without recording anything. The redo stack therefore keeps
    // its step, but there is no room for the two films.
    films.insertFilms(std::vector<FilmRecord>(FilmCollection::kMaxFilms - films.size()));
    // The step is refused as a whole: no film is inserted and the entry stays available for a
    // later redo.
    EXPECT_FALSE(history.redoChanges(films, 1));
    EXPECT_EQ(films.size(), FilmCollection::kMaxFilms);
    EXPECT_EQ(historyLines(history.redoStack()), (Lines{"IMPORTIEREN - 2 Filme"}));
}

TEST_F(UndoHistoryTest, KindWordsAndLabels) {
    UndoStack stack;
    FilmRecord untitled;
    untitled.year = 1;
    FilmRecord named = titled("Neu");
    stack.pushChange(&named, nullptr, nullptr, UndoKind::paste);
    stack.pushChange(&untitled, nullptr, nullptr, UndoKind::enter);
    // The title of the old copy is preferred, so this line reads "Alt" although the current film
    // is "Neu". Only when the copy has no title, as in the next change, is the current one used.
    stack.pushChange(&named, copyOf(titled("Alt")), nullptr, UndoKind::edit);
    stack.pushChange(&named, copyOf(untitled), nullptr, UndoKind::edit);  // current's title
    // With neither a film nor a copy nothing is pushed, which is why four lines are expected from
    // five calls.
    stack.pushChange(nullptr, nullptr, nullptr, UndoKind::remove);        // nothing to record
    EXPECT_EQ(historyLines(stack),
              (Lines{"EDITIEREN - Neu", "EDITIEREN - Alt", "EINGEBEN", "EINF\x9AGEN - Neu"}));
}

TEST(UndoStack, KeepsTheNewest200AndClearsLinksToDroppedEntries) {
    // Sized once and never grown, so the addresses given to the stack stay valid.
    std::vector<FilmRecord> films(206);
    UndoStack stack;
    stack.pushChange(&films[0], nullptr, nullptr, UndoKind::enter);
    // Change 2 replaces the film of change 1; changes 3 to 205 are unrelated.
    stack.pushChange(&films[1], copyOf(films[0]), &films[0], UndoKind::edit);
    // Indexes 2 to 204 add 203 changes to the first two, 205 in all. The oldest five are dropped,
    // which leaves films[5] at the bottom.
    for (std::size_t i = 2; i < 205; ++i)
        stack.pushChange(&films[i], nullptr, nullptr, UndoKind::enter);
    EXPECT_EQ(stack.count(), 200);
    EXPECT_EQ(stack.top()->currentFilm(), &films[204]);
    EXPECT_EQ(stack.bottom()->currentFilm(), &films[5]);
    EXPECT_EQ(stack.bottom()->below(), nullptr);
    std::size_t walked = 0;
    for (const UndoEntry* e = stack.top(); e != nullptr; e = e->below()) ++walked;
    EXPECT_EQ(walked, 200u);

    UndoStack linked;
    linked.pushChange(&films[0], nullptr, nullptr, UndoKind::enter);
    linked.pushChange(&films[1], copyOf(films[0]), &films[0], UndoKind::edit);
    const UndoEntry* second = linked.top();
    // Adds 199 changes to make 201, so exactly one entry is dropped: the enter that the edit was
    // linked to.
    for (std::size_t i = 2; i < 201; ++i)
        linked.pushChange(&films[i], nullptr, nullptr, UndoKind::enter);
    EXPECT_EQ(linked.bottom(), second);
    EXPECT_EQ(second->olderLink(), nullptr);  // its partner was dropped
    linked.clear();
    EXPECT_TRUE(linked.isEmpty());
    EXPECT_EQ(linked.top(), nullptr);
}

TEST(UndoStack, TheDepthCountsStepsAndDropsTheOldestStepWhole) {
    std::vector<FilmRecord> films(203);
    UndoStack stack;
    std::vector<UndoStack::Change> step;
    for (std::size_t i = 0; i < 3; ++i)
        step.push_back({&films[i], nullptr, nullptr, UndoKind::import});
    stack.pushStep(std::move(step));
    // 199 single changes on top of the import make 200 steps but 202 entries, so nothing is
    // dropped yet.
    for (std::size_t i = 3; i < 202; ++i)
        stack.pushChange(&films[i], nullptr, nullptr, UndoKind::enter);
    EXPECT_EQ(stack.count(), 200);
    EXPECT_EQ(stack.bottom()->currentFilm(), &films[0]);
    EXPECT_EQ(stack.topStepSize(), 1u);

    // Step 201 pushes out the import with all three of its entries, and the bottom moves from
    // films[0] straight to films[3].
    stack.pushChange(&films[202], nullptr, nullptr, UndoKind::enter);
    EXPECT_EQ(stack.count(), 200);
    EXPECT_EQ(stack.bottom()->currentFilm(), &films[3]);
    EXPECT_FALSE(stack.bottom()->joinedBelow());
}

TEST(UndoStack, PopTopHandsTheReplacementToTheLinkedEntry) {
    FilmRecord a, b, r;
    UndoStack stack;
    stack.pushChange(&a, nullptr, nullptr, UndoKind::enter);
    stack.pushChange(&b, copyOf(a), &a, UndoKind::edit);
    // Taking off the edit passes r to the entry it was linked to, which now stands for r instead
    // of a.
    stack.popTop(&r);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.top()->currentFilm(), &r);
    EXPECT_EQ(stack.top()->newerLink(), nullptr);
    EXPECT_EQ(stack.top()->above(), nullptr);
    stack.popTop(nullptr);
    EXPECT_TRUE(stack.isEmpty());
    stack.popTop(nullptr);  // nothing to remove
    EXPECT_TRUE(stack.isEmpty());
}

// An entry already linked to a newer one stands for a film that left the document; a new
// film at the same address must not be linked to it.
TEST(UndoStack, LinksOnlyEntriesWhoseFilmIsStillCurrent) {
    FilmRecord a, b, c;
    UndoStack stack;
    stack.pushChange(&a, nullptr, nullptr, UndoKind::enter);
    stack.pushChange(&b, copyOf(a), &a, UndoKind::edit);
    // The first entry still holds the address of a but already has a newer link, so this edit must
    // stay without an older one.
    stack.pushChange(&c, copyOf(a), &a, UndoKind::edit);  // a again, as if reused
    const UndoEntry* first = stack.bottom();
    EXPECT_EQ(first->newerLink(), first->above());
    EXPECT_EQ(stack.top()->olderLink(), nullptr);
}

}  // namespace
}  // namespace spulora
