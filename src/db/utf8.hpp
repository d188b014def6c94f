#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spulora {

// The code point of the UTF-8 sequence at `i` of `text` (i < text.size()), stepping `i` past
// it. A sequence that is not valid UTF-8 (stray or missing continuation byte, cut off at the
// end, overlong, a surrogate, beyond U+10FFFF) gives nothing and steps over one byte only, so
// that the caller can go on with the next byte.
std::optional<char32_t> nextUtf8CodePoint(std::string_view text, std::size_t& i);

// Appends the UTF-8 form of a code point (at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// A native file name (UTF-8 bytes) as the user sees it, in code page 850: each character that
// code page 850 cannot hold (and each byte that is not valid UTF-8, and each control
// character) becomes "?". For showing only, never for opening or saving.
std::string displayFileName(std::string_view nativeName);

}  // namespace spulora
