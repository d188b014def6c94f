#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPrinter>

#include <functional>
#include <memory>

#include "print/print_spooler.hpp"

namespace spulora {

// Draws a page with QPainter. The device coordinates (tenths of a millimetre, origin at the
// lower-left corner of the printable area, y upwards) become pixels from the sheet's top-left
// corner in toPixels, the one place where the axis is flipped. Paper and preview pictures
// both draw through it, so they cannot drift apart.
class QtPageDrawing {
public:
    QtPageDrawing(const PageInfo& page, double dotsPerInch);

    double dotsPerInch() const { return resolution_; }
    // The font for a character box; set on the painter when one is given.
    void createFont(const FontAttributes& attributes, double boxWidth, double boxHeight,
                    QPainter* painter);
    int textWidth(std::string_view text, QPaintDevice* device) const;
    void drawText(QPainter& painter, int x, int y, std::string_view text);
    void moveTo(int x, int y) { current_ = toPixels(x, y); }
    void lineTo(QPainter& painter, int x, int y);
    // The pen of lines: 0.2 mm.
    void setPen(QPainter& painter) const;

    // The font family that serves a face name of the classic printer fonts.
    static QString familyFor(const std::string& faceName);

private:
    QPointF toPixels(int x, int y) const;

    HardwareMargins origin_;
    int formHeight_ = 0;
    double resolution_ = 1200;
    QFont font_;
    QPointF current_;
};

// A print job drawn on a QPrinter set to full-page mode. A canvas that is never begun only
// measures (the queue's measuring canvas).
class QtPrintCanvas : public PrintCanvas {
public:
    // afterEnd runs once, after the painter ended, with whether the output was written; its
    // result says whether the job was taken (for example, by the spooler it hands the file to).
    // afterDiscard runs instead when the job is discarded, after the painter ended.
    QtPrintCanvas(std::unique_ptr<QPrinter> printer, const PageInfo& page,
                  std::function<bool(bool written)> afterEnd,
                  std::function<void()> afterDiscard = {});
    ~QtPrintCanvas() override;

    // Starts painting; false when the output cannot be opened.
    bool begin();

    int fontResolutionX() const override { return static_cast<int>(drawing_.dotsPerInch()); }
    int fontResolutionY() const override { return static_cast<int>(drawing_.dotsPerInch()); }
    void createFont(const FontAttributes& attributes, double boxWidth, double boxHeight) override;
    void deleteFont() override {}
    int textWidth(std::string_view text) override;
    void drawText(int x, int y, std::string_view text) override;
    void moveTo(int x, int y) override { drawing_.moveTo(x, y); }
    void lineTo(int x, int y) override;
    void startDocument() override;
    void newFrame() override;
    void endDocument() override {}
    bool finish() override;
    void discard() override;

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QtPageDrawing drawing_;
    bool pageUsed_ = false;
    bool finished_ = false;
    bool finishResult_ = false;
    std::function<bool(bool)> afterEnd_;
    std::function<void()> afterDiscard_;
};

// One page drawn into an image of the whole sheet, white, at a given number of pixels per
// tenth of a millimetre (the print preview).
class QtPictureCanvas : public PictureCanvas {
public:
    QtPictureCanvas(const PageInfo& page, double pixelsPerUnit);

    window::Bitmap picture() const override;
    int fontResolutionX() const override { return static_cast<int>(drawing_.dotsPerInch()); }
    int fontResolutionY() const override { return static_cast<int>(drawing_.dotsPerInch()); }
    void createFont(const FontAttributes& attributes, double boxWidth, double boxHeight) override {
        drawing_.createFont(attributes, boxWidth, boxHeight, &painter_);
    }
    void deleteFont() override {}
    int textWidth(std::string_view text) override { return drawing_.textWidth(text, &image_); }
    void drawText(int x, int y, std::string_view text) override {
        drawing_.drawText(painter_, x, y, text);
    }
    void moveTo(int x, int y) override { drawing_.moveTo(x, y); }
    void lineTo(int x, int y) override { drawing_.lineTo(painter_, x, y); }
    void startDocument() override {}
    void newFrame() override {}
    void endDocument() override {}
    bool finish() override { return true; }
    void discard() override {}

private:
    QImage image_;
    QPainter painter_;
    QtPageDrawing drawing_;
};

}  // namespace spulora
