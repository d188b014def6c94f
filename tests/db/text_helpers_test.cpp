/*
 * Checks the text helpers against tables of inputs and exact results: trimming, upper-casing,
 * number parsing, name ordering, and taking apart and building actor and crew lines. Non-ASCII
 * letters are written as code page 850 bytes in hex escapes, so one byte is one character; the
 * last test converts these bytes to UTF-8 and back. The tests share no state, and most table loops
 * print the input of a failing row.
 */
#include "db/text_helpers.hpp"

#include <gtest/gtest.h>

#include "db/codepage850.hpp"

namespace spulora {
namespace {

// A tab is not a blank: in "\tx " it stays and only the blank at the end goes.
TEST(TextHelpers, TrimRemovesOnlyBlanks) {
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimBlanks("\tx "), "\tx");
}

// The é (\x82) comes back unchanged here, while toUpperNational below turns it into \x90; the two
// functions are not interchangeable.
TEST(TextHelpers, UpperGermanChangesOnlyAsciiAndUmlauts) {
    // ä ö ü ß é in code page 850
    EXPECT_EQ(toUpperGerman("abz\x84\x94\x81\xE1\x82"), "ABZ\x8E\x99\x9A\xE1\x82");
}

TEST(TextHelpers, UpperNationalMapsEveryPartnerInCodePage850) {
    struct Case {
        const char* lower;
        const char* upper;
    } cases[] = {
        {"\x84", "\x8E"},  // ä Ä
        {"\x94", "\x99"},  // ö Ö
        {"\x81", "\x9A"},  // ü Ü
        {"\x82", "\x90"},  // é É
        {"\x8A", "\xD4"},  // è È
        {"\x85", "\xB7"},  // à À
        {"\x86", "\x8F"},  // å Å
        {"\x91", "\x92"},  // æ Æ
        {"\xA4", "\xA5"},  // ñ Ñ
        {"\x9B", "\x9D"},  // ø Ø
        {"\x87", "\x80"},  // ç Ç
        {"\xE1", "\xE1"},  // ß stays
        {"\x98", "\x98"},  // ÿ stays
        {"\xF6", "\xF6"},  // ÷ is no letter
    };
    for (const auto& c : cases) EXPECT_EQ(toUpperNational(c.lower), c.upper) << c.lower;
    // Every upper-case result is itself unchanged, and upper-case letters stay.
    for (int b = 0; b < 256; ++b) {
        // The cast keeps the value between 0 and 255, so it can serve as an index again. For \x84
        // the table gives \x8E, and the entry at \x8E must be \x8E itself.
        auto byte = static_cast<unsigned char>(upperNationalTable()[b]);
        EXPECT_EQ(upperNationalTable()[byte], byte) << b;
    }
}

// Because positions count from 1, 0 is free to mean "not found". An empty search text also gives
// 0, unlike std::string::find, which would report a match at the start.
TEST(TextHelpers, FindSubtextIsOneBased) {
    EXPECT_EQ(findSubtext("Alien", "lie"), 2u);
    EXPECT_EQ(findSubtext("Alien", "x"), 0u);
    EXPECT_EQ(findSubtext("", "x"), 0u);
    EXPECT_EQ(findSubtext("x", ""), 0u);
}

// Values wrap to 16 bits and still count as ok: 65537 - 65536 = 1, and 32768 - 65536 = -32768. An
// empty text is a valid 0, so only the ok flag tells it from a failed parse, which also gives 0.
// Blanks may surround the number but not separate the sign from its digits.
TEST(TextHelpers, ParseNumber) {
    struct Case {
        const char* text;
        int value;
        bool ok;
    } cases[] = {
        {" 42 ", 42, true}, {"", 0, true},      {"4a", 0, false},    {"-7", -7, true},
        {"-", 0, false},    {"65537", 1, true}, {"32768", -32768, true}, {" - 7", 0, false},
    };
    for (const auto& c : cases) {
        ParsedNumber n = parseNumber(c.text);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.ok, c.ok) << c.text;
    }
    EXPECT_EQ(formatNumber(-12), "-12");
    EXPECT_EQ(formatNumber(0), "0");
}

// A text that does not begin with a digit gives 0, which the caller cannot tell from a real 0.
TEST(TextHelpers, LeadingNumberAndSplits) {
    EXPECT_EQ(leadingNumber("95 min"), 95);
    EXPECT_EQ(leadingNumber("ca. 90"), 0);
    DigitSplit d = splitAtFirstDigit("USA 1979 (Farbe)");
    EXPECT_EQ(d.head, "USA ");
    EXPECT_EQ(d.digits, "1979");
    d = splitAtFirstDigit("Frankreich");
    EXPECT_EQ(d.head, "Frankreich");
    EXPECT_EQ(d.digits, "");
    // The piece keeps the blank before the comma, while the rest loses the second comma and the
    // blank after it.
    CommaSplit c = splitAtFirstComma("A ,, B");
    EXPECT_EQ(c.piece, "A ");
    EXPECT_EQ(c.rest, "B");
    c = splitAtFirstComma("A");
    EXPECT_EQ(c.piece, "A");
    EXPECT_EQ(c.rest, "");
}

