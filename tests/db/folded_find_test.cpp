#include "db/folded_find.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "db/text_helpers.hpp"

namespace spulora {
namespace {

bool reference(std::string_view text, std::string_view pattern) {
    return !pattern.empty() &&
           toUpperNational(text).find(toUpperNational(pattern)) != std::string::npos;
}

TEST(FoldedPattern, FindsAtEveryPlaceOfTheWordScan) {
    struct Case {
        const char* text;
        const char* pattern;
        bool found;
    } cases[] = {
        {"abcdefgh", "ABCDEFGH", true},      // exactly one word
        {"abcdefgh", "h", true},             // last byte of the only word
        {"abcdefghi", "HI", true},           // in the overlapping last word
        {"abcdefghijklmnop", "p", true},     // two full words
        {"abcdefghijklmnopq", "opq", true},  // overlap of three bytes
        {"xxxxxxxxxxxxxxxxab", "AB", true},
        {"xxxxxxxxxxxxxxxxab", "ABC", false},  // would run past the end
        {"a", "A", true},
        {"", "a", false},
        {"abc", "", false},
        {"\x84\x84\x84\x84\x84\x84\x84\x84\x8E", "\x8E\x8E", true},  // ä and Ä are one letter
        {"Stra\xE1"
         "e der Nacht",
         "NACHT", true},
        {"Nach Nacht", "nacht", true},  // a first candidate that fails
    };
    for (const auto& c : cases) {
        FoldedPattern p(c.pattern, upperNationalTable());
        EXPECT_EQ(p.foundIn(c.text), c.found) << c.text << " / " << c.pattern;
    }
}

TEST(FoldedPattern, AgreesWithUpperCasedCopies) {
    std::mt19937 random(42);
    const char alphabet[] = {'a', 'A', 'b', 'B', ' ', '\x84', '\x8E', '\x82', '\x90', '\0', '\xFF'};
    auto make = [&](std::size_t maxLength) {
        std::string s(random() % (maxLength + 1), ' ');
        for (char& c : s) c = alphabet[random() % sizeof alphabet];
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string text = make(40);
        std::string pattern = make(4);
        FoldedPattern p(pattern, upperNationalTable());
        ASSERT_EQ(p.foundIn(text), reference(text, pattern))
            << testing::PrintToString(text) << " / " << testing::PrintToString(pattern);
    }
}

}  // namespace
}  // namespace spulora
