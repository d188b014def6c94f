#include "print/recording_spooler.hpp"

#include <algorithm>
#include <cmath>

namespace spulora {

namespace {

PrintOp makeOp(PrintOp::Kind kind, int x = 0, int y = 0) {
    PrintOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    return op;
}

// A canvas of the given kind that draws nothing; texts advance half the character box width
// per byte.
template <class Canvas>
class Measuring : public Canvas {
public:
    int fontResolutionX() const override { return 254; }
    int fontResolutionY() const override { return 254; }
    void createFont(const FontAttributes&, double boxWidth, double) override {
        boxWidth_ = boxWidth;
    }
    void deleteFont() override {}
    int textWidth(std::string_view text) override {
        return static_cast<int>(static_cast<double>(text.size()) * boxWidth_ / 2.0);
    }
    void drawText(int, int, std::string_view) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void startDocument() override {}
    void newFrame() override {}
    void endDocument() override {}
    bool finish() override { return true; }
    void discard() override {}

private:
    double boxWidth_ = 0.0;
};
using MeasuringCanvas = Measuring<PrintCanvas>;

class PictureOfTexts : public Measuring<PictureCanvas> {
public:
    PictureOfTexts(const PageInfo& page, double pixelsPerUnit)
        : origin_(hardwareMarginsOf(page)), scale_(pixelsPerUnit), formHeight_(page.formHeight) {
        picture_.width = static_cast<int>(std::lround(page.formWidth * scale_));
        picture_.height = static_cast<int>(std::lround(page.formHeight * scale_));
        picture_.pixels.assign(
            static_cast<std::size_t>(std::max(0, picture_.width * picture_.height)), 0xffffffffu);
    }
    window::Bitmap picture() const override { return picture_; }
    void drawText(int x, int y, std::string_view) override {
        const int px = static_cast<int>((origin_.left + x) * scale_);
        const int py = static_cast<int>((formHeight_ - origin_.bottom - y) * scale_);
        if (px >= 0 && py >= 0 && px < picture_.width && py < picture_.height) {
            picture_.pixels[static_cast<std::size_t>(py * picture_.width + px)] = 0xff000000u;
        }
    }

private:
    HardwareMargins origin_;
    double scale_;
    int formHeight_;
    window::Bitmap picture_;
};

class RecordingCanvas : public PrintCanvas {
public:
    RecordingCanvas(RecordingSpooler& spooler, std::size_t jobIndex, bool finishFails)
        : spooler_(spooler), jobIndex_(jobIndex), finishFails_(finishFails) {}

    int fontResolutionX() const override { return 254; }
    int fontResolutionY() const override { return 254; }

    void createFont(const FontAttributes& attributes, double boxWidth, double boxHeight) override {
        measure_.createFont(attributes, boxWidth, boxHeight);
        PrintOp op = makeOp(PrintOp::Kind::CreateFont);
        op.faceName = attributes.faceName;
        op.boxHeight = boxHeight;
        record(std::move(op));
    }
    void deleteFont() override { record(makeOp(PrintOp::Kind::DeleteFont)); }
    int textWidth(std::string_view text) override { return measure_.textWidth(text); }
    void drawText(int x, int y, std::string_view text) override {
        PrintOp op = makeOp(PrintOp::Kind::Text, x, y);
        op.text = std::string(text);
        record(std::move(op));
    }
    void moveTo(int x, int y) override { record(makeOp(PrintOp::Kind::MoveTo, x, y)); }
    void lineTo(int x, int y) override { record(makeOp(PrintOp::Kind::LineTo, x, y)); }
    void startDocument() override { record(makeOp(PrintOp::Kind::StartDocument)); }
    void newFrame() override { record(makeOp(PrintOp::Kind::NewFrame)); }
    void endDocument() override { record(makeOp(PrintOp::Kind::EndDocument)); }
    bool finish() override {
        if (finished_) return !finishFails_;
        finished_ = true;
        if (jobIndex_ < spooler_.jobs.size()) spooler_.jobs[jobIndex_].finished = !finishFails_;
        return !finishFails_;
    }
    void discard() override {
        if (finished_) return;
        finished_ = true;
        if (jobIndex_ < spooler_.jobs.size()) spooler_.jobs[jobIndex_].discarded = true;
    }

private:
    void record(PrintOp op) {
        if (jobIndex_ < spooler_.jobs.size()) spooler_.jobs[jobIndex_].ops.push_back(std::move(op));
    }

    RecordingSpooler& spooler_;
    std::size_t jobIndex_;
    bool finishFails_;
    bool finished_ = false;
    MeasuringCanvas measure_;
};

}  // namespace

std::vector<PrintOp> RecordedJob::opsOf(PrintOp::Kind kind) const {
    std::vector<PrintOp> found;
    for (const PrintOp& op : ops) {
        if (op.kind == kind) found.push_back(op);
    }
    return found;
}

RecordingSpooler::RecordingSpooler() {
    page.hasCurrentForm = true;
    page.formWidth = 2100;
    page.formHeight = 2970;
    page.printableWidth = 1900;
    page.printableHeight = 2770;
}

std::optional<QueueDetails> RecordingSpooler::queueDetails(std::string_view name) {
    if (queueGone) return std::nullopt;
    for (const QueueDetails& queue : queueList) {
        if (queue.name == name) return queue;
    }
    return std::nullopt;
}

JobProperties RecordingSpooler::defaultJobProperties(const QueueDetails& queue) {
    return "defaults of " + queue.name;
}

bool RecordingSpooler::editJobProperties(const QueueDetails& queue, JobProperties& properties) {
    return propertiesEditor ? propertiesEditor(queue, properties) : false;
}

std::optional<PageInfo> RecordingSpooler::pageInfo(const DeviceOpenParams&) {
    if (pageUnavailable) return std::nullopt;
    return page;
}

OpenedJob RecordingSpooler::openJob(const DeviceOpenParams& params) {
    OpenedJob opened;
    if (openFails || openCancelled) {
        opened.cancelled = openCancelled;
        return opened;
    }
    jobs.push_back(RecordedJob{params, {}, false, false});
    opened.canvas = std::make_unique<RecordingCanvas>(*this, jobs.size() - 1, finishFails);
    return opened;
}

std::unique_ptr<PrintCanvas> RecordingSpooler::openMeasuringCanvas(const DeviceOpenParams&) {
    if (openFails) return nullptr;
    return std::make_unique<MeasuringCanvas>();
}

std::unique_ptr<PictureCanvas> RecordingSpooler::openPicture(const DeviceOpenParams&,
                                                             double pixelsPerUnit) {
    if (openFails) return nullptr;
    return std::make_unique<PictureOfTexts>(page, pixelsPerUnit);
}

}  // namespace spulora
