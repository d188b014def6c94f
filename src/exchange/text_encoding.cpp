/*
 * Turns the raw bytes of a text file into text of a known encoding, and such text into code page
 * 850. prepareFileText is the first stage: it settles the encoding and returns a text that
 * appendCp850 can take together with that encoding. Characters beyond ASCII go through
 * appendCodePoint, which looks them up in a reverse table and falls back to a substitute spelling.
 * What was lost gathers in the caller's CharacterChanges, which is only added to here, so one
 * object can cover several calls.
 */
#include "exchange/text_encoding.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "db/codepage850.hpp"
#include "db/utf8.hpp"

namespace spulora {
namespace {

// UTF-16 in the byte order its mark gave; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Both bytes become unsigned first, so that one above 0x7F does not sign-extend into the other
    // half. The caller must keep i + 1 inside the text.
    auto unit = [&](std::size_t i) -> char32_t {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // An odd last byte forms no unit and is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                // step of 2 skips the low half, which would otherwise come out as U+FFFD.
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // ASCII runs, eight bytes at a time.
        std::uint64_t word;
        // memcpy reads the word at any alignment, and the comma expression keeps it behind the
        // length check. The mask tests the top bit of eight bytes at once, so byte order does not
        // matter.
        if (i + 8 <= text.size() && (std::memcpy(&word, text.data() + i, 8), true) &&
            (word & 0x8080808080808080ull) == 0) {
            i += 8;
            continue;
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        if (!nextUtf8CodePoint(text, i)) return false;
    }
    return true;
}

// Windows-1252 bytes 128 to 159; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
};

// Code page 850 byte + 1 of every code point below 0x10000 it holds; 0 for none.
const std::array<std::uint16_t, 0x10000>& cp850Bytes() {
    // Built on the first call and kept for the whole run. The + 1 tells byte 0 from "none" and
    // makes 256 possible, hence the 16-bit entries. At 128 KB the table is filled on the heap, not
    // the stack.
    static const auto table = [] {
        auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        t->fill(0);
        for (int b = 0; b < 256; ++b) {
            char32_t cp = cp850::toUnicode(static_cast<std::uint8_t>(b));
            if (cp < 0x10000) (*t)[cp] = static_cast<std::uint16_t>(b + 1);
        }
        return t;
    }();
    return *table;
}

// The usual spelling in code page 850 of characters it does not hold.
std::string_view substitute(char32_t cp) {
    switch (cp) {
        case 0x20AC:
            return "EUR";
        case 0x201A:
        case 0x2018:
        case 0x2019:
        case 0x2032:
        case 0x2039:
        case 0x203A:
            return "'";
        case 0x201E:
        case 0x201C:
        case 0x201D:
        case 0x2033:
            return "\"";
        case 0x2013:
        case 0x2014:
        case 0x2212:
            return "-";
        case 0x2026:
            return "...";
        case 0x0160:
            return "S";
        case 0x0161:
            return "s";
        case 0x017D:
            return "Z";
        case 0x017E:
            return "z";
        case 0x0152:
            return "OE";
        case 0x0153:
            return "oe";
        case 0x0178:
            return "Y";
        case 0x2122:
            return "(TM)";
        default:
            return "?";
    }
}

void appendCodePoint(std::string& out, char32_t cp, CharacterChanges& changes) {
    // Code points from 0x10000 up would lie past the table's end, so they go straight to the
    // substitute.
    if (cp < 0x10000) {
        if (std::uint16_t b = cp850Bytes()[cp]; b != 0) {
            out.push_back(static_cast<char>(b - 1));
            return;
        }
    }
    out += substitute(cp);
    // A substitute counts as a change even when it reads well: the euro sign gives "EUR" and is
    // noted once, however often it comes.
    if (std::find(changes.replaced.begin(), changes.replaced.end(), cp) == changes.replaced.end())
        changes.replaced.push_back(cp);
}

}  // namespace

// Without a mark, one malformed sequence makes the whole text Windows-1252, while plain ASCII
// counts as UTF-8. Text after a UTF-8 mark is not tested, so appendCp850 may still meet bad bytes
// in it.
FileText prepareFileText(std::string bytes) {
    FileText out;
    std::string_view view(bytes);
    if (view.starts_with("\xFF\xFE") || view.starts_with("\xFE\xFF")) {
        out.text = utf16ToUtf8(view.substr(2), view[0] == '\xFE');
    } else if (view.starts_with("\xEF\xBB\xBF")) {
        out.text = std::move(bytes);
        out.text.erase(0, 3);
    } else {
        out.text = std::move(bytes);
        out.encoding = isValidUtf8(out.text) ? TextEncoding::utf8 : TextEncoding::windows1252;
    }
    // Comes after decoding, so that the Ctrl-Z of a UTF-16 text is a single byte here too. Only
    // one is removed.
    if (!out.text.empty() && out.text.back() == '\x1A') out.text.pop_back();
    // Spreadsheet files, images, archives and UTF-16 without its mark hold zero bytes in
    // their first line; a text of a film may hold one anywhere else.
    std::size_t firstLine = out.text.find_first_of("\r\n");
    // Without a line break firstLine is npos and the whole text counts as the first line.
    out.binary = out.text.substr(0, firstLine).find('\0') != std::string::npos;
    return out;
}

void appendCp850(std::string& out, std::string_view text, TextEncoding encoding,
                 CharacterChanges& changes) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        if (encoding == TextEncoding::windows1252) {
            ++i;
            // Bytes from 0xA0 up equal their code points. 0x80 is found at index 0 as 0x20AC; 0x81
            // at index 1 gives 0, no character.
            char32_t cp = c >= 0xA0 ? char32_t{c} : char32_t{kWindows1252High[c - 0x80]};
            if (cp == 0) {
                out.push_back('?');
                changes.invalidBytes = true;
            } else {
                appendCodePoint(out, cp, changes);
            }
            continue;
        }
        // nextUtf8CodePoint moves i itself; the loop relies on that for a bad byte too, or it
        // would not end.
        if (auto cp = nextUtf8CodePoint(text, i)) {
            appendCodePoint(out, *cp, changes);
        } else {
            out.push_back('?');
            changes.invalidBytes = true;
        }
    }
}

}  // namespace spulora
