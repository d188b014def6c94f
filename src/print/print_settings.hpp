#pragma once

#include <array>
#include <cstdint>

#include "db/text_helpers.hpp"
#include "print/font_attributes.hpp"

namespace spulora {

// The single fields of the film data sheet that can be switched off, in the order of their
// check boxes 101 to 112.
enum class FilmDataField : std::uint8_t {
    CassetteNumber,
    Position,
    Producer,
    Director,
    Actors,
    Crew,
    SoundType,
    PictureFormat,
    RecordingMode,
    Country,
    Year,
    RunningTime,
};
inline constexpr int kFilmDataFieldCount = 12;

// What the print layouts print: the fields of the film data sheet, titles and options of the
// three film lists, and the print fonts. A plain record, copied by value.
struct PrintSettings {
    std::array<std::uint8_t, kFilmDataFieldCount> filmDataFields{1, 1, 1, 1, 1, 1,
                                                                 1, 1, 1, 1, 1, 1};
    String255 occupancySubtitle;
    String255 longListSubtitle;
    String255 shortListSubtitle;
    String255 occupancyTitle = "Belegungsliste";
    String255 longListTitle = "Filmliste";
    String255 shortListTitle = "Filmliste";
    // Occupancy list, short film list, long film list (also data sheets and tables). Never
    // edited and never stored: always the defaults.
    std::array<FontAttributes, 3> printFonts{};
    std::uint8_t occupancyCassette = 0;
    std::uint8_t shortListCassette = 0;
    std::uint8_t occupancyRunningTime = 1;
    std::uint8_t shortListRunningTime = 1;
    std::uint8_t occupancyPageNumbers = 0;
    std::uint8_t longListPageNumbers = 0;
    std::uint8_t shortListPageNumbers = 0;
    // The occupancy list prints each cassette's used and free minutes at its separator line.
    std::uint8_t occupancySpace = 1;

    bool prints(FilmDataField field) const {
        return filmDataFields[static_cast<std::size_t>(field)] != 0;
    }
    void setPrints(FilmDataField field, bool on) {
        filmDataFields[static_cast<std::size_t>(field)] = on ? 1 : 0;
    }
    const FontAttributes& occupancyFont() const { return printFonts[0]; }
    const FontAttributes& shortListFont() const { return printFonts[1]; }
    const FontAttributes& longListFont() const { return printFonts[2]; }

    friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

}  // namespace spulora
