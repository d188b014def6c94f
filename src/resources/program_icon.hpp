#pragma once

#include "window/image.hpp"

namespace spulora::resources {

// The program icon (resource 5000): a video cassette, 32 x 32.
window::Image programIcon();

}  // namespace spulora::resources
