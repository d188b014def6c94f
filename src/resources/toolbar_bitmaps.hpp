#pragma once

#include "window/image.hpp"

namespace spulora::resources {

// Toolbar bitmap 1 to 23 (32 x 32 pixels, with a 64 x 64 picture for screens of twice the
// density); an empty image for any other id.
window::Image toolbarBitmap(int id);

}  // namespace spulora::resources
