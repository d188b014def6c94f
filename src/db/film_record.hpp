#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/text_helpers.hpp"

namespace spulora {

// The single-text fields of a film, in the order of the record.
enum class TextField : std::uint8_t {
    Title,
    Producer,
    Director,
    SoundType,
    PictureFormat,
    RecordingMode,
    Country,
};
inline constexpr int kTextFieldCount = 7;

// The largest position, year and running time the film forms accept (a file may hold any
// 16-bit number).
inline constexpr int kMaxFilmPosition = 100;
inline constexpr int kMaxFilmYear = 3000;
inline constexpr int kMaxRunningTime = 1000;

// The plain text lists of a film; entries keep the order in which they were added.
enum class ListField : std::uint8_t { Categories, Files, Pictures };

// Views into a film; valid until the film is changed or destroyed.
struct ActorEntry {
    std::string_view name;
    std::string_view role;
    std::uint8_t isLead = 0;  // 1 = lead role
};
struct CrewEntry {
    std::string_view profession;
    std::string_view name;
};

// One film. Its texts live in one per-film byte pool, or, for a film loaded from a file and
// not changed since, in the file's bytes that all such films share; its list entries live in
// one array. Copies are deep in meaning (the shared bytes never change). A text field is absent or
// present (possibly empty); absent reads as the empty text everywhere.
class FilmRecord {
public:
    std::int16_t cassetteNumber = 0;
    std::int16_t position = 0;
    std::int16_t year = 0;
    std::int16_t runningTime = 0;

    FilmRecord() = default;
    FilmRecord(const FilmRecord&) = default;
    FilmRecord& operator=(const FilmRecord&) = default;
    // A film moved from is left empty.
    FilmRecord(FilmRecord&& other) noexcept { *this = std::move(other); }
    FilmRecord& operator=(FilmRecord&& other) noexcept;

    // Removes every text and entry: numbers 0, texts absent, lists empty.
    void clear();
    // Deep copy of source; present but empty texts become absent, list order kept.
    void assign(const FilmRecord& source);
    // Every number 0, every text absent, every list empty.
    bool isEmpty() const;

    std::string_view text(TextField field) const;
    bool isPresent(TextField field) const { return texts_[index(field)].flag != 0; }
    // Stores the text (cut to 255 bytes, CR, LF and Ctrl-Z as blanks) as present, also when
    // it is empty. Every text the film stores is kept that way.
    void setText(TextField field, std::string_view value);
    // Stores the text, or makes the field absent when the text is empty (dialog input).
    void setTextOrAbsent(TextField field, std::string_view value);
    void removeText(TextField field);

    std::string_view title() const { return text(TextField::Title); }
    std::string_view producer() const { return text(TextField::Producer); }
    std::string_view director() const { return text(TextField::Director); }
    std::string_view soundType() const { return text(TextField::SoundType); }
    std::string_view pictureFormat() const { return text(TextField::PictureFormat); }
    std::string_view recordingMode() const { return text(TextField::RecordingMode); }
    std::string_view country() const { return text(TextField::Country); }

    // Plain lists: categories, files, pictures. Every list entry, actors and crew members
    // included, is kept short enough for its line of a database file (255 bytes with the
    // leading blank): longer input loses the end of that line.
    std::size_t listSize(ListField list) const { return counts_[section(list)]; }
    std::string_view listEntry(ListField list, std::size_t i) const {
        return view(entry(section(list), i).first);
    }
    void addToList(ListField list, std::string_view value);
    // Entry i gets the text (kept to its line as addToList keeps it) at its place; no change
    // for an index beyond the list.
    void setListEntry(ListField list, std::size_t i, std::string_view value);
    // Removes entry i; the entries behind it move up. No change for an index beyond the list.
    void removeListEntry(ListField list, std::size_t i);
    void addCategory(std::string_view value) { addToList(ListField::Categories, value); }
    void addFile(std::string_view value) { addToList(ListField::Files, value); }
    void addPicture(std::string_view value) { addToList(ListField::Pictures, value); }

