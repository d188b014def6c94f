#pragma once

#include <cstdint>
#include <string_view>

namespace spulora {

// Whether pattern occurs in text once every byte of text is mapped through table (one of
// the 256-entry upper-case tables). The pattern must already be mapped: callers map it
// once per search, so matching a film allocates nothing. An empty pattern never occurs.
inline bool containsFolded(std::string_view text, std::string_view foldedPattern,
                           const std::uint8_t* table) {
    const std::size_t m = foldedPattern.size();
    if (m == 0 || text.size() < m) return false;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = reinterpret_cast<const unsigned char*>(foldedPattern.data());
    const unsigned char first = p[0];
    const std::size_t lastStart = text.size() - m;
    for (std::size_t i = 0; i <= lastStart; ++i) {
        if (table[t[i]] != first) continue;
        std::size_t j = 1;
        while (j < m && table[t[i + j]] == p[j]) ++j;
        if (j == m) return true;
    }
    return false;
}

}  // namespace spulora