// An empty title sorts before any other, and two empty ones are not less than each other, as a
// strict ordering requires.
TEST(TextHelpers, Comparisons) {
    EXPECT_LT(compareRaw("A", "a"), 0);
    EXPECT_LT(compareRaw("Al", "Alien"), 0);
    EXPECT_GT(compareRaw("\x84", "z"), 0);  // unsigned bytes: ä after z
    EXPECT_TRUE(titleLess("", "A"));
    EXPECT_FALSE(titleLess("A", ""));
    EXPECT_FALSE(titleLess("", ""));
}

// The surname is the last word once suffixes such as "Jr." and "III" are dropped, even several in
// a row. A comma does not mark surname-first order, so "Weber, Karl" yields "Karl". First names
// keep their trailing blank.
TEST(TextHelpers, SplitName) {
    struct Case {
        const char* name;
        const char* surname;
        const char* first;
    } cases[] = {
        {"Karl Weber Jr.", "Weber", "Karl "},
        {"Weber, Karl", "Karl", "Weber, "},
        {"Anna Maria Roth", "Roth", "Anna Maria "},
        {"Karl Weber III", "Weber", "Karl "},
        {"Karl Weber jr.", "Weber", "Karl "},
        {"Cher", "Cher", ""},
        {"Jr.", "", ""},
        {"", "", ""},
        {"Sammy Davis Jr., Sr.", "Davis", "Sammy "},
    };
    for (const auto& c : cases) {
        NameParts p = splitName(c.name);
        EXPECT_EQ(p.surname, c.surname) << c.name;
        EXPECT_EQ(p.firstNames, c.first) << c.name;
    }
    // Surnames decide first, then first names: Lang comes before Weber although Otto follows Anna.
    // Equal names give true, so this function cannot serve directly as a std::sort comparator.
    EXPECT_TRUE(nameLessOrEqual("Eva Roth", "Eva Roth"));
    EXPECT_TRUE(nameLessOrEqual("Otto Lang", "Anna Weber"));
    EXPECT_TRUE(nameLessOrEqual("Anna Weber", "Karl Weber Jr."));
    EXPECT_FALSE(nameLessOrEqual("Karl Weber Jr.", "Anna Weber"));
}

// A star after the name marks a lead, with or without a role. A role whose bracket is never closed
// is dropped, but the name before it is kept.
TEST(TextHelpers, ActorLines) {
    struct Case {
        const char* line;
        const char* name;
        const char* role;
        int lead;
    } cases[] = {
        {"Eva Roth *(Kommissarin)*", "Eva Roth", "Kommissarin", 1},
        {"Eva Roth *", "Eva Roth", "", 1},
        {"Otto Lang (Zeuge)", "Otto Lang", "Zeuge", 0},
        {"Otto Lang", "Otto Lang", "", 0},
        {"(Zeuge)", "", "Zeuge", 0},
        {" Eva Roth *(Kommissarin)*", "Eva Roth", "Kommissarin", 1},
        {"Otto (Zeuge", "Otto", "", 0},
    };
    for (const auto& c : cases) {
        ActorLine a = parseActorLine(c.line);
        EXPECT_EQ(a.name, c.name) << c.line;
        EXPECT_EQ(a.role, c.role) << c.line;
        EXPECT_EQ(a.isLead, c.lead) << c.line;
    }
    EXPECT_EQ(formatActorLine("Eva Roth", "Kommissarin", true), "Eva Roth *(Kommissarin)*");
    EXPECT_EQ(formatActorLine("Eva Roth", "", true), "Eva Roth *");
    EXPECT_EQ(formatActorLine("Otto Lang", "Zeuge", false), "Otto Lang (Zeuge)");
    EXPECT_EQ(formatActorLine("Otto Lang", "", false), "Otto Lang");
}

// Without a colon the whole line is the name; with nothing after the colon the name is empty.
TEST(TextHelpers, CrewLines) {
    CrewLine c = parseCrewLine("Kamera: Paul Kern");
    EXPECT_EQ(c.profession, "Kamera");
    EXPECT_EQ(c.name, "Paul Kern");
    c = parseCrewLine("Paul Kern");
    EXPECT_EQ(c.profession, "");
    EXPECT_EQ(c.name, "Paul Kern");
    c = parseCrewLine("Ton:");
    EXPECT_EQ(c.profession, "Ton");
    EXPECT_EQ(c.name, "");
    EXPECT_EQ(formatCrewLine("Kamera", "Paul Kern"), "Kamera: Paul Kern");
    EXPECT_EQ(formatCrewLine("", "Paul Kern"), "Paul Kern");
}

TEST(CodePage850, RoundTripsEveryByteThroughUnicode) {
    for (int b = 0; b < 256; ++b) {
        // Built with a length, so that byte 0 gives a text of one character and not an empty one.
        std::string one(1, static_cast<char>(b));
        auto back = cp850::fromUtf8(cp850::toUtf8(one));
        // ASSERT ends the test here, since reading an empty optional in the next line would be
        // undefined.
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, one) << b;
    }
    EXPECT_EQ(cp850::toUtf8("M\x81nchen"), "M\xC3\xBCnchen");
    EXPECT_FALSE(cp850::fromUtf8("\xE2\x82\xAC").has_value());  // the euro sign has no byte
    EXPECT_FALSE(cp850::fromUtf8("\xC3").has_value());          // cut sequence
}

}  // namespace
}  // namespace spulora
