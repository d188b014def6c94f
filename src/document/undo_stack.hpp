#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "db/film_record.hpp"

namespace spulora {

// What a recorded change did.
enum class UndoKind : std::uint8_t {
    enter = 0,   // "EINGEBEN": a film was entered
    edit = 1,    // "EDITIEREN": a film was changed
    remove = 2,  // "LÖSCHEN": a film was deleted
    paste = 3,   // "EINFÜGEN": a film was pasted
};

// The kind word shown in the undo and redo lists (code page 850).
std::string_view undoKindWord(UndoKind kind);

// One recorded change. It owns the film as it was before the change (savedFilm) and refers
// to the film the change produced in the document (currentFilm). olderLink/newerLink pair
// it with the entry of the same stack whose currentFilm this change replaced or removed;
// both sides of a pair always point at each other, and a link is cleared when the entry
// it points to goes away.
class UndoEntry {
public:
    UndoKind kind() const { return kind_; }
    const FilmRecord* savedFilm() const { return savedFilm_.get(); }
    FilmRecord* currentFilm() const { return currentFilm_; }
    const String255& label() const { return label_; }
    const UndoEntry* olderLink() const { return olderLink_; }
    const UndoEntry* newerLink() const { return newerLink_; }
    const UndoEntry* below() const { return below_; }
    const UndoEntry* above() const { return above_.get(); }
    // The kind word, followed by " - " and the label when there is one.
    String255 displayText() const;

private:
    friend class UndoStack;

    UndoKind kind_ = UndoKind::enter;
    std::unique_ptr<FilmRecord> savedFilm_;
    FilmRecord* currentFilm_ = nullptr;
    String255 label_;
    UndoEntry* olderLink_ = nullptr;
    UndoEntry* newerLink_ = nullptr;
    UndoEntry* below_ = nullptr;
    std::unique_ptr<UndoEntry> above_;  // each entry owns the chain above it
};

// A history of changes: a doubly linked stack, newest on top, at most kMaxDepth entries;
// a push beyond that silently drops the oldest.
class UndoStack {
public:
    static constexpr std::uint16_t kMaxDepth = 200;

    UndoStack() = default;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    ~UndoStack();

    // Adds a new top entry; nothing when both films are empty. With a linkFilm, the nearest
    // entry below whose currentFilm is linkFilm (and that is not linked to a newer entry
    // yet) becomes the new entry's olderLink.
    void pushChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                    const FilmRecord* linkFilm, UndoKind kind);
    // Removes the top entry. The entry its olderLink named loses that link and gets
    // replacementFilm as its currentFilm (the film that now stands for the same film).
    void popTop(FilmRecord* replacementFilm);
    void clear();
    bool isEmpty() const { return count_ == 0; }

    std::uint16_t count() const { return count_; }
    const UndoEntry* top() const { return top_; }
    const UndoEntry* bottom() const { return bottom_.get(); }

private:
    void dropBottom();

    std::unique_ptr<UndoEntry> bottom_;
    UndoEntry* top_ = nullptr;
    std::uint16_t count_ = 0;
};

}  // namespace spulora
