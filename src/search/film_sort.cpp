#include "search/film_sort.hpp"

#include <algorithm>

#include "db/text_helpers.hpp"

namespace spulora {
namespace {

int compareNumbers(std::int16_t a, std::int16_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareTexts(const FilmRecord& a, const FilmRecord& b, TextField field) {
    return compareRaw(a.text(field), b.text(field));
}

}  // namespace

int compareFilms(const FilmRecord& a, const FilmRecord& b, SortKey key) {
    switch (key) {
        case SortKey::byCassetteNumber:
            return compareNumbers(a.cassetteNumber, b.cassetteNumber);
        case SortKey::byPosition:
            return compareNumbers(a.position, b.position);
        case SortKey::byTitle:
            return compareTexts(a, b, TextField::Title);
        case SortKey::bySoundType:
            return compareTexts(a, b, TextField::SoundType);
        case SortKey::byPictureFormat:
            return compareTexts(a, b, TextField::PictureFormat);
        case SortKey::bySpLp:
            return compareTexts(a, b, TextField::RecordingMode);
        case SortKey::byCountry:
            return compareTexts(a, b, TextField::Country);
        case SortKey::byYear:
            return compareNumbers(a.year, b.year);
        case SortKey::byRunningTime:
            return compareNumbers(a.runningTime, b.runningTime);
    }
    return 0;
}

// std::stable_sort is a merge sort that takes a film of the right run before one of the
// left run only when it is strictly less: exactly the two-key merge with ties kept.
void sortFilms(FilmSelection& films, SortKey sortKey1, SortKey sortKey2) {
    std::stable_sort(films.begin(), films.end(), [&](const FilmRecord* a, const FilmRecord* b) {
        int c = compareFilms(*a, *b, sortKey1);
        if (c != 0) return c < 0;
        return compareFilms(*a, *b, sortKey2) < 0;
    });
}

}  // namespace spulora
