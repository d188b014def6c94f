/*
 * Holds the byte-level text work: upper-casing, searching, number parsing, name splitting, and
 * building and splitting cast and crew lines. Upper-casing goes through 256-entry tables, one byte
 * per character, so a text keeps its length. The splitting functions cut pieces out of the given
 * text, and the parse variants copy those pieces into strings. Lines built by the format functions
 * come back from the split functions only if their parts avoid the separators and edge blanks
 * those treat specially.
 */
#include "db/text_helpers.hpp"

#include <array>
#include <cstring>

namespace spulora {
namespace {

using Table = std::array<std::uint8_t, 256>;

// Not a pure identity: a to z already map to A to Z, so both tables start with the ASCII letters
// done.
Table identity() {
    Table t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<std::uint8_t>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<std::uint8_t>(c - 'a' + 'A');
    return t;
}

const Table kUpperGerman = [] {
    Table t = identity();
    t[132] = 142;  // ä Ä
    t[148] = 153;  // ö Ö
    t[129] = 154;  // ü Ü
    return t;
}();

// Lower-case letters of code page 850 and their upper-case partners in code page 850.
// ß, ÿ, ı, µ and ƒ have none there and stay.
const Table kUpperNational = [] {
    Table t = identity();
    constexpr std::uint8_t pairs[][2] = {
        {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
        {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
        {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
        {0x97, 0xEB}, {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9},
        {0xA4, 0xA5}, {0xC6, 0xC7}, {0xD0, 0xD1}, {0xE4, 0xE5}, {0xE7, 0xE8}, {0xEC, 0xED},
    };
    // Each pair is lower case first. 0x82 becomes 0x90 here, while kUpperGerman leaves it at 0x82.
    for (const auto& p : pairs) t[p[0]] = p[1];
    return t;
}();

// The cast to unsigned char matters where char is signed: a byte above 127 would otherwise become
// an index far outside the table.
std::string mapThrough(const Table& table, std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Only the space counts as a blank, not a tab. A text of nothing but blanks gives an empty piece.
std::string_view trimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.substr(begin, end - begin);
}

// Both tables have 256 entries and live as long as the program; index them with an unsigned byte.
const std::uint8_t* upperGermanTable() { return kUpperGerman.data(); }
const std::uint8_t* upperNationalTable() { return kUpperNational.data(); }

std::string toUpperGerman(std::string_view text) { return mapThrough(kUpperGerman, text); }
std::string toUpperNational(std::string_view text) { return mapThrough(kUpperNational, text); }

// Positions count from 1 so that 0 can mean not found: "c" in "abc" gives 3. An empty pattern
// counts as not found, although find would match it at the start.
std::size_t findSubtext(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return 0;
    std::size_t at = text.find(pattern);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string formatNumber(long value) { return std::to_string(value); }

// A blank text is a valid 0, but a lone "-", a "+" or a blank between digits is refused.
ParsedNumber parseNumber(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return {0, true};
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i == text.size()) return {0, false};
    std::uint16_t value = 0;  // wraps modulo 65536 by design
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return {0, false};
        // Too many digits are no error. "40000" ends as -25536 and "65536" as a valid 0.
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(text[i] - '0'));
    }
    if (negative) value = static_cast<std::uint16_t>(0u - value);
    return {static_cast<std::int16_t>(value), true};
}

// Stops at the first non-digit and skips nothing before it: "12a" gives 12, while " 12" and "-12"
// give 0. Large values wrap as in parseNumber.
std::int16_t leadingNumber(std::string_view text) {
    std::uint16_t value = 0;
    for (char c : text) {
        if (!isDigit(c)) break;
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(c - '0'));
    }
    return static_cast<std::int16_t>(value);
}

// What follows the first run of digits is dropped: "ab12cd34" gives "ab" and "12". Without a digit
// the whole text is the first part and the second is empty.
DigitSplit splitAtFirstDigit(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && !isDigit(text[first])) ++first;
    std::size_t end = first;
    while (end < text.size() && isDigit(text[end])) ++end;
    return {text.substr(0, first), text.substr(first, end - first)};
}

// The run of commas and blanks after the first comma is skipped, so "a, ,b" gives "a" and "b". The
// first part is not trimmed: "a ,b" gives "a ".
CommaSplit splitAtFirstComma(std::string_view text) {
    std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {text, {}};
    std::size_t rest = comma + 1;
    while (rest < text.size() && (text[rest] == ',' || text[rest] == ' ')) ++rest;
    return {text.substr(0, comma), text.substr(rest)};
}

namespace {

// One of JR., JR, SR., SR, II, III in any case; compared through the table, without a copy.
bool isNameSuffix(std::string_view word) {
    if (word.size() < 2 || word.size() > 3) return false;
    auto up = [&](std::size_t i) { return kUpperGerman[static_cast<unsigned char>(word[i])]; };
    std::uint8_t a = up(0), b = up(1);
    if (word.size() == 3) {
        std::uint8_t c = up(2);
        return ((a == 'J' || a == 'S') && b == 'R' && c == '.') || (a == 'I' && b == 'I' && c == 'I');
    }
    return ((a == 'J' || a == 'S') && b == 'R') || (a == 'I' && b == 'I');
}

}  // namespace

// Walks back from the end, past suffixes, to the last real word. In "John Smith, Jr." the word
// "Jr." is passed over, then the blank and comma, which leaves the surname "Smith" and the first
// names "John " with their trailing blank. The suffix ends up in neither part. Words are parted by
// blanks only, so "Smith,Jr." stays one surname.
NameParts splitName(std::string_view name) {
    std::size_t end = name.size();  // one past the character the walk stands on
    std::size_t wordStart = 0;
    std::size_t wordEnd = 0;
    while (true) {
        while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == ',')) --end;
        std::size_t start = end;
        while (start > 0 && name[start - 1] != ' ') --start;
        wordStart = start;
        wordEnd = end;
        std::string_view word = name.substr(start, end - start);
        // A name made only of suffixes runs down to the empty word, which ends the loop with both
        // parts empty.
        if (word.empty() || !isNameSuffix(word)) break;
        end = start;
    }
    NameParts parts;
    parts.surname = name.substr(wordStart, wordEnd - wordStart);
    parts.firstNames = parts.surname.empty() ? std::string_view{} : name.substr(0, wordStart);
    return parts;
}

