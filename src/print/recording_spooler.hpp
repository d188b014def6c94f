#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/print_spooler.hpp"

namespace spulora {

// One drawing call as a recording canvas received it, in device coordinates.
struct PrintOp {
    enum class Kind {
        CreateFont,
        DeleteFont,
        Text,
        MoveTo,
        LineTo,
        StartDocument,
        NewFrame,
        EndDocument,
    };
    Kind kind = Kind::Text;
    int x = 0;
    int y = 0;
    std::string text;        // Text
    std::string faceName;    // CreateFont
    double boxHeight = 0.0;  // CreateFont, page units
};

struct RecordedJob {
    DeviceOpenParams params;
    std::vector<PrintOp> ops;
    bool finished = false;   // handed over
    bool discarded = false;  // stopped and thrown away

    std::vector<PrintOp> opsOf(PrintOp::Kind kind) const;
    std::vector<PrintOp> texts() const { return opsOf(PrintOp::Kind::Text); }
};

// A print system for tests: queues, default queue and page are set by the test; every job
// records what was drawn. The font resolution is 254 dots per inch, so a device pixel is one
// page unit, and every byte of a text advances half the character box width (the whole text
// truncated to page units). Measuring canvases measure the same way and record nothing;
// pictures are white sheets with a black pixel where each text starts.
class RecordingSpooler : public PrintSpooler {
public:
    RecordingSpooler();

    std::vector<QueueDetails> queueList;
    std::string defaultQueueValue;
    PageInfo page;           // A4 with 10 mm unprintable strips
    bool queueGone = false;  // queueDetails finds nothing
    bool pageUnavailable = false;
    bool openFails = false;
    bool openCancelled = false;
    bool finishFails = false;
    // The job-properties dialog; without one, editing changes nothing.
    std::function<bool(const QueueDetails&, JobProperties&)> propertiesEditor;

    std::vector<RecordedJob> jobs;
    RecordedJob& lastJob() { return jobs.back(); }

    std::vector<QueueDetails> queues() override { return queueList; }
    std::string defaultQueue() override { return defaultQueueValue; }
    std::optional<QueueDetails> queueDetails(std::string_view name) override;
    JobProperties defaultJobProperties(const QueueDetails& queue) override;
    bool editJobProperties(const QueueDetails& queue, JobProperties& properties) override;
    std::optional<PageInfo> pageInfo(const DeviceOpenParams& params) override;
    OpenedJob openJob(const DeviceOpenParams& params) override;
    std::unique_ptr<PrintCanvas> openMeasuringCanvas(const DeviceOpenParams& params) override;
    std::unique_ptr<PictureCanvas> openPicture(const DeviceOpenParams& params,
                                               double pixelsPerUnit) override;
};

}  // namespace spulora
