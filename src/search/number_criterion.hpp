#pragma once

#include <cstdint>
#include <string_view>

// The syntax of number criteria: 1995, 10-20, 10-, -20. Used by the search, the field
// filter and the table filters.
namespace spulora {

enum class NumberCriterionKind : std::uint8_t { exact, range, atLeast, atMost, invalid };

// Blanks around numbers and around "-" are left out ("1990 - 1999", "1980 "); then a leading
// "-" decides first (atMost or invalid), then a trailing "-" (atLeast or invalid), then the
// digit rules. A lone "-" is atMost 0; a blank between two digits makes a text invalid.
NumberCriterionKind classifyNumberCriterion(std::string_view text);

// A classified criterion with its bounds, taken once so that matching many films does
// not re-read the text.
struct NumberCriterion {
    NumberCriterionKind kind = NumberCriterionKind::invalid;
    // Numbers wrap modulo 65536; a missing bound is 0.
    std::int16_t lower = 0;  // exact value, or lower bound
    std::int16_t upper = 0;

    static NumberCriterion parse(std::string_view text);
    // Whether value satisfies the criterion; an invalid criterion is satisfied by nothing.
    bool accepts(std::int16_t value) const;
};

}  // namespace spulora
