#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Pure text operations on code page 850 texts of at most 255 bytes. An absent text is
// passed as the empty view.
namespace spulora {

// A text of at most 255 bytes in code page 850; holders cut longer input with cut255.
using String255 = std::string;
inline constexpr std::size_t kMaxTextLength = 255;

inline std::string_view cut255(std::string_view text) {
    return text.size() > kMaxTextLength ? text.substr(0, kMaxTextLength) : text;
}

// Removes blanks (byte 32) at both ends; tabs and other bytes stay.
std::string_view trimBlanks(std::string_view text);

// 256-entry upper-case tables; the hot loops of filters and search index them directly.
const std::uint8_t* upperGermanTable();
const std::uint8_t* upperNationalTable();

// a-z and the lower-case umlauts ä, ö, ü; every other byte unchanged.
std::string toUpperGerman(std::string_view text);
// Every lower-case letter of code page 850 with an upper-case partner in code page 850.
std::string toUpperNational(std::string_view text);

// 1-based position of the first occurrence of pattern in text; 0 when absent or either is empty.
std::size_t findSubtext(std::string_view text, std::string_view pattern);

std::string formatNumber(long value);

struct ParsedNumber {
    std::int16_t value = 0;
    bool ok = true;
};
// Blanks at both ends ignored; empty gives 0 and ok; "-"? digits gives the value modulo
// 65536 in the signed 16-bit range; anything else 0 and not ok.
ParsedNumber parseNumber(std::string_view text);
// The digits at the very start, as a 16-bit value; 0 without a leading digit.
std::int16_t leadingNumber(std::string_view text);

struct DigitSplit {
    std::string_view head;
    std::string_view digits;
};
DigitSplit splitAtFirstDigit(std::string_view text);

struct CommaSplit {
    std::string_view piece;
    std::string_view rest;
};
CommaSplit splitAtFirstComma(std::string_view text);

// Byte-wise comparison of unsigned code page 850 values; a proper prefix is less.
// Returns <0, 0 or >0.
// Inline, with the first bytes compared directly: most compared texts differ there.
inline int compareRaw(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    if (n != 0) {
        int first = static_cast<unsigned char>(a[0]) - static_cast<unsigned char>(b[0]);
        if (first != 0) return first;
        int c = std::memcmp(a.data(), b.data(), n);  // memcmp compares unsigned bytes
        if (c != 0) return c;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}
// Text order: empty texts before all others, otherwise compareRaw.
inline bool titleLess(std::string_view a, std::string_view b) {
    if (b.empty()) return false;
    if (a.empty()) return true;
    return compareRaw(a, b) < 0;
}

struct NameParts {
    std::string_view surname;
    std::string_view firstNames;  // up to and including the blank before the surname
};
// Surname is the last word that is not a generational suffix (JR., JR, SR., SR, II, III).
NameParts splitName(std::string_view fullName);
// Person-name order: surname, then first names, both by compareRaw; true for equal names.
bool nameLessOrEqual(std::string_view a, std::string_view b);

struct ActorLine {
    std::string name;
    std::string role;
    std::uint8_t isLead = 0;
};
// The parse of an actor line as views into the line (name and role are trimmed parts of it).
struct ActorLineParts {
    std::string_view name;
    std::string_view role;
    std::uint8_t isLead = 0;
};
ActorLineParts splitActorLine(std::string_view line);
std::string formatActorLine(std::string_view name, std::string_view role, bool isLead);
ActorLine parseActorLine(std::string_view line);

struct CrewLine {
    std::string profession;
    std::string name;
};
struct CrewLineParts {
    std::string_view profession;
    std::string_view name;
};
CrewLineParts splitCrewLine(std::string_view line);
std::string formatCrewLine(std::string_view profession, std::string_view name);
CrewLine parseCrewLine(std::string_view line);

}  // namespace spulora
