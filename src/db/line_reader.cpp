#include "db/line_reader.hpp"

#include "db/text_helpers.hpp"

namespace spulora {

LineReader::LineReader(std::string_view bytes) : bytes_(bytes) {
    std::size_t stop = bytes.find('\x1A');
    end_ = stop == std::string_view::npos ? bytes.size() : stop;
}

std::string_view LineReader::scan(std::size_t& pos) const {
    if (pos >= end_) return {};
    std::size_t start = pos;
    std::size_t stop = start;
    while (stop < end_ && bytes_[stop] != '\r' && bytes_[stop] != '\n') ++stop;
    pos = stop;
    if (pos < end_) {
        if (bytes_[pos] == '\r' && pos + 1 < end_ && bytes_[pos + 1] == '\n')
            pos += 2;
        else
            pos += 1;
    }
    return cut255(bytes_.substr(start, stop - start));
}

std::string_view LineReader::next() { return scan(pos_); }

std::string_view LineReader::peek() const {
    std::size_t pos = pos_;
    return scan(pos);
}

}  // namespace spulora
