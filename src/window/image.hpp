#pragma once

#include <cstddef>

// A picture kept as static program data: XPM text (C arrays, as image tools write them) or the
// bytes of a PNG/BMP file. The data are not copied; they must live as long as the program.
namespace spulora::window {

class Image {
public:
    Image() = default;
    static Image fromXpm(const char* const* xpm) {
        Image image;
        image.xpm_ = xpm;
        return image;
    }
    static Image fromEncoded(const unsigned char* bytes, std::size_t size) {
        Image image;
        image.bytes_ = bytes;
        image.size_ = size;
        return image;
    }

    bool isNull() const { return xpm_ == nullptr && bytes_ == nullptr; }
    const char* const* xpm() const { return xpm_; }
    const unsigned char* bytes() const { return bytes_; }
    std::size_t size() const { return size_; }

private:
    const char* const* xpm_ = nullptr;
    const unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace spulora::window
