/*
 * Ties the films, the file they came from and the undo histories together. load empties all three
 * before reading, and the file is remembered only after a successful read, so changedOnDisk has
 * nothing to compare until then or until a save calls rememberFile.
 */
#include "document/film_document.hpp"

#include "db/database_file.hpp"
#include "document/undo_dialog.hpp"
#include "resources/ids.hpp"

namespace spulora {

bool FilmDocument::load(const std::string& fileName) {
    clearAll();
    removeStaleTemporaries(fileName);
    FileStamp stamp;
    if (loadDatabaseFile(*this, fileName, &stamp) != LoadResult::Loaded) return false;
    rememberFile(fileName, stamp);
    return true;
}

void FilmDocument::clearAll() {
    // History records are given raw pointers to films of the document, so the histories must be
    // emptied whenever the films are.
    history_.clear();
    clear();
    diskFile_.clear();
}

void FilmDocument::rememberFile(const std::string& fileName, const FileStamp& stamp) {
    diskFile_ = fileName;
    diskStamp_ = stamp;
}

bool FilmDocument::changedOnDisk(const std::string& fileName) const {
    if (diskFile_.empty() || fileName != diskFile_) return false;
    std::optional<FileStamp> now = fileStamp(fileName);
    return now && *now != diskStamp_;
}

void FilmDocument::recordChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                                const FilmRecord* linkFilm, UndoKind kind) {
    history_.recordChange(currentFilm, std::move(savedFilm), linkFilm, kind);
}

bool FilmDocument::undo(window::Window* owner) {
    int n = chooseHistoryDepth(ids::kUndoDialog, history_.undoStack(), owner);
    // The test for n > 0 comes before the cast, which would turn a negative number into a huge
    // depth.
    return n > 0 && history_.undoChanges(*this, static_cast<std::size_t>(n));
}

bool FilmDocument::redo(window::Window* owner) {
    int n = chooseHistoryDepth(ids::kRedoDialog, history_.redoStack(), owner);
    return n > 0 && history_.redoChanges(*this, static_cast<std::size_t>(n));
}

}  // namespace spulora
