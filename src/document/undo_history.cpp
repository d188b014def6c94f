#include "document/undo_history.hpp"

#include <unordered_set>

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

// The entries of the top step, from the top down.
std::vector<const UndoEntry*> topStep(const UndoStack& stack) {
    std::vector<const UndoEntry*> entries;
    for (const UndoEntry* e = stack.top(); e != nullptr; e = e->below()) {
        entries.push_back(e);
        if (!e->joinedBelow()) break;
    }
    return entries;
}

// Moves the top step of many changes as its changes would move one by one (they concern
// different films, so none sees another's result), but with one pass over the document for
// all removals and one sort for all insertions. All or nothing: false, changing nothing,
// when the films to bring back would not fit.
bool moveStep(FilmCollection& films, UndoStack& from, UndoStack& to) {
    std::vector<const UndoEntry*> entries = topStep(from);
    std::unordered_set<const FilmRecord*> present;
    present.reserve(films.size());
    for (std::size_t i = 0; i < films.size(); ++i) present.insert(&films.at(i));

    std::vector<FilmRecord*> currents;
    std::size_t removed = 0, restored = 0;
    for (const UndoEntry* e : entries) {
        FilmRecord* current = present.contains(e->currentFilm()) ? e->currentFilm() : nullptr;
        currents.push_back(current);
        if (current != nullptr) ++removed;
        if (e->savedFilm() != nullptr) ++restored;
    }
    if (films.size() - removed + restored > FilmCollection::kMaxFilms) return false;

    std::vector<UndoStack::Change> changes(entries.size());
    std::unordered_set<const FilmRecord*> leaving;
    std::vector<std::unique_ptr<FilmRecord>> comingBack;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        changes[i].kind = entries[i]->kind();
        changes[i].linkFilm = currents[i];
        if (currents[i] != nullptr) {
            changes[i].savedFilm = std::make_unique<FilmRecord>(*currents[i]);
            leaving.insert(currents[i]);
        }
        if (entries[i]->savedFilm() != nullptr) {
            comingBack.push_back(std::make_unique<FilmRecord>(*entries[i]->savedFilm()));
            changes[i].currentFilm = comingBack.back().get();
        }
    }
    films.removeFilmsIf([&](const FilmRecord& film) { return leaving.contains(&film); });
    films.insertFilms(std::move(comingBack));
    std::vector<FilmRecord*> replacements;
    for (const UndoStack::Change& change : changes) replacements.push_back(change.currentFilm);
    to.pushStep(std::move(changes));
    for (FilmRecord* replacement : replacements) from.popTop(replacement);
    return true;
}

std::size_t moveChanges(FilmCollection& films, UndoStack& from, UndoStack& to, std::size_t n) {
    std::size_t moved = 0;
    while (moved < n && !from.isEmpty()) {
        bool done = from.topStepSize() == 1 ? moveTop(films, from, to) : moveStep(films, from, to);
        if (!done) break;
        ++moved;
    }
    return moved;
}

}  // namespace

void UndoHistory::recordChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                               const FilmRecord* linkFilm, UndoKind kind) {
    redo_.clear();
    undo_.pushChange(currentFilm, std::move(savedFilm), linkFilm, kind);
}

void UndoHistory::recordStep(std::vector<UndoStack::Change> changes) {
    redo_.clear();
    undo_.pushStep(std::move(changes));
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
    for (const UndoEntry* e = stack.top(); e != nullptr; e = e->below()) {
        std::size_t size = 1;
        const UndoEntry* top = e;
        while (e->joinedBelow()) {
            e = e->below();
            ++size;
        }
        if (size == 1) {
            lines.push_back(top->displayText());
        } else {
            lines.push_back(String255(undoKindWord(top->kind())) + " - " +
                            formatNumber(static_cast<long>(size)) + " Filme");
        }
    }
    return lines;
}

}  // namespace spulora
