/*
 * Keeps a saved rectangle that lies wholly on the screens, even across several, and otherwise
 * shrinks and moves it onto the screen that shows most of it. Areas are computed in 64 bits so
 * that large coordinates do not overflow.
 */
#include "window/screen_fit.hpp"

#include <algorithm>
#include <cstdint>

namespace spulora::window {
namespace {

std::int64_t overlap(const Rect& a, const Rect& b) {
    std::int64_t w =
        std::min<std::int64_t>(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width) -
        std::max<std::int64_t>(a.x, b.x);
    std::int64_t h =
        std::min<std::int64_t>(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height) -
        std::max<std::int64_t>(a.y, b.y);
    // Both must be tested: two negative differences would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

Rect fitToScreens(Rect saved, std::span<const Rect> screens) {
    if (screens.empty()) return saved;
    // Screens do not overlap: the parts on each add up to the area on screen.
    std::int64_t onScreen = 0;
    // The first screen serves when the rectangle touches none; on a tie the earlier screen stays.
    const Rect* best = &screens.front();
    std::int64_t bestPart = 0;
    for (const Rect& screen : screens) {
        std::int64_t part = overlap(saved, screen);
        onScreen += part;
        if (part > bestPart) {
            bestPart = part;
            best = &screen;
        }
    }
    if (onScreen == std::int64_t{saved.width} * saved.height) return saved;
    Rect fitted = saved;
    fitted.width = std::min(saved.width, best->width);
    fitted.height = std::min(saved.height, best->height);
    // The size is cut first, so the upper bound cannot fall below the lower. On a screen from 0 to
    // 1000, x 900 with width 300 becomes 700.
    fitted.x = std::clamp(saved.x, best->x, best->x + best->width - fitted.width);
    fitted.y = std::clamp(saved.y, best->y, best->y + best->height - fitted.height);
    return fitted;
}

}  // namespace spulora::window
