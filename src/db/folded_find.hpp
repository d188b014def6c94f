#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace spulora {

// A search pattern upper-cased once through one of the 256-entry tables, found in texts
// that are upper-cased through the same table on the fly: matching allocates nothing.
// Eight bytes are examined at a time for the bytes that upper-case to the pattern's first
// byte; only those places are compared in full. An empty pattern is found nowhere.
class FoldedPattern {
public:
    FoldedPattern(std::string_view pattern, const std::uint8_t* table) : table_(table) {
        folded_.reserve(pattern.size());
        for (char c : pattern)
            folded_.push_back(static_cast<char>(table[static_cast<unsigned char>(c)]));
        if (folded_.empty()) return;
        const auto first = static_cast<unsigned char>(folded_[0]);
        for (int b = 0; b < 256; ++b) {
            if (table[b] != first) continue;
            if (variantCount_ < kMaxVariants)
                variants_[variantCount_] = kOnes * static_cast<std::uint64_t>(b);
            ++variantCount_;
        }
    }

    bool foundIn(std::string_view text) const {
        const std::size_t m = folded_.size();
        if (m == 0 || text.size() < m) return false;
        if (text.size() < 8 || variantCount_ > kMaxVariants) return scan(text, 0, text.size() - m);
        const std::size_t lastStart = text.size() - m;
        // Words at 0, 8, 16, ... and a last one that ends with the text (it may overlap the
        // one before; places already examined are masked off).
        std::size_t done = 0;
        for (std::size_t at = 0; done <= lastStart;) {
            std::uint64_t hits = firstByteHits(text.data() + at) >> (8 * (done - at));
            while (hits != 0) {
                std::size_t place = done + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
                if (place > lastStart) return false;
                if (matchesAt(text, place)) return true;
                hits &= hits - 1;
            }
            done = at + 8;
            at = done + 8 <= text.size() ? done : text.size() - 8;
        }
        return false;
    }

private:
    static constexpr int kMaxVariants = 4;
    static constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    static constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

    // 0x80 in every byte of the little-endian word at p that upper-cases to the first byte.
    std::uint64_t firstByteHits(const char* p) const {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        std::uint64_t hits = 0;
        for (int v = 0; v < variantCount_; ++v) {
            std::uint64_t x = word ^ variants_[v];  // zero bytes where the variant stands
            hits |= ~(((x & kLow7) + kLow7) | x | kLow7);
        }
        return hits;
    }

    bool matchesAt(std::string_view text, std::size_t place) const {
        const auto* t = reinterpret_cast<const unsigned char*>(text.data()) + place;
        const auto* p = reinterpret_cast<const unsigned char*>(folded_.data());
        for (std::size_t j = 1; j < folded_.size(); ++j)
            if (table_[t[j]] != p[j]) return false;
        return true;
    }

    bool scan(std::string_view text, std::size_t from, std::size_t lastStart) const {
        const auto* t = reinterpret_cast<const unsigned char*>(text.data());
        const auto first = static_cast<unsigned char>(folded_[0]);
        for (std::size_t i = from; i <= lastStart; ++i)
            if (table_[t[i]] == first && matchesAt(text, i)) return true;
        return false;
    }

    std::string folded_;
    const std::uint8_t* table_;
    std::uint64_t variants_[kMaxVariants] = {};
    int variantCount_ = 0;
};

}  // namespace spulora