// Names that differ only in their suffix have the same parts. Being true for equal names, this is
// no strict order and cannot serve as the comparator of std::sort.
bool nameLessOrEqual(std::string_view a, std::string_view b) {
    NameParts pa = splitName(a);
    NameParts pb = splitName(b);
    int c = compareRaw(pa.surname, pb.surname);
    if (c != 0) return c < 0;
    return compareRaw(pa.firstNames, pb.firstNames) <= 0;
}

// Leaves out the leading blank of the stored line, which checkActorEntry counts separately.
std::string formatActorLine(std::string_view name, std::string_view role, bool isLead) {
    std::string line(name);
    if (role.empty()) {
        if (isLead) line += " *";
    } else if (isLead) {
        line += " *(";
        line += role;
        line += ")*";
    } else {
        line += " (";
        line += role;
        line += ")";
    }
    return line;
}

// In "A *(B)*" the name is cut at index 2, the role starts at 4 and the last ")" stands at 5,
// giving "A", "B" and a lead.
ActorLineParts splitActorLine(std::string_view line) {
    ActorLineParts out;
    std::size_t cut = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '(' || line[i] == '*') {
            cut = i;
            break;
        }
    }
    out.name = trimBlanks(line.substr(0, cut));
    if (cut == line.size()) return out;
    out.isLead = line[cut] == '*' || line.find('*', cut) != std::string_view::npos ? 1 : 0;
    std::size_t start = cut;
    if (start < line.size() && line[start] == '*') ++start;
    if (start < line.size() && line[start] == '(') ++start;
    // Searching from the end lets a role hold parentheses: "A (B (C))" gives "B (C)". If the last
    // ")" stands before the role, as in "A) (B", the length would wrap below zero, so the role
    // stays empty.
    std::size_t close = line.rfind(')');
    if (close != std::string_view::npos && close >= start)
        out.role = trimBlanks(line.substr(start, close - start));
    return out;
}

ActorLine parseActorLine(std::string_view line) {
    ActorLineParts parts = splitActorLine(line);
    return ActorLine{std::string(parts.name), std::string(parts.role), parts.isLead};
}

std::string formatCrewLine(std::string_view profession, std::string_view name) {
    if (profession.empty()) return std::string(name);
    std::string line(profession);
    line += ": ";
    line += name;
    return line;
}

// Only the first ":" splits, so ": A:B" gives an empty profession and the name "A:B", while "A:B"
// alone gives the profession "A".
CrewLineParts splitCrewLine(std::string_view line) {
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {{}, trimBlanks(line)};
    return {trimBlanks(line.substr(0, colon)), trimBlanks(line.substr(colon + 1))};
}

CrewLine parseCrewLine(std::string_view line) {
    CrewLineParts parts = splitCrewLine(line);
    return CrewLine{std::string(parts.profession), std::string(parts.name)};
}

}  // namespace spulora
