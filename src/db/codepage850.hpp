#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 850, the encoding of every text the program keeps, reads or writes.
// The window layer converts at its boundary with these functions only.
namespace spulora::cp850 {

// Unicode code point of a code page 850 byte. Bytes below 128 are ASCII.
char32_t toUnicode(std::uint8_t byte);

// The code page 850 byte of a code point, or nothing when the code page cannot hold it.
std::optional<std::uint8_t> fromUnicode(char32_t codePoint);

// Code page 850 bytes as UTF-8.
std::string toUtf8(std::string_view text);
// The same, appended to out: runs of ASCII are copied whole, other bytes looked up.
void appendUtf8(std::string& out, std::string_view text);

// UTF-8 as code page 850. Gives nothing when the text holds a character that code page 850
// cannot hold, or is not valid UTF-8: such input is refused, never silently changed.
std::optional<std::string> fromUtf8(std::string_view utf8);

}  // namespace spulora::cp850
