#include "print/recording_spooler.hpp"

namespace spulora {

namespace {

PrintOp makeOp(PrintOp::Kind kind, int x = 0, int y = 0) {
    PrintOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    return op;
}

class RecordingCanvas : public PrintCanvas {
public:
    RecordingCanvas(RecordingSpooler& spooler, std::size_t jobIndex, bool finishFails)
        : spooler_(spooler), jobIndex_(jobIndex), finishFails_(finishFails) {}

    int fontResolutionX() const override { return 254; }
    int fontResolutionY() const override { return 254; }

    void createFont(const FontAttributes& attributes, double boxWidth, double boxHeight) override {
        boxWidth_ = boxWidth;
        PrintOp op = makeOp(PrintOp::Kind::CreateFont);
        op.faceName = attributes.faceName;
        op.boxHeight = boxHeight;
        record(std::move(op));
    }
    void deleteFont() override { record(makeOp(PrintOp::Kind::DeleteFont)); }
    int textWidth(std::string_view text) override {
        return static_cast<int>(static_cast<double>(text.size()) * boxWidth_ / 2.0);
    }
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

private:
    void record(PrintOp op) {
        if (jobIndex_ < spooler_.jobs.size()) spooler_.jobs[jobIndex_].ops.push_back(std::move(op));
    }

    RecordingSpooler& spooler_;
    std::size_t jobIndex_;
    bool finishFails_;
    bool finished_ = false;
    double boxWidth_ = 0.0;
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
    jobs.push_back(RecordedJob{params, {}, false});
    opened.canvas = std::make_unique<RecordingCanvas>(*this, jobs.size() - 1, finishFails);
    return opened;
}

}  // namespace spulora