    // Cast, always in actor order: lead roles first, then by the person-name order.
    std::size_t actorCount() const { return counts_[kActors]; }
    ActorEntry actor(std::size_t i) const {
        const Pair& p = entry(kActors, i);
        return {view(p.first), view(p.second), p.first.flag};
    }
    // Inserts at the sorted place, behind entries with equal keys. Returns its index.
    std::size_t addActor(std::string_view name, std::string_view role, bool isLead);
    // The same as addActor for each line in the given order, in O(n log n). The parts
    // must not be texts of this film (the reader passes views into the file's bytes).
    void addActors(std::span<const ActorLineParts> lines);
    void addActors(const std::vector<ActorLine>& lines);
    std::optional<std::size_t> findActor(std::string_view name, std::string_view role,
                                         bool isLead) const;
    void removeActor(std::size_t i);
    void renameActor(std::string_view oldName, std::string_view newName);

    // Crew, always in crew order: by profession (raw bytes), then by the person-name order.
    std::size_t crewCount() const { return counts_[kCrew]; }
    CrewEntry crewMember(std::size_t i) const {
        const Pair& p = entry(kCrew, i);
        return {view(p.first), view(p.second)};
    }
    std::size_t addCrewMember(std::string_view profession, std::string_view name);
    // The same as addCrewMember for each line in the given order, in O(n log n); the parts
    // must not be texts of this film.
    void addCrewMembers(std::span<const CrewLineParts> lines);
    void addCrewMembers(const std::vector<CrewLine>& lines);
    std::optional<std::size_t> findCrewMember(std::string_view profession,
                                              std::string_view name) const;
    void removeCrewMember(std::size_t i);
    void renameCrewName(std::string_view oldName, std::string_view newName);
    void renameProfession(std::string_view oldProfession, std::string_view newProfession);

    // Gives back unused pool and list capacity; the loader calls it once per film.
    void shrinkToFit();

    // Empties the film; texts stored from now on that lie inside `bytes` are referred to
    // there instead of being copied. The loader shares a file's bytes among its films this
    // way; the first text from elsewhere gives the film its own copies of all its texts.
    void shareBytes(std::shared_ptr<const std::string> bytes);

    // Same numbers, same texts with the same presence, same entries in the same order.
    friend bool operator==(const FilmRecord& a, const FilmRecord& b);
    // The film in its database file form, for diagnostics and test failure messages.
    friend std::ostream& operator<<(std::ostream& os, const FilmRecord& film);

private:
    // A text in the film's bytes. flag carries the presence of single texts and the lead
    // mark of actors.
    struct Ref {
        std::uint32_t offset = 0;
        std::uint8_t length = 0;
        std::uint8_t flag = 0;
    };
    // One list entry; plain lists use only `first`.
    struct Pair {
        Ref first;
        Ref second;
    };
    // All list entries are kept in one array, section after section, so that a film costs
    // one allocation for its lists.
    enum Section : std::uint8_t { kCategories, kFiles, kPictures, kActors, kCrew, kSections };

    static std::size_t index(TextField f) { return static_cast<std::size_t>(f); }
    static Section section(ListField f) { return static_cast<Section>(f); }
    std::size_t sectionStart(Section s) const {
        std::size_t start = 0;
        for (int i = 0; i < s; ++i) start += counts_[i];
        return start;
    }
    const Pair& entry(Section s, std::size_t i) const { return items_[sectionStart(s) + i]; }

    // Where the offsets point: the shared bytes, or the film's own pool.
    const char* base() const { return sharedBase_ ? sharedBase_ : pool_.data(); }
    std::string_view view(const Ref& r) const { return {base() + r.offset, r.length}; }
    bool inPool(std::string_view value) const;
    bool inShared(std::string_view value) const;
    Ref store(std::string_view value);
    std::pair<Ref, Ref> storePair(std::string_view a, std::string_view b);
    void insertEntries(Section s, std::size_t at, std::size_t n);
    void removeEntry(Section s, std::size_t i);
    void release(std::uint32_t length);
    void rebuildPool(const char* source);
    void compact();
    void detach();
    bool actorLess(const Pair& a, const Pair& b) const;
    bool crewLess(const Pair& a, const Pair& b) const;
    // True when an entry of the section has the text as its first (or second) part.
    bool holds(Section s, bool second, std::string_view text) const;
    void sortAppended(std::size_t begin, std::size_t oldEnd, std::size_t end, bool crew);

    std::string pool_;
    std::shared_ptr<const std::string> shared_;
    const char* sharedBase_ = nullptr;  // shared_->data() while texts live there
    std::uint32_t wasted_ = 0;          // pool bytes no longer referenced
    std::uint32_t counts_[kSections] = {};
    Ref texts_[kTextFieldCount];
    std::vector<Pair> items_;
};

}  // namespace spulora
