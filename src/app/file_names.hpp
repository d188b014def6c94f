#pragma once

#include <string>
#include <string_view>
#include <vector>

// File names as the program shows and derives them. Native file names are UTF-8 byte strings;
// what the user sees of them (title bar, prompts) is code page 850.
namespace spulora {

// The name for display: each character that code page 850 cannot hold (and each byte that is
// not valid UTF-8, and each control character) becomes "?". For showing only, never for
// opening or saving.
std::string displayFileName(std::string_view nativeName);

// A display path cut to `limit` characters for the title bar: a longer path keeps only its
// last part behind "/.../" (".../" for a relative path). A limit of 0 or less gives an empty
// text; a path of at most `limit` characters, or one without a folder, stays as it is.
std::string shortenedPath(std::string_view path, int limit);

// The help file "Spulora.HLP" in `folder`, without a doubled separator.
std::string helpFilePath(std::string_view folder);

// The help file to show: "Spulora.HLP" in the first of `folders` that holds it as a file. When
// none does, the one in the first folder, so that the help window names the place looked first.
std::string findHelpFile(const std::vector<std::string>& folders);

}  // namespace spulora
