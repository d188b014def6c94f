/*
 * Stores the drawing calls of a print job in one flat list and plays back a single page of it.
 * PageRecorder appends to the vectors of the PageBook it was given, and a page notes only where
 * its first call lies, so it ends where the next one begins. Calls refer to fonts and texts by
 * index or offset. A font stays in use across a page break, so each page also notes the font it
 * started with.
 */
#include "print/page_book.hpp"

namespace spulora {

void PageBook::drawPage(int index, PrintCanvas& canvas) const {
    if (index < 0 || index >= pageCount()) return;
    const Page& page = pages_[static_cast<std::size_t>(index)];
    // With pages starting at calls 0, 12 and 30, page 1 covers calls 12 to 29.
    const std::size_t end = static_cast<std::size_t>(index) + 1 < pages_.size()
                                ? pages_[static_cast<std::size_t>(index) + 1].firstOp
                                : ops_.size();
    const auto createFont = [&](std::uint32_t font) {
        const Font& f = fonts_[font];
        canvas.createFont(f.attributes, f.boxWidth, f.boxHeight);
    };
    // This font may have been created on an earlier page, whose calls are not replayed here.
    if (page.font >= 0) createFont(static_cast<std::uint32_t>(page.font));
    for (std::size_t i = page.firstOp; i < end; ++i) {
        const Op& op = ops_[i];
        switch (op.kind) {
            case PrintOp::Kind::CreateFont:
                createFont(op.data);
                break;
            case PrintOp::Kind::DeleteFont:
                canvas.deleteFont();
                break;
            case PrintOp::Kind::Text:
                canvas.drawText(op.x, op.y, std::string_view(texts_).substr(op.data, op.length));
                break;
            case PrintOp::Kind::MoveTo:
                canvas.moveTo(op.x, op.y);
                break;
            case PrintOp::Kind::LineTo:
                canvas.lineTo(op.x, op.y);
                break;
            default:
                break;
        }
    }
}

std::vector<PrintOp> PageBook::opsOf(int index) const {
    // Drawn onto a recording print system's job, which lists the calls.
    RecordingSpooler lister;
    OpenedJob job = lister.openJob({});
    drawPage(index, *job.canvas);
    return lister.lastJob().ops;
}

void PageRecorder::add(PrintOp::Kind kind, int x, int y, std::uint32_t data, std::uint32_t length) {
    // Drawing before the first page has nowhere to go, as on paper.
    if (book_.pages_.empty()) return;
    book_.ops_.push_back({kind, x, y, data, length});
}

void PageRecorder::beginPage() {
    // A page without drawing is allowed: it shares its firstOp with the page after it.
    book_.pages_.push_back({book_.ops_.size(), book_.font_});
}

void PageRecorder::createFont(const FontAttributes& attributes, double boxWidth, double boxHeight) {
    measure_->createFont(attributes, boxWidth, boxHeight);
    // A job uses a handful of fonts again and again: each is kept once.
    int index = -1;
    // The test runs before the decrement, so the unsigned index stops after 0 without wrapping;
    // the newest fonts are compared first.
    for (std::size_t i = book_.fonts_.size(); i-- > 0;) {
        const PageBook::Font& f = book_.fonts_[i];
        if (f.boxWidth == boxWidth && f.boxHeight == boxHeight && f.attributes == attributes) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        index = static_cast<int>(book_.fonts_.size());
        book_.fonts_.push_back({attributes, boxWidth, boxHeight});
    }
    // Set even before the first page, when add drops the call: beginPage then hands the font to
    // that page.
    book_.font_ = index;
    add(PrintOp::Kind::CreateFont, 0, 0, static_cast<std::uint32_t>(index));
}

void PageRecorder::deleteFont() {
    measure_->deleteFont();
    book_.font_ = -1;
    add(PrintOp::Kind::DeleteFont);
}

void PageRecorder::drawText(int x, int y, std::string_view text) {
    // add makes the same check, but without this one the text would still be appended to texts_.
    if (book_.pages_.empty()) return;
    // The offset is the size of texts_ before the append, so the call has to be added first.
    add(PrintOp::Kind::Text, x, y, static_cast<std::uint32_t>(book_.texts_.size()),
        static_cast<std::uint32_t>(text.size()));
    book_.texts_.append(text);
}

}  // namespace spulora
