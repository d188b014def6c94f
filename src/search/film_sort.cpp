#include "search/film_sort.hpp"

#include <algorithm>
#include <vector>

#include "db/text_helpers.hpp"

namespace spulora {
namespace {

int compareNumbers(std::int16_t a, std::int16_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareTexts(const FilmRecord& a, const FilmRecord& b, TextField field) {
    return compareRaw(a.text(field), b.text(field));
}

bool isTextKey(SortKey key) {
    switch (key) {
        case SortKey::byTitle:
        case SortKey::bySoundType:
        case SortKey::byPictureFormat:
        case SortKey::bySpLp:
        case SortKey::byCountry:
            return true;
        default:
            return false;
    }
}

TextField textFieldOf(SortKey key) {
    switch (key) {
        case SortKey::bySoundType:
            return TextField::SoundType;
        case SortKey::byPictureFormat:
            return TextField::PictureFormat;
        case SortKey::bySpLp:
            return TextField::RecordingMode;
        case SortKey::byCountry:
            return TextField::Country;
        default:
            return TextField::Title;
    }
}

std::int16_t numberOf(const FilmRecord& f, SortKey key) {
    switch (key) {
        case SortKey::byCassetteNumber:
            return f.cassetteNumber;
        case SortKey::byPosition:
            return f.position;
        case SortKey::byYear:
            return f.year;
        case SortKey::byRunningTime:
            return f.runningTime;
        default:
            return 0;
    }
}

// A key reduced to 16 bytes that order as the key does: a number biased to unsigned, or the
// first 16 bytes of a text, zero-padded, big-endian. Equal prefixes of texts say nothing,
// and the texts themselves decide; the sort then mostly stays in this compact array
// instead of visiting the films all over the heap.
struct KeyPrefix {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend auto operator<=>(const KeyPrefix&, const KeyPrefix&) = default;
};

KeyPrefix prefixOf(const FilmRecord& f, SortKey key) {
    KeyPrefix p;
    if (!isTextKey(key)) {
        p.high = static_cast<std::uint16_t>(numberOf(f, key)) ^ 0x8000u;
        return p;
    }
    std::string_view text = f.text(textFieldOf(key));
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint64_t byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        if (i < 8)
            p.high = (p.high << 8) | byte;
        else
            p.low = (p.low << 8) | byte;
    }
    return p;
}

struct SortEntry {
    KeyPrefix key1;
    KeyPrefix key2;
    FilmRecord* film;
};

}  // namespace

int compareFilms(const FilmRecord& a, const FilmRecord& b, SortKey key) {
    if (isTextKey(key)) return compareTexts(a, b, textFieldOf(key));
    return compareNumbers(numberOf(a, key), numberOf(b, key));
}

// std::stable_sort is a merge sort that takes an element of the right run before one of the
// left run only when it is strictly less: exactly the two-key merge with ties kept.
void sortFilms(FilmSelection& films, SortKey sortKey1, SortKey sortKey2) {
    if (films.size() < 2) return;
    const bool text1 = isTextKey(sortKey1);
    const bool text2 = isTextKey(sortKey2);
    std::vector<SortEntry> entries;
    entries.reserve(films.size());
    for (FilmRecord* f : films)
        entries.push_back({prefixOf(*f, sortKey1), prefixOf(*f, sortKey2), f});

    auto compareKey = [](const KeyPrefix& pa, const KeyPrefix& pb, bool text, const FilmRecord& a,
                         const FilmRecord& b, SortKey key) {
        if (pa != pb) return pa < pb ? -1 : 1;
        return text ? compareFilms(a, b, key) : 0;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        int c = compareKey(a.key1, b.key1, text1, *a.film, *b.film, sortKey1);
        if (c != 0) return c < 0;
        return compareKey(a.key2, b.key2, text2, *a.film, *b.film, sortKey2) < 0;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) films[i] = entries[i].film;
}

}  // namespace spulora
