/*
 * Pins down how a typed number criterion becomes a kind with two bounds, and which values it then
 * accepts. One table checks classification and parsing of the same text, the other feeds signed
 * 16-bit values to the parsed result. Texts that fit no form become an invalid criterion instead
 * of raising an error.
 */
#include "search/number_criterion.hpp"

#include <gtest/gtest.h>

namespace spulora {
namespace {

TEST(NumberCriterion, ClassifiesAndTakesBounds) {
    using K = NumberCriterionKind;
    struct Case {
        const char* text;
        K kind;
        int lower;  // the exact value, or the lower bound
        int upper;
    } cases[] = {
        {"1995", K::exact, 1995, 1995},
        {"0", K::exact, 0, 0},
        {"10-20", K::range, 10, 20},
        {"1--5", K::range, 1, 5},
        {"5-3", K::range, 5, 3},
        {"1-2-3", K::range, 1, 3},
        {"10-", K::atLeast, 10, 0},
        {"-20", K::atMost, 0, 20},
        {"-", K::atMost, 0, 0},           // the empty digit run counts as 0
        {"70000", K::exact, 4464, 4464},  // modulo 65536
        {"40000", K::exact, -25536, -25536},
        {"", K::invalid, 0, 0},
        {" 5", K::exact, 5, 5},  // blanks around numbers and hyphens are left out
        {"1980 ", K::exact, 1980, 1980},
        {"1990 - 1999", K::range, 1990, 1999},
        {" 10 -", K::atLeast, 10, 0},
        {"-  20 ", K::atMost, 0, 20},
        {"19 90", K::invalid, 0, 0},  // a blank inside a number is not
        {"1 9-20", K::invalid, 0, 0},
        {"   ", K::invalid, 0, 0},
        {"19x0", K::invalid, 0, 0},
        {"abc", K::invalid, 0, 0},
        {"-5-", K::invalid, 0, 0},
        {"--5", K::invalid, 0, 0},
        {"5--", K::invalid, 0, 0},
    };
    // The classifier and the parser must agree on the kind of each text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(classifyNumberCriterion(c.text), c.kind);
        NumberCriterion parsed = NumberCriterion::parse(c.text);
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_EQ(parsed.lower, c.lower);
        EXPECT_EQ(parsed.upper, c.upper);
        // Both bounds of an invalid criterion are 0, so 0 is the value that would slip through if
        // only the bounds were compared.
        if (c.kind == K::invalid) {
            EXPECT_FALSE(parsed.accepts(0));
        }
    }
}

// An open lower end is truly open: "-10" accepts -5 although its stored lower bound is 0. Reversed
// bounds as in "5-3" are not swapped, so 4 and 5 are both refused.
TEST(NumberCriterion, AcceptsSignedValues) {
    struct Case {
        const char* text;
        std::int16_t value;
        bool accepted;
    } cases[] = {
        {"10-", 10, true},     {"10-", 9, false}, {"10-", 32767, true}, {"-10", 10, true},
        {"-10", 0, true},      {"-10", -5, true}, {"-10", 11, false},   {"-", 0, true},
        {"-", -1, true},       {"-", 1, false},   {"5-3", 4, false},    {"5-3", 5, false},
        {"1--5", 5, true},     {"1--5", 1, true}, {"1--5", 6, false},   {"1995", 1995, true},
        {"1995", 1996, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberCriterion::parse(c.text).accepts(c.value), c.accepted)
            << c.text << " " << c.value;
}

}  // namespace
}  // namespace spulora
