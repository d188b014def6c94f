#pragma once

#include <memory>
#include <string>

#include "app/undo_history.hpp"
#include "db/film_collection.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// The open database: the films with their undo and redo histories.
class FilmDocument : public FilmCollection {
public:
    // Empties the films and both histories, then reads the file in any of its formats. False
    // when it could not be read; the document is then empty.
    bool load(const std::string& fileName);
    // Writes the films in the current format; false, with the file unchanged, on failure.
    bool save(const std::string& fileName) const;
    // Empties the films and both histories.
    void clearAll();

    // Records a change of one film (empties the redo history first).
    void recordChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                      const FilmRecord* linkFilm, UndoKind kind);
    // Dialogs 41 and 42: the user picks how far back to go; true when a change was taken back
    // (made again).
    bool undo(window::Window* owner);
    bool redo(window::Window* owner);

    const UndoHistory& history() const { return history_; }

private:
    UndoHistory history_;
};

}  // namespace spulora
