#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QPrinter>

#include <functional>
#include <memory>

#include "print/print_spooler.hpp"

namespace spulora {

// Draws a print job with QPainter on a QPrinter set to full-page mode. The device
// coordinates (tenths of a millimetre, origin at the lower-left corner of the printable
// area, y upwards) become printer pixels from the paper's top-left corner in toPixels, the
// one place where the axis is flipped.
class QtPrintCanvas : public PrintCanvas {
public:
    // afterEnd runs once, after the painter ended, with whether the output was written; its
    // result says whether the job was taken (for example, by the spooler it hands the file to).
    QtPrintCanvas(std::unique_ptr<QPrinter> printer, const PageInfo& page,
                  std::function<bool(bool written)> afterEnd);
    ~QtPrintCanvas() override;

    // Starts painting; false when the output cannot be opened.
    bool begin();

    int fontResolutionX() const override { return resolution_; }
    int fontResolutionY() const override { return resolution_; }
    void createFont(const FontAttributes& attributes, double boxWidth, double boxHeight) override;
    void deleteFont() override {}
    int textWidth(std::string_view text) override;
    void drawText(int x, int y, std::string_view text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void startDocument() override;
    void newFrame() override;
    void endDocument() override {}
    bool finish() override;

    // The font family that serves a face name of the classic printer fonts.
    static QString familyFor(const std::string& faceName);

private:
    QPointF toPixels(int x, int y) const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    HardwareMargins origin_;
    int formHeight_ = 0;
    int resolution_ = 1200;
    QFont font_;
    QPointF current_;
    bool pageUsed_ = false;
    bool finished_ = false;
    bool finishResult_ = false;
    std::function<bool(bool)> afterEnd_;
};

}  // namespace spulora
