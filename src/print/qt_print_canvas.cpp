#include "print/qt_print_canvas.hpp"

#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include <cmath>

#include "db/codepage850.hpp"

namespace spulora {

namespace {

QString fromCp850(std::string_view text) {
    const std::string utf8 = cp850::toUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

constexpr double kLineWidth = 2.0;  // page units: 0.2 mm

}  // namespace

QtPrintCanvas::QtPrintCanvas(std::unique_ptr<QPrinter> printer, const PageInfo& page,
                             std::function<bool(bool)> afterEnd)
    : printer_(std::move(printer)),
      origin_(hardwareMarginsOf(page)),
      formHeight_(page.formHeight),
      afterEnd_(std::move(afterEnd)) {
    printer_->setFullPage(true);
    resolution_ = printer_->resolution() > 0 ? printer_->resolution() : 1200;
}

QtPrintCanvas::~QtPrintCanvas() {
    finish();
}

bool QtPrintCanvas::begin() {
    if (!painter_.begin(printer_.get())) return false;
    QPen pen(Qt::black);
    pen.setWidthF(kLineWidth * resolution_ / 254.0);
    painter_.setPen(pen);
    return true;
}

QString QtPrintCanvas::familyFor(const std::string& faceName) {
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

QPointF QtPrintCanvas::toPixels(int x, int y) const {
    const double pixelsPerUnit = resolution_ / 254.0;
    return {(origin_.left + x) * pixelsPerUnit, (formHeight_ - origin_.bottom - y) * pixelsPerUnit};
}

void QtPrintCanvas::createFont(const FontAttributes& attributes, double boxWidth,
                               double boxHeight) {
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
    if (painter_.isActive()) painter_.setFont(font_);
}

int QtPrintCanvas::textWidth(std::string_view text) {
    const QFontMetricsF metrics(font_, printer_.get());
    return static_cast<int>(
        std::lround(metrics.horizontalAdvance(fromCp850(text)) * 254.0 / resolution_));
}

void QtPrintCanvas::drawText(int x, int y, std::string_view text) {
    if (!painter_.isActive()) return;
    pageUsed_ = true;
    painter_.drawText(toPixels(x, y), fromCp850(text));
}

void QtPrintCanvas::moveTo(int x, int y) {
    current_ = toPixels(x, y);
}

void QtPrintCanvas::lineTo(int x, int y) {
    const QPointF to = toPixels(x, y);
    if (painter_.isActive()) {
        pageUsed_ = true;
        painter_.drawLine(current_, to);
    }
    current_ = to;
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

}  // namespace spulora
