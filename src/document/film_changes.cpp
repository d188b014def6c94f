#include <stdexcept>
#include <unordered_set>

#include "document/film_document.hpp"

namespace spulora {

FilmRecord* FilmDocument::addFilm(const FilmRecord& film, UndoKind kind) {
    FilmRecord* added = insertFilm(film);
    if (added != nullptr) recordChange(added, nullptr, nullptr, kind);
    return added;
}

bool FilmDocument::addFilms(std::vector<FilmRecord>&& films) {
    if (size() + films.size() > kMaxFilms) return false;
    if (films.empty()) return true;
    std::vector<std::unique_ptr<FilmRecord>> owned;
    std::vector<UndoStack::Change> changes;
    owned.reserve(films.size());
    changes.reserve(films.size());
    for (FilmRecord& film : films) {
        owned.push_back(std::make_unique<FilmRecord>(std::move(film)));
        changes.push_back({owned.back().get(), nullptr, nullptr, UndoKind::import});
    }
    films.clear();
    insertFilms(std::move(owned));
    history_.recordStep(std::move(changes));
    return true;
}

FilmRecord& FilmDocument::changeFilm(FilmRecord& old, const FilmRecord& edited) {
    // The old film goes out first, so a full collection has room for the new version. It
    // stays alive as the record's saved state, so its address cannot be taken by the new
    // version and still names the older record that produced it.
    std::unique_ptr<FilmRecord> saved = takeFilm(&old);
    if (saved == nullptr) throw std::logic_error("changeFilm: the film is not in the document");
    FilmRecord* added = insertFilm(edited);
    recordChange(added, std::move(saved), &old, UndoKind::edit);
    return *added;
}

void FilmDocument::dropFilms(const std::vector<FilmRecord*>& films) {
    std::unordered_set<const FilmRecord*> dropped;
    dropped.reserve(films.size());
    for (FilmRecord* film : films) {
        if (!dropped.insert(film).second) continue;
        recordChange(nullptr, std::make_unique<FilmRecord>(*film), film, UndoKind::remove);
    }
    removeFilmsIf([&](const FilmRecord& film) { return dropped.contains(&film); });
}

}  // namespace spulora
