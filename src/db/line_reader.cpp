#include "db/line_reader.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "db/text_helpers.hpp"

namespace spulora {

LineReader::LineReader(std::string_view bytes) : bytes_(bytes) {
    std::size_t stop = bytes.find('\x1A');
    end_ = stop == std::string_view::npos ? bytes.size() : stop;
}

namespace {

// Position of the first CR or LF in [p, e), or e. Sixteen bytes at a time where SSE2 is
// there (every x86-64), eight elsewhere; lines are short, so the first step usually ends it.
const char* findLineEnd(const char* p, const char* e) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (e - p >= 16) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        int mask = _mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (mask != 0) return p + std::countr_zero(static_cast<unsigned>(mask));
        p += 16;
    }
#else
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHigh = 0x8080808080808080ull;
        while (e - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // The lowest byte below 14 in the word, found without looking at the others.
            std::uint64_t low = (word - kOnes * 14) & ~word & kHigh;
            if (low == 0) {
                p += 8;
                continue;
            }
            const char* q = p + (std::countr_zero(low) >> 3);
            if (*q == '\r' || *q == '\n') return q;
            p = q + 1;
        }
    }
#endif
    for (; p < e; ++p)
        if (*p == '\r' || *p == '\n') return p;
    return e;
}

}  // namespace

std::string_view LineReader::scan(std::size_t& pos) const {
    if (pos >= end_) return {};
    const char* base = bytes_.data();
    const char* start = base + pos;
    const char* stop = findLineEnd(start, base + end_);
    pos = static_cast<std::size_t>(stop - base);
    if (pos < end_) pos += (*stop == '\r' && pos + 1 < end_ && stop[1] == '\n') ? 2 : 1;
    std::size_t length = static_cast<std::size_t>(stop - start);
    return {start, length < kMaxTextLength ? length : kMaxTextLength};
}

}  // namespace spulora
