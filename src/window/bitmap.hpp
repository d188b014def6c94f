#pragma once

#include <cstdint>
#include <vector>

// A picture made by the program at run time (a page of the print preview): pixels in rows
// from the top, each 0xAARRGGBB.
namespace spulora::window {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height

    bool isNull() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace spulora::window
