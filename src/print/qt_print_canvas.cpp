#include "print/qt_print_canvas.hpp"

#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "db/codepage850.hpp"

namespace spulora {

namespace {

QString fromCp850(std::string_view text) {
    const std::string utf8 = cp850::toUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

constexpr double kLineWidth = 2.0;  // page units: 0.2 mm

}  // namespace

// ---- QtPageDrawing ----

QtPageDrawing::QtPageDrawing(const PageInfo& page, double dotsPerInch)
    : origin_(hardwareMarginsOf(page)),
      formHeight_(page.formHeight),
      resolution_(dotsPerInch > 0 ? dotsPerInch : 1200) {}

QString QtPageDrawing::familyFor(const std::string& faceName) {
    if (faceName == "Tms Rmn" || faceName == "Times New Roman" || faceName == "Times") {
        return QStringLiteral("Liberation Serif");
    }
    if (faceName == "Helvetica" || faceName == "Helv" || faceName == "Arial") {
        return QStringLiteral("Liberation Sans");
    }
    if (faceName == "Courier" || faceName == "Courier New") {
        return QStringLiteral("Liberation Mono");
    }
    return fromCp850(faceName);
}

QPointF QtPageDrawing::toPixels(int x, int y) const {
    const double pixelsPerUnit = resolution_ / 254.0;
    return {(origin_.left + x) * pixelsPerUnit, (formHeight_ - origin_.bottom - y) * pixelsPerUnit};
}

void QtPageDrawing::setPen(QPainter& painter) const {
    QPen pen(Qt::black);
    pen.setWidthF(kLineWidth * resolution_ / 254.0);
    painter.setPen(pen);
}

void QtPageDrawing::createFont(const FontAttributes& attributes, double boxWidth, double boxHeight,
                               QPainter* painter) {
    font_ = QFont(familyFor(attributes.faceName));
    // The character box is the em square: its height in points is the font size.
    font_.setPointSizeF(std::max(boxHeight, 1.0) * 72.0 / 254.0);
    if (boxHeight > 0.0 && std::abs(boxWidth - boxHeight) > boxHeight / 200.0) {
        font_.setStretch(
            std::clamp(static_cast<int>(std::lround(100.0 * boxWidth / boxHeight)), 1, 4000));
    }
    font_.setItalic(attributes.selection & FontAttributes::kItalic);
    font_.setUnderline(attributes.selection & FontAttributes::kUnderscore);
    font_.setStrikeOut(attributes.selection & FontAttributes::kStrikeout);
    font_.setBold(attributes.selection & FontAttributes::kBold);
    if (painter != nullptr && painter->isActive()) painter->setFont(font_);
}

int QtPageDrawing::textWidth(std::string_view text, QPaintDevice* device) const {
    const QFontMetricsF metrics(font_, device);
    return static_cast<int>(
        std::lround(metrics.horizontalAdvance(fromCp850(text)) * 254.0 / resolution_));
}

void QtPageDrawing::drawText(QPainter& painter, int x, int y, std::string_view text) {
    painter.drawText(toPixels(x, y), fromCp850(text));
}

void QtPageDrawing::lineTo(QPainter& painter, int x, int y) {
    const QPointF to = toPixels(x, y);
    if (painter.isActive()) painter.drawLine(current_, to);
    current_ = to;
}

// ---- QtPrintCanvas ----

QtPrintCanvas::QtPrintCanvas(std::unique_ptr<QPrinter> printer, const PageInfo& page,
                             std::function<bool(bool)> afterEnd, std::function<void()> afterDiscard)
    : printer_(std::move(printer)),
      drawing_(page, printer_->resolution()),
      afterEnd_(std::move(afterEnd)),
      afterDiscard_(std::move(afterDiscard)) {
    printer_->setFullPage(true);
}

QtPrintCanvas::~QtPrintCanvas() {
    finish();
}

bool QtPrintCanvas::begin() {
    if (!painter_.begin(printer_.get())) return false;
    drawing_.setPen(painter_);
    return true;
}

void QtPrintCanvas::createFont(const FontAttributes& attributes, double boxWidth,
                               double boxHeight) {
    drawing_.createFont(attributes, boxWidth, boxHeight, &painter_);
}

int QtPrintCanvas::textWidth(std::string_view text) {
    return drawing_.textWidth(text, printer_.get());
}

void QtPrintCanvas::drawText(int x, int y, std::string_view text) {
    if (!painter_.isActive()) return;
    pageUsed_ = true;
    drawing_.drawText(painter_, x, y, text);
}

void QtPrintCanvas::lineTo(int x, int y) {
    if (painter_.isActive()) pageUsed_ = true;
    drawing_.lineTo(painter_, x, y);
}

void QtPrintCanvas::startDocument() {
    // Further documents of one job start on a fresh sheet.
    if (pageUsed_ && painter_.isActive()) printer_->newPage();
    pageUsed_ = true;
}

void QtPrintCanvas::newFrame() {
    if (painter_.isActive()) printer_->newPage();
}

bool QtPrintCanvas::finish() {
    if (finished_) return finishResult_;
    finished_ = true;
    finishResult_ = painter_.isActive() && painter_.end();
    if (afterEnd_) finishResult_ = afterEnd_(finishResult_);
    return finishResult_;
}

void QtPrintCanvas::discard() {
    if (finished_) return;
    finished_ = true;
    if (painter_.isActive()) painter_.end();
    if (afterDiscard_) afterDiscard_();
}

// ---- QtPictureCanvas ----

QtPictureCanvas::QtPictureCanvas(const PageInfo& page, double pixelsPerUnit)
    : image_(std::max(1, static_cast<int>(std::lround(page.formWidth * pixelsPerUnit))),
             std::max(1, static_cast<int>(std::lround(page.formHeight * pixelsPerUnit))),
             QImage::Format_ARGB32_Premultiplied),
      drawing_(page, pixelsPerUnit * 254.0) {
    // Point sizes become pixels at the picture's own resolution (a tenth of a millimetre is
    // 10,000 to the metre).
    const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerUnit * 10000.0));
    image_.setDotsPerMeterX(std::max(1, dotsPerMeter));
    image_.setDotsPerMeterY(std::max(1, dotsPerMeter));
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    drawing_.setPen(painter_);
}

window::Bitmap QtPictureCanvas::picture() const {
    window::Bitmap bitmap;
    const QImage image = image_.convertToFormat(QImage::Format_ARGB32);
    bitmap.width = image.width();
    bitmap.height = image.height();
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) *
                         static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width,
                    image.constScanLine(y), static_cast<std::size_t>(bitmap.width) * 4);
    }
    return bitmap;
}

}  // namespace spulora
