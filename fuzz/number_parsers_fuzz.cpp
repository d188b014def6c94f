// Numbers and the splits of the older file formats read outside text: any bytes must give a
// result, and the results must describe the text they came from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/text_helpers.hpp"

using namespace spulora;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    ParsedNumber n = parseNumber(text);
    if (n.ok) {
        ParsedNumber again = parseNumber(formatNumber(n.value));
        if (!again.ok || again.value != n.value) __builtin_trap();
    } else if (n.value != 0) {
        __builtin_trap();
    }

    std::int16_t leading = leadingNumber(text);
    if (text.empty() || !isDigit(text[0])) {
        if (leading != 0) __builtin_trap();
    }

    DigitSplit d = splitAtFirstDigit(text);
    if (d.head.data() != text.data() || d.head.size() + d.digits.size() > text.size())
        __builtin_trap();
    for (char c : d.head)
        if (isDigit(c)) __builtin_trap();
    for (char c : d.digits)
        if (!isDigit(c)) __builtin_trap();
    if (d.head.size() < text.size() && d.digits.empty()) __builtin_trap();

    CommaSplit c = splitAtFirstComma(text);
    if (c.piece.find(',') != std::string_view::npos) __builtin_trap();
    if (!c.rest.empty() && (c.rest.front() == ',' || c.rest.front() == ' ')) __builtin_trap();
    if (c.piece.size() + c.rest.size() > text.size()) __builtin_trap();
    return 0;
}
