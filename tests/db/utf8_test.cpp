#include "db/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace spulora {
namespace {

TEST(NextUtf8CodePoint, DecodesValidSequencesAndStepsOneByteOverInvalidOnes) {
    struct Case {
        std::string text;
        std::optional<char32_t> expected;
        std::size_t next;  // where the caller goes on
    };
    const Case cases[] = {
        {"A", U'A', 1},
        {"\x7F", U'\x7F', 1},
        {"\xC3\xBC!", U'\u00FC', 2},
        {"\xE2\x82\xAC", U'\u20AC', 3},
        {"\xF0\x9F\x8E\xAC", U'\U0001F3AC', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"\x80", std::nullopt, 1},              // continuation byte without a lead
        {"\xFF\xBC", std::nullopt, 1},          // no lead byte at all
        {"\xC3", std::nullopt, 1},              // cut off at the end
        {"\xE2\x82", std::nullopt, 1},          // cut off at the end
        {"\xC3\x41", std::nullopt, 1},          // missing continuation byte
        {"\xC0\xAF", std::nullopt, 1},          // overlong "/"
        {"\xE0\x80\x8A", std::nullopt, 1},      // overlong line feed
        {"\xED\xA0\x80", std::nullopt, 1},      // surrogate
        {"\xF4\x90\x80\x80", std::nullopt, 1},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        std::size_t i = 0;
        EXPECT_EQ(nextUtf8CodePoint(c.text, i), c.expected) << testing::PrintToString(c.text);
        EXPECT_EQ(i, c.next) << testing::PrintToString(c.text);
    }
}

TEST(NextUtf8CodePoint, StartsAtTheGivenPosition) {
    std::string text = "a\xC3\xA4";
    std::size_t i = 1;
    EXPECT_EQ(nextUtf8CodePoint(text, i), U'\u00E4');
    EXPECT_EQ(i, 3u);
}

TEST(DisplayFileName, ShowsWhatCodePage850CanHoldAndMarksTheRest) {
    EXPECT_EQ(displayFileName("/home/eva/FILME.VDB"), "/home/eva/FILME.VDB");
    EXPECT_EQ(displayFileName("/home/j\xC3\xBCrgen/Kr\xC3\xB6te.VDB"),
              "/home/j\x81rgen/Kr\x94te.VDB");
    EXPECT_EQ(displayFileName("/tmp/\xE6\x98\xA0\xE7\x94\xBB.VDB"), "/tmp/??.VDB");
    EXPECT_EQ(displayFileName("/tmp/\xFF\xC3.VDB"), "/tmp/??.VDB");  // not UTF-8
    EXPECT_EQ(displayFileName("/tmp/a\nb"), "/tmp/a?b");
}

}  // namespace
}  // namespace spulora
