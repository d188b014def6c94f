#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_spooler.hpp"
#include "print/recording_spooler.hpp"

namespace spulora {

// The pages of a print job as the layouts drew them, kept to be drawn again: the print
// preview shows them one at a time. Texts and lines keep their device coordinates.
class PageBook {
public:
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Draws page `index` (0-based) on a canvas whose page has begun: the font in use when the
    // page started, then everything drawn on it, in order.
    void drawPage(int index, PrintCanvas& canvas) const;
    // The drawing calls of a page, for tests (as a recording print system lists them).
    std::vector<PrintOp> opsOf(int index) const;

private:
    friend class PageRecorder;
    struct Font {
        FontAttributes attributes;
        double boxWidth = 0.0;
        double boxHeight = 0.0;
    };
    struct Op {
        PrintOp::Kind kind = PrintOp::Kind::Text;
        int x = 0;
        int y = 0;
        std::uint32_t data = 0;    // Text: offset in texts_; CreateFont: index in fonts_
        std::uint32_t length = 0;  // Text
    };
    struct Page {
        std::size_t firstOp = 0;
        int font = -1;  // in use when the page started; -1 for none
    };

    std::vector<Font> fonts_;
    std::vector<Op> ops_;
    std::string texts_;
    std::vector<Page> pages_;
    int font_ = -1;  // while recording: the font in use
};

// A canvas that keeps a job's pages in a PageBook: every start of a document and every new
// frame begins a page, as on paper. Texts are measured by the canvas it wraps (the queue's
// measuring canvas), so the pages break and align exactly as they print.
class PageRecorder : public PrintCanvas {
public:
    PageRecorder(std::unique_ptr<PrintCanvas> measure, PageBook& book)
        : measure_(std::move(measure)), book_(book) {}

    int fontResolutionX() const override { return measure_->fontResolutionX(); }
    int fontResolutionY() const override { return measure_->fontResolutionY(); }
    void createFont(const FontAttributes& attributes, double boxWidth, double boxHeight) override;
    void deleteFont() override;
    int textWidth(std::string_view text) override { return measure_->textWidth(text); }
    void drawText(int x, int y, std::string_view text) override;
    void moveTo(int x, int y) override { add(PrintOp::Kind::MoveTo, x, y); }
    void lineTo(int x, int y) override { add(PrintOp::Kind::LineTo, x, y); }
    void startDocument() override { beginPage(); }
    void newFrame() override { beginPage(); }
    void endDocument() override {}
    bool finish() override { return true; }
    void discard() override {}

private:
    void add(PrintOp::Kind kind, int x = 0, int y = 0, std::uint32_t data = 0,
             std::uint32_t length = 0);
    void beginPage();

    std::unique_ptr<PrintCanvas> measure_;
    PageBook& book_;
};

}  // namespace spulora
