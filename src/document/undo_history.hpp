#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "db/film_collection.hpp"
#include "document/undo_stack.hpp"

namespace spulora {

// The undo and redo histories of one document and the moves between them. The dialogs
// that choose how many changes to take back only call these.
class UndoHistory {
public:
    // Records a change made to the document: empties the redo stack, then pushes.
    void recordChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                      const FilmRecord* linkFilm, UndoKind kind);
    // Records changes made together as one step (empties the redo stack first).
    void recordStep(std::vector<UndoStack::Change> changes);
    // Takes back the newest n steps (n = 1 for the top one), moving each to the redo stack.
    // True when at least one step was taken back.
    bool undoChanges(FilmCollection& films, std::size_t n);
    // Makes the newest n taken-back steps again, moving each back to the undo stack.
    bool redoChanges(FilmCollection& films, std::size_t n);
    // Empties both stacks (new database, open, assistants).
    void clear();

    const UndoStack& undoStack() const { return undo_; }
    const UndoStack& redoStack() const { return redo_; }

private:
    UndoStack undo_;
    UndoStack redo_;
};

// The list lines of a stack for its dialog, one per step, newest first. A step of several
// changes shows its kind word and the number of films.
std::vector<String255> historyLines(const UndoStack& stack);

}  // namespace spulora
