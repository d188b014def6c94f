#pragma once

#include <cstdint>
#include <iosfwd>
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

// One film. All texts live in one per-film byte pool, so a loaded film costs about its
// size in the file plus a fixed 200 bytes; copies are deep. A text field is absent or
// present (possibly empty); absent reads as the empty text everywhere.
class FilmRecord {
public:
    std::int16_t cassetteNumber = 0;
    std::int16_t position = 0;
    std::int16_t year = 0;
    std::int16_t runningTime = 0;

    FilmRecord() = default;

    // Removes every text and entry: numbers 0, texts absent, lists empty.
    void clear();
    // Deep copy of source; present but empty texts become absent, list order kept.
    void assign(const FilmRecord& source);
    // Every number 0, every text absent, every list empty.
    bool isEmpty() const;

    std::string_view text(TextField field) const;
    bool isPresent(TextField field) const { return texts_[index(field)].flag != 0; }
    // Stores the text (cut to 255 bytes) as present, also when it is empty.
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

    // Plain lists: categories, files, pictures.
    std::size_t listSize(ListField list) const { return lists_[index(list)].size(); }
    std::string_view listEntry(ListField list, std::size_t i) const {
        return view(lists_[index(list)][i]);
    }
    void addToList(ListField list, std::string_view value);
    void addCategory(std::string_view value) { addToList(ListField::Categories, value); }
    void addFile(std::string_view value) { addToList(ListField::Files, value); }
    void addPicture(std::string_view value) { addToList(ListField::Pictures, value); }

    // Cast, always in actor order: lead roles first, then by the person-name order.
    std::size_t actorCount() const { return actors_.size(); }
    ActorEntry actor(std::size_t i) const {
        const Pair& p = actors_[i];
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
    std::size_t crewCount() const { return crew_.size(); }
    CrewEntry crewMember(std::size_t i) const {
        const Pair& p = crew_[i];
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

    // Same numbers, same texts with the same presence, same entries in the same order.
    friend bool operator==(const FilmRecord& a, const FilmRecord& b);
    // The film in its database file form, for diagnostics and test failure messages.
    friend std::ostream& operator<<(std::ostream& os, const FilmRecord& film);

private:
    // A text in the pool. flag carries the presence of single texts and the lead mark of actors.
    struct Ref {
        std::uint32_t offset = 0;
        std::uint8_t length = 0;
        std::uint8_t flag = 0;
    };
    struct Pair {
        Ref first;
        Ref second;
    };

    static std::size_t index(TextField f) { return static_cast<std::size_t>(f); }
    static std::size_t index(ListField f) { return static_cast<std::size_t>(f); }

    std::string_view view(const Ref& r) const { return {pool_.data() + r.offset, r.length}; }
    bool inPool(std::string_view value) const;
    Ref store(std::string_view value);
    std::pair<Ref, Ref> storePair(std::string_view a, std::string_view b);
    void release(std::uint32_t length);
    void compact();
    bool actorLess(const Pair& a, const Pair& b) const;
    bool crewLess(const Pair& a, const Pair& b) const;
    void sortAppended(std::vector<Pair>& list, std::size_t oldSize, bool crew);

    std::string pool_;
    std::uint32_t wasted_ = 0;  // pool bytes no longer referenced
    Ref texts_[kTextFieldCount];
    std::vector<Ref> lists_[3];
    std::vector<Pair> actors_;
    std::vector<Pair> crew_;
};

}  // namespace spulora
