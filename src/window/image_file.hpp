#pragma once

#include <QImage>
#include <QSize>
#include <optional>
#include <string>

// Private to the window layer: reading an image file for display.
namespace spulora::window {

// The image file at `nativePath`, turned as its camera meant it, decoded at the largest size
// that fits `area` with its aspect kept (never enlarged). The decoder scales while it reads,
// so a large photo costs a fraction of its full decode. Nothing for a path that names no
// regular file (a folder, a pipe, a device: reading could block or never end) or a file that
// does not read as an image.
std::optional<QImage> readImageToFit(const std::string& nativePath, QSize area);

}  // namespace spulora::window
