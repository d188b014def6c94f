#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/film_collection.hpp"
#include "db/safe_file.hpp"
#include "dialogs/defaults_list.hpp"
#include "document/undo_history.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// The open database: the films with their undo and redo histories, and the printer that
// every printout of the program run uses.
class FilmDocument : public FilmCollection {
public:
    // The printer starts on the system's default queue.
    FilmDocument() { printer_.selectDefaultQueue(); }

    // Empties the films and both histories, then reads the file in any of its formats. False
    // when it could not be read; the document is then empty. Temporary files of a killed save
    // of that file are removed first (db/safe_file.hpp).
    bool load(const std::string& fileName);
    // Empties the films and both histories, and forgets the file.
    void clearAll();

    // The file on disk as the document last saw it: when it was loaded, or when it was saved
    // (the caller of the save tells it, with the stamp of the file written).
    void rememberFile(const std::string& fileName, const FileStamp& stamp);
    // Whether the file was changed or replaced by another program since the document loaded
    // or saved it: false for a file the document does not know, and for one that is gone
    // (writing it loses nothing).
    bool changedOnDisk(const std::string& fileName) const;

    // Empties both histories (after changes that cannot be taken back one by one).
    void clearHistory() { history_.clear(); }
    // Records a change of one film (empties the redo history first).
    void recordChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                      const FilmRecord* linkFilm, UndoKind kind);
    // Dialogs 41 and 42: the user picks how far back to go; true when a change was taken back
    // (made again).
    bool undo(window::Window* owner);
    bool redo(window::Window* owner);

    const UndoHistory& history() const { return history_; }

    // Changes of single films, each with its undo record (film_changes.cpp).
    // Adds a copy at its title place ("EINGEBEN" or "EINFÜGEN"); nullptr, adding nothing,
    // when the collection is full.
    FilmRecord* addFilm(const FilmRecord& film, UndoKind kind);
    // Adds the films at their title places as one step ("IMPORTIEREN") that undo takes back
    // whole. False, adding nothing, when they would not fit into the collection.
    bool addFilms(std::vector<FilmRecord>&& films);
    // Replaces a film of the document by its edited version at the new title place
    // ("EDITIEREN"); the old film is freed. Works in a full collection too.
    FilmRecord& changeFilm(FilmRecord& old, const FilmRecord& edited);
    // Deletes films of the document, each with its own record ("LÖSCHEN") in the given
    // order, in one pass over the collection.
    void dropFilms(const std::vector<FilmRecord*>& films);

    // The film commands (film_commands.cpp); their dialogs are owned by `owner`. The
    // results tell whether the collection may have changed. enterFilm opens the entry form
    // on `start` (a film with some fields filled in, or none).
    bool enterFilm(const DefaultsLists& defaults, window::Window* owner,
                   const FilmRecord& start = FilmRecord());
    bool editFilms(const DefaultsLists& defaults, window::Window* owner);
    bool deleteFilms(window::Window* owner);
    void copyFilms(window::Window* owner);
    bool pasteFilms(const DefaultsLists& defaults, window::Window* owner);
    void showFilms(window::Window* owner);
    void printFilms(const PrintSettings& settings, window::Window* owner);

    PrinterDevice& printer() { return printer_; }

private:
    UndoHistory history_;
    PrinterDevice printer_;
    std::string diskFile_;  // empty: none known
    FileStamp diskStamp_;
};

}  // namespace spulora
