#include "document/undo_stack.hpp"

namespace spulora {

std::string_view undoKindWord(UndoKind kind) {
    switch (kind) {
        case UndoKind::enter:
            return "EINGEBEN";
        case UndoKind::edit:
            return "EDITIEREN";
        case UndoKind::remove:
            return "L\x99SCHEN";
        case UndoKind::paste:
            return "EINF\x9A"
                   "GEN";
    }
    return {};
}

String255 UndoEntry::displayText() const {
    String255 text(undoKindWord(kind_));
    if (!label_.empty()) {
        text += " - ";
        text += label_;
    }
    return String255(cut255(text));
}

UndoStack::~UndoStack() {
    clear();
}

void UndoStack::pushChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                           const FilmRecord* linkFilm, UndoKind kind) {
    if (currentFilm == nullptr && savedFilm == nullptr) return;

    auto entry = std::make_unique<UndoEntry>();
    entry->kind_ = kind;
    if (savedFilm && !savedFilm->title().empty())
        entry->label_ = savedFilm->title();
    else if (currentFilm != nullptr)
        entry->label_ = currentFilm->title();
    entry->savedFilm_ = std::move(savedFilm);
    entry->currentFilm_ = currentFilm;

    UndoEntry* added = entry.get();
    added->below_ = top_;
    if (top_ != nullptr)
        top_->above_ = std::move(entry);
    else
        bottom_ = std::move(entry);
    top_ = added;
    ++count_;

    // An entry that already has a newer link no longer stands for a film of the document
    // (its film was replaced or removed), even if a new film now has the same address.
    if (linkFilm != nullptr) {
        for (UndoEntry* e = added->below_; e != nullptr; e = e->below_) {
            if (e->currentFilm_ == linkFilm && e->newerLink_ == nullptr) {
                e->newerLink_ = added;
                added->olderLink_ = e;
                break;
            }
        }
    }

    if (count_ > kMaxDepth) dropBottom();
}

void UndoStack::dropBottom() {
    if (!bottom_) return;
    if (bottom_->newerLink_ != nullptr) bottom_->newerLink_->olderLink_ = nullptr;
    std::unique_ptr<UndoEntry> rest = std::move(bottom_->above_);
    if (rest) rest->below_ = nullptr;
    bottom_ = std::move(rest);
    if (!bottom_) top_ = nullptr;
    --count_;
}

void UndoStack::popTop(FilmRecord* replacementFilm) {
    if (top_ == nullptr) return;
    UndoEntry* removed = top_;
    if (removed->olderLink_ != nullptr) {
        removed->olderLink_->newerLink_ = nullptr;
        removed->olderLink_->currentFilm_ = replacementFilm;
    }
    // Nothing is newer than the top entry, so no olderLink points at it.
    top_ = removed->below_;
    if (top_ != nullptr)
        top_->above_.reset();
    else
        bottom_.reset();
    --count_;
}

void UndoStack::clear() {
    while (top_ != nullptr) {
        UndoEntry* below = top_->below_;
        if (below != nullptr)
            below->above_.reset();
        else
            bottom_.reset();
        top_ = below;
    }
    count_ = 0;
}

}  // namespace spulora
