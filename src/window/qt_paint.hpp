#pragma once

// Private to the window layer: the Qt side of paint surfaces.

#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <array>

#include "window/paint_surface.hpp"

namespace spulora::window {

QFont toQFont(const Font& font);

// The glyph of every code page 850 character in a font (0: the font has none).
struct FontGlyphs {
    QRawFont raw;
    std::array<quint32, 256> index{};
};
const FontGlyphs& fontGlyphs(const Font& font);

// Paints with a QPainter on a widget of the given height; flips y once, here.
class QtPaintSurface final : public PaintSurface {
public:
    QtPaintSurface(QPainter& painter, Size size, Rect updateRect)
        : painter_(painter), size_(size), update_(updateRect) {
        setFont(Font{"Helv", 12, 0});
    }

    Size size() const override { return size_; }
    Rect updateRect() const override { return update_; }
    void setColor(Color color) override;
    void setFont(const Font& font) override;
    const AdvanceTable& advances() const override { return advances_; }
    void drawText(Point origin, std::string_view cp850Text) override;
    void drawLine(Point from, Point to) override;
    void fillRect(Rect area, Color color) override;

private:
    int flip(int y) const { return size_.height - 1 - y; }
    QPainter& painter_;
    Size size_;
    Rect update_;
    AdvanceTable advances_{};
    const FontGlyphs* glyphs_ = nullptr;
};

}  // namespace spulora::window
