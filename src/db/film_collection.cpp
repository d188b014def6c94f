#include "db/film_collection.hpp"

#include <algorithm>
#include <iterator>

namespace spulora {

void FilmCollection::clear() {
    films_.clear();
    inTitleOrder_ = true;
}

// First place whose film is not less than the title: binary search over the title order.
std::size_t FilmCollection::titlePlace(std::string_view title) const {
    auto it = std::partition_point(films_.begin(), films_.end(),
                                   [&](const auto& f) { return titleLess(f->title(), title); });
    return static_cast<std::size_t>(it - films_.begin());
}

FilmRecord* FilmCollection::insertAt(std::unique_ptr<FilmRecord> film) {
    if (isFull()) return nullptr;
    FilmRecord* stored = film.get();
    // The walk passes every film whose title is less. In title order that is a binary
    // search; after sortByCassette it is the plain walk from the head.
    std::size_t place = 0;
    if (inTitleOrder_) {
        place = titlePlace(stored->title());
    } else {
        while (place < films_.size() && titleLess(films_[place]->title(), stored->title())) ++place;
    }
    films_.insert(films_.begin() + static_cast<std::ptrdiff_t>(place), std::move(film));
    return stored;
}

FilmRecord* FilmCollection::insertFilm(const FilmRecord& film) {
    return insertAt(std::make_unique<FilmRecord>(film));
}

FilmRecord* FilmCollection::insertFilm(FilmRecord&& film) {
    if (isFull()) return nullptr;  // the caller keeps its film
    return insertAt(std::make_unique<FilmRecord>(std::move(film)));
}

bool FilmCollection::insertFilms(std::vector<FilmRecord>&& films) {
    if (films_.size() + films.size() > kMaxFilms) return false;
    std::vector<std::unique_ptr<FilmRecord>> owned;
    owned.reserve(films.size());
    for (auto& film : films) owned.push_back(std::make_unique<FilmRecord>(std::move(film)));
    films.clear();
    return insertFilms(std::move(owned));
}

namespace {

// The first eight bytes of a title as one big-endian number: comparing two of them orders
// titles as compareRaw does, unless they are equal (then the whole titles decide).
std::uint64_t titlePrefix(std::string_view title) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < title.size() ? static_cast<unsigned char>(title[i]) : 0u);
    return key;
}

}  // namespace

bool FilmCollection::insertFilms(std::vector<std::unique_ptr<FilmRecord>>&& films) {
    if (films_.size() + films.size() > kMaxFilms) return false;
    if (!inTitleOrder_) {
        // Out of title order the walk from the head decides each place: insert one by one.
        for (auto& film : films) insertAt(std::move(film));
        films.clear();
        return true;
    }
    // Inserting one by one puts a film before every earlier film with the same title, so
    // equal titles end up newest first: sort on (title, reversed arrival).
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t arrival;
        FilmRecord* film;
    };
    std::vector<Entry> order;
    order.reserve(films.size());
    for (std::size_t i = 0; i < films.size(); ++i)
        order.push_back(
            {titlePrefix(films[i]->title()), static_cast<std::uint32_t>(i), films[i].get()});
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (titleLess(a.film->title(), b.film->title())) return true;
        if (titleLess(b.film->title(), a.film->title())) return false;
        return a.arrival > b.arrival;
    });
    std::vector<std::unique_ptr<FilmRecord>> added(films.size());
    for (std::size_t i = 0; i < order.size(); ++i) added[i] = std::move(films[order[i].arrival]);
    films.clear();
    if (films_.empty()) {
        films_ = std::move(added);
        return true;
    }
    // New films go before existing films with the same title.
    std::vector<std::unique_ptr<FilmRecord>> merged;
    merged.reserve(films_.size() + added.size());
    std::merge(std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::make_move_iterator(films_.begin()), std::make_move_iterator(films_.end()),
               std::back_inserter(merged), [](const auto& existing, const auto& incoming) {
                   // std::merge takes from the second range only when strictly less
                   return titleLess(existing->title(), incoming->title());
               });
    films_ = std::move(merged);
    return true;
}

void FilmCollection::removeFilm(const FilmRecord* film) {
    auto it =
        std::find_if(films_.begin(), films_.end(), [&](const auto& f) { return f.get() == film; });
    if (it != films_.end()) films_.erase(it);
}

