/*
 * Classifies a line as a film tag and maps that tag to the member of a film it stands for. The
 * result of filmTagOf is meant for the three lookups below it, whose tags do not overlap, so at
 * most one of them answers. SS, MA, End and None get nothing from any of them: a caller has to
 * handle actors, crew and the end of a film itself.
 */
#include "db/film_text_form.hpp"

namespace spulora {
namespace {

// Packs two bytes into one switch key, the first one high: 'N', 'R' gives 0x4E52. The casts keep a
// byte above 0x7F from being sign-extended into the bits of the other.
constexpr unsigned pairOf(char a, char b) {
    return static_cast<unsigned>(static_cast<unsigned char>(a)) << 8 |
           static_cast<unsigned char>(b);
}

}  // namespace

// Expects the line without its line end and matches exactly, so "*ft*" is None.
FilmTag filmTagOf(std::string_view line) {
    // A file's list line " *FT*" also has five bytes and ends here as None, because of its leading
    // blank.
    if (line.size() == 5) return line == "*END*" ? FilmTag::End : FilmTag::None;
    if (line.size() != 4 || line[0] != '*' || line[3] != '*') return FilmTag::None;
    switch (pairOf(line[1], line[2])) {
        case pairOf('N', 'R'):
            return FilmTag::NR;
        case pairOf('R', 'F'):
            return FilmTag::RF;
        case pairOf('F', 'T'):
            return FilmTag::FT;
        case pairOf('P', 'R'):
            return FilmTag::PR;
        case pairOf('R', 'E'):
            return FilmTag::RE;
        case pairOf('K', 'A'):
            return FilmTag::KA;
        case pairOf('S', 'S'):
            return FilmTag::SS;
        case pairOf('M', 'A'):
            return FilmTag::MA;
        case pairOf('T', 'A'):
            return FilmTag::TA;
        case pairOf('B', 'F'):
            return FilmTag::BF;
        case pairOf('S', 'L'):
            return FilmTag::SL;
        case pairOf('L', 'A'):
            return FilmTag::LA;
        case pairOf('J', 'A'):
            return FilmTag::JA;
        case pairOf('L', 'Z'):
            return FilmTag::LZ;
        case pairOf('D', 'A'):
            return FilmTag::DA;
        case pairOf('B', 'I'):
            return FilmTag::BI;
        default:
            return FilmTag::None;
    }
}

// The pointer leads into the film itself, so it must not outlive it.
std::int16_t* numberFieldOf(FilmRecord& film, FilmTag tag) {
    switch (tag) {
        case FilmTag::NR:
            return &film.cassetteNumber;
        case FilmTag::RF:
            return &film.position;
        case FilmTag::JA:
            return &film.year;
        case FilmTag::LZ:
            return &film.runningTime;
        default:
            return nullptr;
    }
}

// Yields the field's name rather than a pointer, since texts have to be stored through setText.
std::optional<TextField> textFieldOf(FilmTag tag) {
    switch (tag) {
        case FilmTag::FT:
            return TextField::Title;
        case FilmTag::PR:
            return TextField::Producer;
        case FilmTag::RE:
            return TextField::Director;
        case FilmTag::TA:
            return TextField::SoundType;
        case FilmTag::BF:
            return TextField::PictureFormat;
        case FilmTag::SL:
            return TextField::RecordingMode;
        case FilmTag::LA:
            return TextField::Country;
        default:
            return std::nullopt;
    }
}

std::optional<ListField> listFieldOf(FilmTag tag) {
    switch (tag) {
        case FilmTag::KA:
            return ListField::Categories;
        case FilmTag::DA:
            return ListField::Files;
        case FilmTag::BI:
            return ListField::Pictures;
        default:
            return std::nullopt;
    }
}

}  // namespace spulora
