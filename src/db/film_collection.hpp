#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/film_record.hpp"

namespace spulora {

// The in-memory database: films in title order (except right after sortByCassette).
// Films live at stable addresses: a pointer handed out stays valid until that film is
// removed or the collection is cleared; sorting changes only the order.
class FilmCollection {
public:
    static constexpr std::size_t kMaxFilms = 65535;  // the count is 16 bits in every file tool

    FilmCollection() = default;
    FilmCollection(const FilmCollection&) = delete;
    FilmCollection& operator=(const FilmCollection&) = delete;

    void clear();
    bool isEmpty() const { return films_.empty(); }
    std::uint16_t count() const { return static_cast<std::uint16_t>(films_.size()); }
    bool isFull() const { return films_.size() >= kMaxFilms; }

    std::size_t size() const { return films_.size(); }
    FilmRecord& at(std::size_t i) { return *films_[i]; }
    const FilmRecord& at(std::size_t i) const { return *films_[i]; }

    // Stores a copy at its title place (before films with the same title). Returns the
    // stored film, or nullptr when the collection already holds kMaxFilms films.
    FilmRecord* insertFilm(const FilmRecord& film);
    FilmRecord* insertFilm(FilmRecord&& film);
    // Takes many films at once, as if inserted one by one in the given order: one sort.
    // Returns false, adding nothing, when they would not fit.
    bool insertFilms(std::vector<FilmRecord>&& films);
    // The same, taking over films already on the heap (no copy).
    bool insertFilms(std::vector<std::unique_ptr<FilmRecord>>&& films);

    // Frees the film; nothing happens when it is not in the collection.
    void removeFilm(const FilmRecord* film);
    // Takes the film out and hands it over (still at its address); nullptr when it is not in
    // the collection.
    std::unique_ptr<FilmRecord> takeFilm(const FilmRecord* film);
    // Frees every film for which the predicate holds, in one pass.
    template <class Pred>
    std::size_t removeFilmsIf(Pred pred) {
        std::size_t before = films_.size();
        std::erase_if(films_, [&](const std::unique_ptr<FilmRecord>& f) { return pred(*f); });
        return before - films_.size();
    }
    bool contains(const FilmRecord* film) const;

    // The first film in collection order with both numbers equal, or nullptr.
    const FilmRecord* findFilmAt(std::int16_t cassette, std::int16_t position) const;
    FilmRecord* findFilmAt(std::int16_t cassette, std::int16_t position) {
        return const_cast<FilmRecord*>(std::as_const(*this).findFilmAt(cassette, position));
    }
    bool isPositionTaken(std::int16_t cassette, std::int16_t position) const {
        return findFilmAt(cassette, position) != nullptr;
    }
    // The first film whose title is byte-equal (absent equals empty), or nullptr.
    const FilmRecord* findFilmByTitle(std::string_view title) const;
    FilmRecord* findFilmByTitle(std::string_view title) {
        return const_cast<FilmRecord*>(std::as_const(*this).findFilmByTitle(title));
    }
    bool hasTitle(std::string_view title) const { return findFilmByTitle(title) != nullptr; }

    void sortByCassette();
    void sortByTitle();

    void renumberCassettes(std::int16_t start);
    void insertCassetteNumber(std::int16_t number);
    void deleteCassetteNumber(std::int16_t number);

    void renameActorInAll(std::string_view oldName, std::string_view newName);
    void renameCrewNameInAll(std::string_view oldName, std::string_view newName);
    void renameProfessionInAll(std::string_view oldProfession, std::string_view newProfession);

    std::int32_t totalRunningTime() const;
    // Callers ask only when the collection is not empty.
    std::int16_t averageRunningTime() const;
    std::uint16_t cassetteCount() const;

private:
    std::size_t titlePlace(std::string_view title) const;
    FilmRecord* insertAt(std::unique_ptr<FilmRecord> film);

    std::vector<std::unique_ptr<FilmRecord>> films_;
    bool inTitleOrder_ = true;  // false after sortByCassette until the next title sort
};

}  // namespace spulora
