// The help file is outside input: any bytes must read without a crash, a hang or a leak, and
// what is read must be valid UTF-8 with unique panel numbers in range.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "window/help_file.hpp"

using namespace spulora;

namespace {

// Valid UTF-8 without control characters (texts never hold line ends either).
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = c < 0x80             ? 0
                            : (c & 0xE0) == 0xC0 ? 1
                            : (c & 0xF0) == 0xE0 ? 2
                            : (c & 0xF8) == 0xF0 ? 3
                                                 : 4;
        if (c < 0x20 || extra == 4 || i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    HelpFile file = parseHelpFile(bytes);

    std::set<int> ids;
    for (const auto& panel : file.panels) {
        check(panel.id >= 1 && panel.id <= kMaxHelpPanelId);
        check(ids.insert(panel.id).second);
        check(validUtf8(panel.title));
        for (const auto& block : panel.blocks) {
            for (const auto& span : block.spans) {
                check(validUtf8(span.text));
                check(span.link >= 0 && span.link <= kMaxHelpPanelId);
            }
        }
    }
    for (const auto& entry : file.contents) {
        check(ids.count(entry.panel) == 1 && entry.level >= 1 && entry.level <= 9);
    }
    for (const auto& entry : file.index)
        check(ids.count(entry.panel) == 1 && validUtf8(entry.term));
    return 0;
}
