#include "document/undo_history.hpp"

namespace spulora {
namespace {

// Applies the top entry of from to the document in reverse and records the reverse change
// on to. False, changing nothing, when the film to bring back would not fit.
bool moveTop(FilmCollection& films, UndoStack& from, UndoStack& to) {
    const UndoEntry& entry = *from.top();
    FilmRecord* current = entry.currentFilm();
    // Under the history's rules the current film is always in the document; checking
    // keeps a slip elsewhere from turning into a use of a freed film.
    if (current != nullptr && !films.contains(current)) current = nullptr;
    if (entry.savedFilm() != nullptr && current == nullptr && films.isFull()) return false;

    std::unique_ptr<FilmRecord> before;
    if (current != nullptr) {
        before = std::make_unique<FilmRecord>(*current);
        films.removeFilm(current);
    }
    FilmRecord* restored = nullptr;
    if (entry.savedFilm() != nullptr) restored = films.insertFilm(*entry.savedFilm());
    to.pushChange(restored, std::move(before), current, entry.kind());
    from.popTop(restored);
    return true;
}

std::size_t moveChanges(FilmCollection& films, UndoStack& from, UndoStack& to, std::size_t n) {
    std::size_t moved = 0;
    while (moved < n && !from.isEmpty() && moveTop(films, from, to)) ++moved;
    return moved;
}

}  // namespace

void UndoHistory::recordChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                               const FilmRecord* linkFilm, UndoKind kind) {
    redo_.clear();
    undo_.pushChange(currentFilm, std::move(savedFilm), linkFilm, kind);
}

bool UndoHistory::undoChanges(FilmCollection& films, std::size_t n) {
    return moveChanges(films, undo_, redo_, n) > 0;
}

bool UndoHistory::redoChanges(FilmCollection& films, std::size_t n) {
    return moveChanges(films, redo_, undo_, n) > 0;
}

void UndoHistory::clear() {
    undo_.clear();
    redo_.clear();
}

std::vector<String255> historyLines(const UndoStack& stack) {
    std::vector<String255> lines;
    lines.reserve(stack.count());
    for (const UndoEntry* e = stack.top(); e != nullptr; e = e->below())
        lines.push_back(e->displayText());
    return lines;
}

}  // namespace spulora
