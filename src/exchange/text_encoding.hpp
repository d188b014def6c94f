#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The character sets of text files from spreadsheets and other programs, and their way into
// code page 850.
namespace spulora {

enum class TextEncoding : std::uint8_t { utf8, windows1252 };

// A file's text ready to be split into rows: a UTF-16 text (known by its byte order mark) is
// turned into UTF-8, a byte order mark is dropped, and so is a Ctrl-Z that ends the text.
struct FileText {
    std::string text;
    TextEncoding encoding = TextEncoding::utf8;  // UTF-8 with a byte order mark or valid
                                                 // UTF-8, otherwise Windows-1252
    bool binary = false;                         // a zero byte in the first line: no text
};
FileText prepareFileText(std::string bytes);

// What a conversion into code page 850 could not keep.
struct CharacterChanges {
    std::vector<char32_t> replaced;  // characters code page 850 cannot hold, each once
    bool invalidBytes = false;       // bytes that are no character of the encoding
    bool any() const { return invalidBytes || !replaced.empty(); }
    void clear() {
        replaced.clear();
        invalidBytes = false;
    }
};

// Appends the text in code page 850. A character that code page 850 cannot hold becomes its
// usual spelling there (typographic quotes and dashes their plain forms, the euro sign
// "EUR"), otherwise "?"; so does a byte that is no character. Each is noted in changes.
void appendCp850(std::string& out, std::string_view text, TextEncoding encoding,
                 CharacterChanges& changes);

}  // namespace spulora
