/*
 * Converts between UTF-8 bytes and code points, and turns native file names into code page 850
 * text for messages. The decoder works on a caller-held index that moves forward on every call, so
 * a loop over a text ends even on broken input. displayFileName is such a loop.
 */
#include "db/utf8.hpp"

#include <cstdint>

#include "db/codepage850.hpp"

namespace spulora {

std::optional<char32_t> nextUtf8CodePoint(std::string_view text, std::size_t& i) {
    const auto invalid = [&i] {
        ++i;
        return std::optional<char32_t>();
    };
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // `min` is the smallest value that needs this sequence length. For C3 A4, lead & 0x1F gives 3,
    // then (3 << 6) | 0x24 gives 0xE4, which passes the minimum 0x80.
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return invalid();
    }
    // i + extra is the index of the last continuation byte; checking it here keeps the loop's
    // reads inside the text.
    if (i + extra >= text.size()) return invalid();
    for (std::size_t k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return invalid();
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms would smuggle in bytes such as control characters or "/".
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return invalid();
    i += extra + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string displayFileName(std::string_view nativeName) {
    std::string out;
    out.reserve(nativeName.size());
    std::size_t i = 0;
    while (i < nativeName.size()) {
        // Starts empty for each character, so one that fails a test becomes "?". A broken sequence
        // can give several, one per rejected byte.
        std::optional<std::uint8_t> byte;
        auto cp = nextUtf8CodePoint(nativeName, i);
        if (cp && *cp >= 0x20 && *cp != 0x7F) byte = cp850::fromUnicode(*cp);
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return out;
}

}  // namespace spulora
