#pragma once

#include <string>
#include <string_view>
#include <vector>

// File names as the program shows and derives them (displayFileName, db/utf8.hpp, turns one
// into the code page 850 text the user sees).
namespace spulora {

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
