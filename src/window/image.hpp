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
    // With a second picture of twice the width and height, shown on screens of twice the
    // density (tool buttons).
    static Image fromEncoded(const unsigned char* bytes, std::size_t size,
                             const unsigned char* bytes2x, std::size_t size2x) {
        Image image = fromEncoded(bytes, size);
        image.bytes2x_ = bytes2x;
        image.size2x_ = size2x;
        return image;
    }

    bool isNull() const { return xpm_ == nullptr && bytes_ == nullptr; }
    const char* const* xpm() const { return xpm_; }
    const unsigned char* bytes() const { return bytes_; }
    std::size_t size() const { return size_; }
    const unsigned char* bytes2x() const { return bytes2x_; }
    std::size_t size2x() const { return size2x_; }

private:
    const char* const* xpm_ = nullptr;
    const unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
    const unsigned char* bytes2x_ = nullptr;
    std::size_t size2x_ = 0;
};

}  // namespace spulora::window
