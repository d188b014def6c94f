#pragma once

#include <string_view>

namespace spulora::test {

// Puts Unicode text (UTF-8) on the system clipboard as another program would, through the
// scripted user pasting it into a throwaway dialog's entry field.
void putUnicodeOnClipboard(std::string_view utf8Text);

}  // namespace spulora::test
