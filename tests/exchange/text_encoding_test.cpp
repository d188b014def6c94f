/*
 * Checks the conversion of outside text to code page 850 and the detection of what a file's bytes
 * are. The conversion tests compare both the converted text and the CharacterChanges filled along
 * the way. The detection test gives raw bytes to prepareFileText() and checks the text, encoding
 * and binary flag that come back.
 */
#include "exchange/text_encoding.hpp"

#include <gtest/gtest.h>

#include <string>

#include "db/codepage850.hpp"

namespace spulora {
namespace {

using namespace std::string_literals;

// `out` starts empty, so the result is the text of this one call, while `changes` belongs to the
// caller and is checked there.
std::string cp850Of(std::string_view text, TextEncoding encoding, CharacterChanges& changes) {
    std::string out;
    appendCp850(out, text, encoding, changes);
    return out;
}

TEST(TextEncoding, EveryCodePage850CharacterComesBackFromUtf8) {
    // An int, since an unsigned char would wrap to 0 before reaching 256 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        CharacterChanges changes;
        EXPECT_EQ(cp850Of(cp850::toUtf8(byte), TextEncoding::utf8, changes), byte) << b;
        EXPECT_FALSE(changes.any()) << b;
    }
}

TEST(TextEncoding, WhatCodePage850CannotHoldIsReplacedAndNoted) {
    struct Case {
        std::string text;
        TextEncoding encoding;
        std::string cp850;
        // Characters in the order they first appear. Byte FC in "M\xFCller" has a place in code
        // page 850 and is not listed; 80 and 85 become "EUR" and "..." and are.
        std::vector<char32_t> replaced;
        // Set for bytes that stand for no character. They turn into "?" but add nothing to
        // `replaced`: "a\xFFb\xC3" gives "a?b?" and an empty list.
        bool invalid;
    } cases[] = {
        {"\xE2\x80\x9EJa\xE2\x80\x9C \xE2\x80\x93 5\xE2\x82\xAC",
         TextEncoding::utf8,
         "\"Ja\" - 5EUR",
         {0x201E, 0x201C, 0x2013, 0x20AC},
         false},
        {"\xC5\x91\xC5\x91", TextEncoding::utf8, "??", {0x0151}, false},  // once noted
        {"a\xFF"
         "b\xC3",
         TextEncoding::utf8,
         "a?b?",
         {},
         true},  // no UTF-8
        {"M\xFCller \x80 \x85",
         TextEncoding::windows1252,
         "M\x81ller EUR ...",
         {0x20AC, 0x2026},
         false},
        {"\x81", TextEncoding::windows1252, "?", {}, true},  // no character in Windows-1252
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CharacterChanges changes;
        EXPECT_EQ(cp850Of(c.text, c.encoding, changes), c.cp850);
        EXPECT_EQ(changes.replaced, c.replaced);
        EXPECT_EQ(changes.invalidBytes, c.invalid);
    }
}

TEST(TextEncoding, FileTextsAreDetected) {
    struct Case {
        // A std::string, because several cases contain zero bytes at which a C string would end.
        std::string bytes;
        // The text without byte order mark or final Ctrl-Z, and with UTF-16 turned into UTF-8: the
        // surrogates D83D DE00 join to U+1F600, which is F0 9F 98 80.
        std::string text;
        TextEncoding encoding;
        // A zero byte alone does not make a file binary, as the last case shows.
        bool binary;
    } cases[] = {
        {"Titel\r\nM\xC3\xBCller\r\n", "Titel\r\nM\xC3\xBCller\r\n", TextEncoding::utf8, false},
        {"\xEF\xBB\xBFTitel", "Titel", TextEncoding::utf8, false},
        {"Titel\r\nM\xFCller\r\n", "Titel\r\nM\xFCller\r\n", TextEncoding::windows1252, false},
        {"\xFF\xFET\0\xFC\0\n\0"s, "T\xC3\xBC\n", TextEncoding::utf8, false},  // UTF-16 LE
        {"\xFE\xFF\0T\xD8\x3D\xDE\x00"s, "T\xF0\x9F\x98\x80", TextEncoding::utf8, false},
        {"Titel\r\nA\x1A", "Titel\r\nA", TextEncoding::utf8, false},  // Ctrl-Z at the end
        {"PK\x03\x04\0\0\n"s, "PK\x03\x04\0\0\n"s, TextEncoding::utf8, true},
        {"Titel\r\nA\0B"s, "Titel\r\nA\0B"s, TextEncoding::utf8, false},  // a film's text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        FileText file = prepareFileText(c.bytes);
        EXPECT_EQ(file.text, c.text);
        EXPECT_EQ(file.encoding, c.encoding);
        EXPECT_EQ(file.binary, c.binary);
    }
}

}  // namespace
}  // namespace spulora
