#pragma once

#include <array>
#include <string>
#include <string_view>

#include "window/geometry.hpp"

// Drawing into a window with a bottom-left origin: (0, 0) is the bottom-left pixel.
namespace spulora::window {

struct Font {
    // Face names of the classic system ("Tms Rmn", "Helv", "Courier") are served by the
    // matching installed faces; other names are looked up as given.
    std::string face;
    int height = 12;  // character box height in pixels
    int width = 0;    // character box width in pixels; 0 keeps the face's own proportions
};

// Advance in pixels of every code page 850 character, indexed by its byte: text widths are
// sums over this table, so measuring a cell costs no toolkit call.
using AdvanceTable = std::array<int, 256>;

int textWidth(const AdvanceTable& advances, std::string_view cp850Text);

// The advances of a font; the same values a paint surface uses when it draws with that font.
AdvanceTable fontAdvances(const Font& font);

class PaintSurface {
public:
    virtual ~PaintSurface() = default;
    virtual Size size() const = 0;
    // The part that must be repainted; drawing outside it is allowed and clipped.
    virtual Rect updateRect() const = 0;
    virtual void setColor(Color color) = 0;  // for lines and text
    virtual void setFont(const Font& font) = 0;
    virtual const AdvanceTable& advances() const = 0;  // of the current font
    // Draws the text with its baseline at `origin.y`, starting at `origin.x`; each character
    // is placed at the sum of the advances before it.
    virtual void drawText(Point origin, std::string_view cp850Text) = 0;
    virtual void drawLine(Point from, Point to) = 0;
    virtual void fillRect(Rect area, Color color) = 0;
};

}  // namespace spulora::window
