#pragma once

#include <span>

#include "window/geometry.hpp"

// Where a window that was saved on another screen set-up may open. Pure geometry, no Qt.
namespace spulora::window {

// The saved frame geometry (top-left origin, as the screens are given) when every pixel of it
// lies on one of the screens; otherwise moved and, where it is larger, shrunk onto the screen
// that holds most of it (the first screen when none holds any of it). Without screens the
// geometry stays as it is.
Rect fitToScreens(Rect saved, std::span<const Rect> screens);

}  // namespace spulora::window
