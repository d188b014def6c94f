#pragma once

#include <cstdint>
#include <string>

namespace spulora {

// A logical-font description as the print layouts and the table window keep it. The
// numbers are those of the classic 56-byte font attribute record; only faceName and the
// selection bits change what is drawn, the rest is carried along unchanged.
struct FontAttributes {
    // selection bits
    static constexpr std::uint16_t kItalic = 0x0001;
    static constexpr std::uint16_t kUnderscore = 0x0002;
    static constexpr std::uint16_t kStrikeout = 0x0010;
    static constexpr std::uint16_t kBold = 0x0020;

    std::uint16_t recordLength = 56;
    std::uint16_t selection = 0;
    std::int32_t match = 36;
    std::string faceName = "Tms Rmn";  // at most 31 bytes
    std::uint16_t registry = 0;
    std::uint16_t codePage = 0;
    std::int32_t maxBaselineExtent = 0;
    std::int32_t averageCharWidth = 0;
    std::uint16_t type = 0;
    std::uint16_t fontUse = 12;  // outline and transformable

    friend bool operator==(const FontAttributes&, const FontAttributes&) = default;
};

}  // namespace spulora
