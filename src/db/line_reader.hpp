#pragma once

#include <string_view>

namespace spulora {

// Reads text lines out of bytes held in memory. A line ends at CR, LF or a CR LF pair and
// is cut to its first 255 bytes; byte 26 (Ctrl-Z) ends the text. Total: any bytes give lines.
class LineReader {
public:
    explicit LineReader(std::string_view bytes);

    bool atEnd() const { return pos_ >= end_; }
    std::size_t remaining() const { return pos_ < end_ ? end_ - pos_ : 0; }
    // The next line; the empty line when at the end.
    std::string_view next() {
        if (peekedFrom_ == pos_) {
            pos_ = peekedEnd_;
            return peeked_;
        }
        return scan(pos_);
    }
    // The next line without taking it; a following next() does not scan it again.
    std::string_view peek() {
        if (peekedFrom_ != pos_) {
            peekedFrom_ = pos_;
            peekedEnd_ = pos_;
            peeked_ = scan(peekedEnd_);
        }
        return peeked_;
    }

private:
    std::string_view scan(std::size_t& pos) const;

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::size_t peekedFrom_ = static_cast<std::size_t>(-1);  // pos_ when peeked_ was scanned
    std::size_t peekedEnd_ = 0;
    std::string_view peeked_;
};

}  // namespace spulora
