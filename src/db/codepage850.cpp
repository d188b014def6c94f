/*
 * Converts between code page 850 and Unicode from a single table of the upper 128 bytes; the lower
 * half is the same in both. Towards UTF-8, a second table derived from the first on first use
 * supplies ready-made sequences. The way back decodes one code point at a time and searches the
 * first table, and one failure discards the whole result.
 */
#include "db/codepage850.hpp"

#include <array>

#include "db/utf8.hpp"

namespace spulora::cp850 {
namespace {

// Upper half of code page 850 (bytes 128 to 255).
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// UTF-8 of every byte of the upper half, looked up instead of encoded each time.
struct UpperHalfUtf8 {
    // Three bytes suffice: the table holds 16-bit code points, and UTF-8 needs a fourth byte only
    // above 0xFFFF.
    std::array<std::array<char, 3>, 128> bytes{};
    std::array<std::uint8_t, 128> length{};
    UpperHalfUtf8() {
        for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
            std::string utf8;
            spulora::appendUtf8(utf8, kUpperHalf[i]);
            length[i] = static_cast<std::uint8_t>(utf8.size());
            for (std::size_t b = 0; b < utf8.size(); ++b) bytes[i][b] = utf8[b];
        }
    }
};

// Built on the first call, which C++ makes thread-safe, and unchanged afterwards.
const UpperHalfUtf8& upperHalfUtf8() {
    static const UpperHalfUtf8 table;
    return table;
}

}  // namespace

char32_t toUnicode(std::uint8_t byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{kUpperHalf[byte - 0x80]};
}

std::optional<std::uint8_t> fromUnicode(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<std::uint8_t>(codePoint);
    // The index found gives the byte: 0x00F6 stands at index 20, so the result is 0x94.
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == codePoint) return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    appendUtf8(out, text);
    return out;
}

void appendUtf8(std::string& out, std::string_view text) {
    const UpperHalfUtf8& table = upperHalfUtf8();
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // pass for ASCII.
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) continue;
        // run marks the first byte not yet copied. For 'L', 0x94, 's' the hit at i = 1 appends
        // "L", then C3 B6, and sets run to 2; the append after the loop brings the "s".
        out.append(text.data() + run, i - run);
        out.append(table.bytes[b - 0x80].data(), table.length[b - 0x80]);
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string out;
    // Enough for any input, since each code point takes at least one byte in UTF-8 and exactly one
    // here.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto cp = nextUtf8CodePoint(utf8, i);
        if (!cp) return std::nullopt;
        auto byte = fromUnicode(*cp);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

}  // namespace spulora::cp850
