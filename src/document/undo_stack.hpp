#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "db/film_record.hpp"

namespace spulora {

// What a recorded change did.
enum class UndoKind : std::uint8_t {
    enter = 0,   // "EINGEBEN": a film was entered
    edit = 1,    // "EDITIEREN": a film was changed
    remove = 2,  // "LÖSCHEN": a film was deleted
    paste = 3,   // "EINFÜGEN": a film was pasted
    import = 4,  // "IMPORTIEREN": films were read from a file of another program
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
    // Part of one step with the entry below: undo and redo take both or neither.
    bool joinedBelow() const { return joinedBelow_; }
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
    bool joinedBelow_ = false;
};

// A history of changes: a doubly linked stack, newest on top. Entries form steps, each
// change its own step except the changes pushed together by pushStep (an import of many
// films). At most kMaxDepth steps are kept; a push beyond that silently drops the oldest.
class UndoStack {
public:
    static constexpr std::uint16_t kMaxDepth = 200;

    // One change of a step.
    struct Change {
        FilmRecord* currentFilm = nullptr;
        std::unique_ptr<FilmRecord> savedFilm;
        const FilmRecord* linkFilm = nullptr;
        UndoKind kind = UndoKind::enter;
    };

    UndoStack() = default;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    ~UndoStack();

    // Adds a new top entry; nothing when both films are empty. With a linkFilm, the nearest
    // entry below whose currentFilm is linkFilm (and that is not linked to a newer entry
    // yet) becomes the new entry's olderLink.
    void pushChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                    const FilmRecord* linkFilm, UndoKind kind);
    // Pushes the changes in their order as one step, each linked to an older entry as
    // pushChange would link it, in one pass over the stack however many changes there are.
    // The changes concern different films: none is linked to another of the same step.
    // Changes without films are left out; nothing happens when none is left.
    void pushStep(std::vector<Change> changes);
    // Removes the top entry. The entry its olderLink named loses that link and gets
    // replacementFilm as its currentFilm (the film that now stands for the same film).
    void popTop(FilmRecord* replacementFilm);
    void clear();
    bool isEmpty() const { return count_ == 0; }

    // The number of steps.
    std::uint16_t count() const { return count_; }
    // The number of entries of the top step (0 when the stack is empty).
    std::size_t topStepSize() const;
    const UndoEntry* top() const { return top_; }
    const UndoEntry* bottom() const { return bottom_.get(); }

private:
    // Puts a new entry on top (without linking it); it starts a new step unless joinBelow.
    UndoEntry* append(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm, UndoKind kind,
                      bool joinBelow);
    static void link(UndoEntry& older, UndoEntry& newer);
    // Drops the oldest step.
    void dropBottom();

    std::unique_ptr<UndoEntry> bottom_;
    UndoEntry* top_ = nullptr;
    std::uint16_t count_ = 0;  // steps
};

}  // namespace spulora
