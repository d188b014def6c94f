/*
 * Builds Qt fonts, advance tables and glyph indexes from a Font, and paints code page 850 text,
 * lines and rectangles with them through a QPainter. Both tables come from static caches keyed by
 * face, height and width, so a font is measured once. setFont loads the painter's font and both
 * tables together, and drawText relies on all three belonging to the same Font. Coordinates count
 * y from the bottom and are turned over just before each painter call.
 */
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <map>
#include <tuple>

#include "db/codepage850.hpp"
#include "window/qt_paint.hpp"
#include "window/qt_support.hpp"

namespace spulora::window {
namespace {

QChar glyphOf(unsigned char byte) {
    // Control bytes have no glyph of their own; they take the room of a blank.
    return byte < 0x20 ? QChar(u' ') : QChar(static_cast<char16_t>(cp850::toUnicode(byte)));
}

// Qt tries the families in order, so the first one installed wins. The names are compared exactly,
// including case.
QStringList familiesFor(const std::string& face) {
    if (face == "Tms Rmn" || face == "Times New Roman" || face == "Times") {
        return {"Liberation Serif", "Times New Roman", "Times", "DejaVu Serif"};
    }
    if (face == "Helv" || face == "Helvetica" || face == "Arial") {
        return {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"};
    }
    if (face == "Courier" || face == "Courier New" || face == "System Monospaced") {
        return {"Liberation Mono", "Courier New", "Courier", "DejaVu Sans Mono"};
    }
    return {QString::fromStdString(face)};
}

}  // namespace

QFont toQFont(const Font& font) {
    QFont out;
    out.setFamilies(familiesFor(font.face));
    if (font.face == "Tms Rmn") out.setStyleHint(QFont::Serif);
    if (font.face == "Courier") out.setStyleHint(QFont::Monospace);
    // Qt accepts only pixel sizes above 0, so a height of 0 becomes 1.
    out.setPixelSize(std::max(1, font.height));
    // The stretch is a percentage of the height: width 6 at height 12 gives 50. The clamp keeps it
    // in the range Qt accepts.
    if (font.width > 0)
        out.setStretch(std::clamp(font.width * 100 / std::max(1, font.height), 1, 4000));
    // Kerning would move pairs of letters, and text widths would no longer be the sum of single
    // advances.
    out.setKerning(false);
    return out;
}

int textWidth(const AdvanceTable& advances, std::string_view cp850Text) {
    int width = 0;
    // The bytes must be read as unsigned: with a signed char, values from 0x80 up would index
    // before the table.
    for (unsigned char c : cp850Text) width += advances[c];
    return width;
}

// The reference stays valid while the cache grows, because a std::map does not move its entries
// and none is erased here. QtPaintSurface keeps a pointer to it.
const FontGlyphs& fontGlyphs(const Font& font) {
    using Key = std::tuple<std::string, int, int>;
    static std::map<Key, FontGlyphs> cache;
    Key key{font.face, font.height, font.width};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    FontGlyphs glyphs;
    glyphs.raw = QRawFont::fromFont(toQFont(font));
    // Bytes up to 0x20 keep index 0; drawText skips them before it looks at the table.
    for (int byte = 0x21; byte < 256; ++byte) {
        QList<quint32> index =
            glyphs.raw.glyphIndexesForString(QString(glyphOf(static_cast<unsigned char>(byte))));
        glyphs.index[static_cast<std::size_t>(byte)] = index.isEmpty() ? 0 : index.front();
    }
    return cache.emplace(key, std::move(glyphs)).first->second;
}

AdvanceTable fontAdvances(const Font& font) {
    using Key = std::tuple<std::string, int, int>;
    static std::map<Key, AdvanceTable> cache;
    Key key{font.face, font.height, font.width};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    QFontMetrics metrics(toQFont(font));
    AdvanceTable table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[static_cast<std::size_t>(byte)] =
            metrics.horizontalAdvance(glyphOf(static_cast<unsigned char>(byte)));
    }
    cache.emplace(key, table);
    return table;
}

void QtPaintSurface::setColor(Color color) {
    painter_.setPen(toQColor(color, Qt::black));
}

void QtPaintSurface::setFont(const Font& font) {
    painter_.setFont(toQFont(font));
    advances_ = fontAdvances(font);
    glyphs_ = &fontGlyphs(font);
}

void QtPaintSurface::drawText(Point origin, std::string_view cp850Text) {
    // Each character at the sum of the table's advances before it, so drawn and measured
    // widths agree exactly.
    // The glyphs the font has go out as one run; any other character is drawn by itself, so
    // that a fallback font can supply it.
    int x = origin.x;
    int baseline = flip(origin.y);
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(static_cast<qsizetype>(cp850Text.size()));
    positions.reserve(static_cast<qsizetype>(cp850Text.size()));
    for (unsigned char c : cp850Text) {
        // Blanks and control bytes draw nothing and only move x on.
        if (c > 0x20) {
            quint32 glyph = glyphs_->index[c];
            if (glyph != 0) {
                indexes.push_back(glyph);
                positions.push_back(QPointF(x, baseline));
            } else {
                painter_.drawText(QPoint(x, baseline), QString(glyphOf(c)));
            }
        }
        x += advances_[c];
    }
    if (indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(glyphs_->raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    // The positions are already absolute, so the run itself starts at (0, 0).
    painter_.drawGlyphRun(QPointF(0, 0), run);
}

void QtPaintSurface::drawLine(Point from, Point to) {
    painter_.drawLine(from.x, flip(from.y), to.x, flip(to.y));
}

void QtPaintSurface::fillRect(Rect area, Color color) {
    // Qt wants the top edge, while area.y is the bottom row. With a surface height of 100, y 10
    // and height 20 give top 70, so rows 70 to 89 are filled, and 89 is flip(10).
    painter_.fillRect(area.x, size_.height - area.y - area.height, area.width, area.height,
                      toQColor(color, Qt::white));
}

}  // namespace spulora::window
