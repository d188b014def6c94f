/*
 * Keeps recorded changes in a chain that is owned from the bottom up: bottom_ owns the oldest
 * entry and each entry owns the one above it, while top_ and below_ are plain pointers. Both push
 * methods add entries through append, pair them with older entries through link, and then let
 * dropBottom enforce the depth limit. popTop reverses such a pairing. count_ counts steps, not
 * entries, so it changes only with the lowest entry of a step.
 */
#include "document/undo_stack.hpp"

#include <algorithm>
#include <unordered_map>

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
        case UndoKind::import:
            return "IMPORTIEREN";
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

UndoEntry* UndoStack::append(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                             UndoKind kind, bool joinBelow) {
    auto entry = std::make_unique<UndoEntry>();
    entry->kind_ = kind;
    // The title before the change names the entry. A film without a saved version, or whose saved
    // title is empty, is listed under its current title.
    if (savedFilm && !savedFilm->title().empty())
        entry->label_ = savedFilm->title();
    else if (currentFilm != nullptr)
        entry->label_ = currentFilm->title();
    entry->savedFilm_ = std::move(savedFilm);
    entry->currentFilm_ = currentFilm;
    // On an empty stack there is nothing to join, so the entry starts a step and is counted even
    // when joinBelow is set.
    entry->joinedBelow_ = joinBelow && top_ != nullptr;
    if (!entry->joinedBelow_) ++count_;

    // The plain pointer is taken before the move below hands ownership to the old top entry or to
    // bottom_.
    UndoEntry* added = entry.get();
    added->below_ = top_;
    if (top_ != nullptr)
        top_->above_ = std::move(entry);
    else
        bottom_ = std::move(entry);
    top_ = added;
    return added;
}

void UndoStack::link(UndoEntry& older, UndoEntry& newer) {
    older.newerLink_ = &newer;
    newer.olderLink_ = &older;
}

void UndoStack::pushChange(FilmRecord* currentFilm, std::unique_ptr<FilmRecord> savedFilm,
                           const FilmRecord* linkFilm, UndoKind kind) {
    if (currentFilm == nullptr && savedFilm == nullptr) return;
    UndoEntry* added = append(currentFilm, std::move(savedFilm), kind, false);

    // An entry that already has a newer link no longer stands for a film of the document
    // (its film was replaced or removed), even if a new film now has the same address.
    if (linkFilm != nullptr) {
        for (UndoEntry* e = added->below_; e != nullptr; e = e->below_) {
            if (e->currentFilm_ == linkFilm && e->newerLink_ == nullptr) {
                link(*e, *added);
                break;
            }
        }
    }

    if (count_ > kMaxDepth) dropBottom();
}

void UndoStack::pushStep(std::vector<Change> changes) {
    std::erase_if(changes, [](const Change& c) { return !c.currentFilm && !c.savedFilm; });
    if (changes.empty()) return;
    // The entries a link may reach, by their film, the nearest last: the walk of pushChange
    // from the top down finds the last one. The changes of a step concern different films,
    // so none links to another of the same step.
    bool linking = std::any_of(changes.begin(), changes.end(),
                               [](const Change& c) { return c.linkFilm != nullptr; });
    std::unordered_map<const FilmRecord*, std::vector<UndoEntry*>> open;
    if (linking) {
        for (UndoEntry* e = bottom_.get(); e != nullptr; e = e->above_.get())
            if (e->currentFilm_ != nullptr && e->newerLink_ == nullptr)
                open[e->currentFilm_].push_back(e);
    }
    bool first = true;
    for (Change& change : changes) {
        // Only the first change starts a step; the others join the entry below. Three changes add
        // three entries but raise count_ by 1.
        UndoEntry* added =
            append(change.currentFilm, std::move(change.savedFilm), change.kind, !first);
        first = false;
        if (!linking) continue;
        if (change.linkFilm != nullptr) {
            auto it = open.find(change.linkFilm);
            if (it != open.end() && !it->second.empty()) {
                link(*it->second.back(), *added);
                // The entry now has a newer link and is no longer a candidate, just as pushChange
                // would skip it.
                it->second.pop_back();
            }
        }
    }
    // A push adds one step at most, so dropping one step restores the limit.
    if (count_ > kMaxDepth) dropBottom();
}

std::size_t UndoStack::topStepSize() const {
    std::size_t n = 0;
    for (const UndoEntry* e = top_; e != nullptr; e = e->below_) {
        ++n;
        if (!e->joinedBelow_) break;
    }
    return n;
}

void UndoStack::dropBottom() {
    // Only the lowest entry of a step has joinedBelow_ unset, so the loop runs until the new
    // bottom starts a step. A step of three entries takes three passes and lowers count_ once.
    do {
        if (!bottom_) return;
        if (bottom_->newerLink_ != nullptr) bottom_->newerLink_->olderLink_ = nullptr;
        // The chain above is moved out first; otherwise replacing bottom_ would destroy every
        // newer entry with it.
        std::unique_ptr<UndoEntry> rest = std::move(bottom_->above_);
        if (rest) rest->below_ = nullptr;
        bottom_ = std::move(rest);
        if (!bottom_) top_ = nullptr;
    } while (bottom_ && bottom_->joinedBelow_);
    --count_;
}

void UndoStack::popTop(FilmRecord* replacementFilm) {
    if (top_ == nullptr) return;
    UndoEntry* removed = top_;
    // The older entry stands for a film of the document again. Its currentFilm_ must follow the
    // film brought back, whose address may differ, and with the link cleared a later change can
    // link to it.
    if (removed->olderLink_ != nullptr) {
        removed->olderLink_->newerLink_ = nullptr;
        removed->olderLink_->currentFilm_ = replacementFilm;
    }
    // Popping a step of three entry by entry lowers count_ at the third pop, so isEmpty stays
    // false until the step is gone.
    if (!removed->joinedBelow_) --count_;
    // Nothing is newer than the top entry, so no olderLink points at it.
    top_ = removed->below_;
    if (top_ != nullptr)
        top_->above_.reset();
    else
        bottom_.reset();
}

// Frees entries from the top down, one at a time. Releasing bottom_ first would nest one
// destructor call per entry, which a long import could make very deep; the destructor calls this
// for the same reason.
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
