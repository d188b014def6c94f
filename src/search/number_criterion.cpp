/*
 * Reads a number criterion from text and tests values against it. Both entry points first strip
 * blanks with compacted and then classify the result; parse also extracts the bounds that the kind
 * needs, so that accepts works on plain integers.
 */
#include "search/number_criterion.hpp"

#include <string>

#include "db/text_helpers.hpp"

namespace spulora {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

// The text without the blanks around numbers and hyphens: "1990 - 1999" reads as 1990-1999.
// Blanks between two digits stay, so "19 90" is still invalid.
std::string compacted(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') {
            out.push_back(text[i]);
            continue;
        }
        std::size_t next = text.find_first_not_of(' ', i);
        if (next == std::string_view::npos) break;
        // One blank is kept between digits so that classifyCompacted rejects the text; dropping it
        // would turn "19 90" into 1990.
        if (!out.empty() && isDigit(out.back()) && isDigit(text[next])) out.push_back(' ');
        // The loop's increment then lands on the next character that is not a blank.
        i = next - 1;
    }
    return out;
}

NumberCriterionKind classifyCompacted(std::string_view text) {
    if (text.empty()) return NumberCriterionKind::invalid;
    // The rest may be empty, for which allDigits holds, so a lone "-" passes as atMost. "-10-"
    // fails here, because "10-" is not all digits.
    if (text.front() == '-')
        return allDigits(text.substr(1)) ? NumberCriterionKind::atMost
                                         : NumberCriterionKind::invalid;
    if (text.back() == '-') {
        return allDigits(text.substr(0, text.size() - 1)) ? NumberCriterionKind::atLeast
                                                          : NumberCriterionKind::invalid;
    }
    if (!isDigit(text.front()) || !isDigit(text.back())) return NumberCriterionKind::invalid;
    bool hyphen = false;
    for (char c : text) {
        if (c == '-')
            hyphen = true;
        else if (!isDigit(c))
            return NumberCriterionKind::invalid;
    }
    // Hyphens can only be inside the text by now, as both ends are digits: "10-20" is a range,
    // "1995" is exact.
    return hyphen ? NumberCriterionKind::range : NumberCriterionKind::exact;
}

// Walks back over the digits at the end, so "10-20" yields 20 and "-20" yields 20 without its
// hyphen being read as a sign.
std::int16_t trailingNumber(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && isDigit(text[start - 1])) --start;
    return leadingNumber(text.substr(start));
}

}  // namespace

NumberCriterionKind classifyNumberCriterion(std::string_view text) {
    return classifyCompacted(compacted(text));
}

NumberCriterion NumberCriterion::parse(std::string_view input) {
    const std::string text = compacted(input);
    NumberCriterion c;
    c.kind = classifyCompacted(text);
    switch (c.kind) {
        case NumberCriterionKind::exact:
            c.lower = c.upper = leadingNumber(text);
            break;
        case NumberCriterionKind::range:
            c.lower = leadingNumber(text);
            c.upper = trailingNumber(text);
            break;
        case NumberCriterionKind::atLeast:
            c.lower = leadingNumber(text);
            break;
        case NumberCriterionKind::atMost:
            c.upper = trailingNumber(text);
            break;
        case NumberCriterionKind::invalid:
            break;
    }
    return c;
}

bool NumberCriterion::accepts(std::int16_t value) const {
    switch (kind) {
        case NumberCriterionKind::exact:
            return value == lower;
        case NumberCriterionKind::range:
            // Both bounds are included, and a reversed range such as 20-10 accepts no value.
            return value >= lower && value <= upper;
        case NumberCriterionKind::atLeast:
            return value >= lower;
        case NumberCriterionKind::atMost:
            return value <= upper;
        case NumberCriterionKind::invalid:
            break;
    }
    return false;
}

}  // namespace spulora