std::unique_ptr<FilmRecord> FilmCollection::takeFilm(const FilmRecord* film) {
    auto it =
        std::find_if(films_.begin(), films_.end(), [&](const auto& f) { return f.get() == film; });
    if (it == films_.end()) return nullptr;
    std::unique_ptr<FilmRecord> taken = std::move(*it);
    films_.erase(it);
    return taken;
}

bool FilmCollection::contains(const FilmRecord* film) const {
    return std::any_of(films_.begin(), films_.end(),
                       [&](const auto& f) { return f.get() == film; });
}

const FilmRecord* FilmCollection::findFilmAt(std::int16_t cassette, std::int16_t position) const {
    for (const auto& f : films_)
        if (f->cassetteNumber == cassette && f->position == position) return f.get();
    return nullptr;
}

const FilmRecord* FilmCollection::findFilmByTitle(std::string_view title) const {
    for (const auto& f : films_)
        if (f->title() == title) return f.get();
    return nullptr;
}

// std::stable_sort is a stable merge sort: equal keys keep their relative order.
void FilmCollection::sortByCassette() {
    std::stable_sort(films_.begin(), films_.end(), [](const auto& a, const auto& b) {
        if (a->cassetteNumber != b->cassetteNumber) return a->cassetteNumber < b->cassetteNumber;
        return a->position < b->position;
    });
    inTitleOrder_ = films_.size() < 2;
}

void FilmCollection::sortByTitle() {
    std::stable_sort(films_.begin(), films_.end(), [](const auto& a, const auto& b) {
        return titleLess(a->title(), b->title());
    });
    inTitleOrder_ = true;
}

void FilmCollection::renumberCassettes(std::int16_t start) {
    int next = start <= 0 ? 1 : start;
    sortByCassette();
    for (std::size_t i = 0; i < films_.size();) {
        int number = films_[i]->cassetteNumber;
        if (number == next) {
            ++next;
            ++i;
        } else if (number > next) {
            std::int16_t old = films_[i]->cassetteNumber;
            while (i < films_.size() && films_[i]->cassetteNumber == old) {
                films_[i]->cassetteNumber = static_cast<std::int16_t>(next);
                ++i;
            }
            ++next;
        } else {
            ++i;
        }
    }
    sortByTitle();
}

void FilmCollection::insertCassetteNumber(std::int16_t number) {
    if (number <= 0) return;
    for (auto& f : films_)
        if (f->cassetteNumber >= number)
            f->cassetteNumber = static_cast<std::int16_t>(f->cassetteNumber + 1);
}

void FilmCollection::deleteCassetteNumber(std::int16_t number) {
    if (number < 1) return;
    removeFilmsIf([&](const FilmRecord& f) { return f.cassetteNumber == number; });
    for (auto& f : films_)
        if (f->cassetteNumber > number)
            f->cassetteNumber = static_cast<std::int16_t>(f->cassetteNumber - 1);
}

void FilmCollection::renameActorInAll(std::string_view oldName, std::string_view newName) {
    if (oldName.empty() || newName.empty()) return;
    // Own copies: the texts may be views into a film that the renaming changes.
    const std::string from(oldName), to(newName);
    for (auto& f : films_) f->renameActor(from, to);
}

void FilmCollection::renameCrewNameInAll(std::string_view oldName, std::string_view newName) {
    if (oldName.empty() || newName.empty()) return;
    // Own copies: the texts may be views into a film that the renaming changes.
    const std::string from(oldName), to(newName);
    for (auto& f : films_) f->renameCrewName(from, to);
}

void FilmCollection::renameProfessionInAll(std::string_view oldProfession,
                                           std::string_view newProfession) {
    if (oldProfession.empty() || newProfession.empty()) return;
    const std::string from(oldProfession), to(newProfession);
    for (auto& f : films_) f->renameProfession(from, to);
}

std::int32_t FilmCollection::totalRunningTime() const {
    std::int32_t sum = 0;
    for (const auto& f : films_) sum += f->runningTime;
    return sum;
}

std::int16_t FilmCollection::averageRunningTime() const {
    if (films_.empty()) return 0;
    return static_cast<std::int16_t>(totalRunningTime() / static_cast<std::int32_t>(films_.size()));
}

std::uint16_t FilmCollection::cassetteCount() const {
    std::vector<bool> seen(65536, false);
    std::uint16_t n = 0;
    for (const auto& f : films_) {
        if (f->cassetteNumber == 0) continue;
        auto key = static_cast<std::uint16_t>(f->cassetteNumber);
        if (!seen[key]) {
            seen[key] = true;
            ++n;
        }
    }
    return n;
}

}  // namespace spulora
