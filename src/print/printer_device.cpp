/*
 * Takes a print job from the chosen queue to a finished canvas, and keeps the font, margins and
 * text position that layouts print with. Once a queue is chosen, prepare() fills the open
 * parameters and the text area, beginJob() puts a canvas into job_, and startDocument(), the print
 * calls, endDocument() and close() follow in that order. Lines run down from the text top, and a
 * step that would pass textBottom() breaks the page first. An observer can stop the job at a page
 * end: job_.canvas is then null, so positions keep moving while nothing is drawn.
 */
#include "print/printer_device.hpp"

namespace spulora {

namespace {

// Driver names are "driver.device"; the split is at the first ".".
struct DriverParts {
    std::string_view driver;
    std::string_view device;
};
DriverParts splitDriverName(std::string_view name) {
    // The views point into name, which must outlive them. "abc.def.ghi" gives "abc" and "def.ghi";
    // without a dot the whole name is the driver and the device is empty.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// trunc(16 × resolutionOrSpacing × size × scale) div 720. The tiny addition keeps products
// that are whole numbers on paper from landing just below them in binary.
long sixteenthsOf(double factor, int size, double scale) {
    // The cast cuts to a whole number and the integer division cuts again: spacing 15, size 140
    // and scale 1 give 33600 / 720 = 46.
    return static_cast<long>(16.0 * factor * size * scale + 1e-7) / 720;
}

}  // namespace

// finishPage() moves the canvas from one member to the other, so at most one is set. Both are
// reset, so a second call finds nothing to end.
void PrinterDevice::Job::finish() {
    if (canvas) {
        canvas->finish();
        canvas.reset();
    }
    if (stoppedCanvas) {
        stoppedCanvas->discard();
        stoppedCanvas.reset();
    }
    observer = nullptr;
}

// Ends the target's job and takes nothing from the source, since a canvas has one owner. The
// target keeps its own stopped and pages.
PrinterDevice::Job& PrinterDevice::Job::operator=(const Job&) {
    finish();
    return *this;
}

PrinterDevice::Job& PrinterDevice::Job::operator=(Job&& other) {
    // A self-move would otherwise finish the open job. For another source, finish() must come
    // before the canvas is overwritten, or the old job would be destroyed without being ended.
    if (this != &other) {
        finish();
        canvas = std::move(other.canvas);
        stoppedCanvas = std::move(other.stoppedCanvas);
        observer = std::move(other.observer);
        stopped = other.stopped;
        pages = other.pages;
    }
    return *this;
}

PrinterDevice::Job::~Job() {
    finish();
}

PrinterDevice::PrinterDevice() : PrinterDevice(installedPrintSpooler()) {}

PrinterDevice::PrinterDevice(std::shared_ptr<PrintSpooler> spooler) : spooler_(std::move(spooler)) {
    if (!spooler_) return;
    for (const QueueDetails& details : spooler_->queues()) {
        const DriverParts parts = splitDriverName(details.driverName);
        // Queues lacking either name part are left out and take no index, so an index here can
        // differ from the place in the spooler's list.
        if (parts.driver.empty() || parts.device.empty()) continue;
        auto entry = std::make_shared<PrintQueueEntry>();
        entry->description = cut255(details.comment);
        entry->driverName = cut255(parts.driver);
        entry->deviceName = cut255(parts.device);
        entry->queueName = cut255(details.name);
        entry->jobProperties = spooler_->defaultJobProperties(details);
        queues_.push_back(std::move(entry));
    }
}

int PrinterDevice::selectDefaultQueue() {
    if (!spooler_) return 0;
    std::string value = spooler_->defaultQueue();
    if (const std::size_t semicolon = value.find(';'); semicolon != std::string::npos) {
        value.resize(semicolon);
    }
    for (int i = 1; i <= queueCount(); ++i) {
        if (queue(i).queueName == value) {
            selectQueue(i);
            return i;
        }
    }
    return 0;
}

String255 PrinterDevice::queueLabel(int index) const {
    if (index < 1 || index > queueCount()) return {};
    const PrintQueueEntry& entry = queue(index);
    if (!entry.description.empty()) return entry.description;
    if (entry.driverName.empty()) return entry.deviceName;
    if (entry.deviceName.empty()) return entry.driverName;
    return String255(cut255(entry.deviceName + " (" + entry.driverName + ")"));
}

void PrinterDevice::selectQueue(int index) {
    if (index < 1 || index > queueCount()) return;
    queueName_ = queue(index).queueName;
    selectedIndex_ = index;
    // The open parameters and page size may belong to another queue, so beginJob() refuses until
    // prepare() has succeeded again.
    prepared_ = false;
}

bool PrinterDevice::editJobProperties(int index) {
    if (!spooler_ || index < 1 || index > queueCount()) return false;
    PrintQueueEntry& entry = *queues_[index - 1];
    const std::optional<QueueDetails> details = spooler_->queueDetails(entry.queueName);
    if (!details) return false;
    // The entry is shared with copies of this device. prepare() copies its properties into
    // openParams_, so an edit reaches a job through the next prepare().
    return spooler_->editJobProperties(*details, entry.jobProperties);
}

void PrinterDevice::takeQueueChoice(const PrinterDevice& copy) {
    // Compared before the assignments, so that an unchanged choice keeps a prepared device
    // prepared.
    if (copy.queueName_ != queueName_ || copy.selectedIndex_ != selectedIndex_) prepared_ = false;
    queueName_ = copy.queueName_;
    selectedIndex_ = copy.selectedIndex_;
}

bool PrinterDevice::prepare() {
    prepared_ = false;
    if (!spooler_ || queueName_.empty() || selectedIndex_ < 1 || selectedIndex_ > queueCount()) {
        return false;
    }
    const std::optional<QueueDetails> details = spooler_->queueDetails(queueName_);
    if (!details) return false;

    openParams_ = DeviceOpenParams{};
    openParams_.logicalAddress = queueName_;
    openParams_.driverName = std::string(splitDriverName(details->driverName).driver);
    openParams_.jobProperties = queue(selectedIndex_).jobProperties;

    const std::optional<PageInfo> page = spooler_->pageInfo(openParams_);
    if (!page) return false;
    if (page->hasCurrentForm) hardwareMargins_ = hardwareMarginsOf(*page);
    // The printable area plus the hardware margins is the sheet; less the page margins it is the
    // text area. A printable width of 2000, hardware margins of 50 and page margins of 150 on each
    // side give 2000 - 300 + 100 = 1800.
    pageSize_.width = page->printableWidth - margins_.left - margins_.right +
                      hardwareMargins_.left + hardwareMargins_.right;
    pageSize_.height = page->printableHeight - margins_.top - margins_.bottom +
                       hardwareMargins_.top + hardwareMargins_.bottom;
    prepared_ = true;
    return true;
}

bool PrinterDevice::beginJob() {
    jobCancelled_ = false;
    if (!prepared_ || !spooler_) return false;
    // The earlier job ends before the new one is opened, so it is over even when openJob() yields
    // no canvas. The close() in the overload then finds nothing to end.
    close();
    OpenedJob opened = spooler_->openJob(openParams_);
    if (!opened.canvas) {
        jobCancelled_ = opened.cancelled;
        return false;
    }
    return beginJob(std::move(opened.canvas));
}

bool PrinterDevice::beginJob(std::unique_ptr<PrintCanvas> canvas) {
    jobCancelled_ = false;
    if (!prepared_ || !canvas) return false;
    close();
    // Must be in place before createFont() below, which does nothing without a canvas and reads
    // the size and attributes set in between.
    job_.canvas = std::move(canvas);
    job_.stopped = false;
    job_.pages = 0;
    documentStarted_ = false;
    fontSize_ = kDefaultFontSize;
    fontAttributes_ = FontAttributes{};
    // Every job starts at the normal scale without page numbers, whatever the previous
    // job on this device used.
    fontScale_ = 1.0;
    pageNumbering_ = false;
    createFont(fontScale_);
    return true;
}

std::unique_ptr<PrintCanvas> PrinterDevice::measuringCanvas() {
    if (!prepared_ || !spooler_) return nullptr;
    return spooler_->openMeasuringCanvas(openParams_);
}

std::unique_ptr<PictureCanvas> PrinterDevice::pictureCanvas(double pixelsPerUnit) {
    if (!prepared_ || !spooler_) return nullptr;
    return spooler_->openPicture(openParams_, pixelsPerUnit);
}

int PrinterDevice::pitch(int spacing) const {
    return static_cast<int>(sixteenthsOf(spacing, fontSize_, fontScale_));
}

void PrinterDevice::createFont(double scale) {
    PrintCanvas* canvas = job_.canvas.get();
    if (!canvas) return;
    const int rx = canvas->fontResolutionX() > 0 ? canvas->fontResolutionX() : 254;
    const int ry = canvas->fontResolutionY() > 0 ? canvas->fontResolutionY() : 254;
    // Character box in sixteenths of a device pixel, then in page units.
    const double width = sixteenthsOf(rx, fontSize_, scale) / 16.0 * 254.0 / rx;
    // Each axis is cut to a sixteenth of its own pixel. At resolution 254, size 140 and scale 1,
    // 568960 / 720 gives 790, and 790 / 16 is 49.375 page units.
    const double height = sixteenthsOf(ry, fontSize_, scale) / 16.0 * 254.0 / ry;
    charBoxWidth_ = width;
    forgetMeasuredTexts();
    canvas->createFont(fontAttributes_, width, height);
}

// Widths hold for one font, so each font change has to pass through here; otherwise textWidth()
// would answer with widths of the old font.
void PrinterDevice::forgetMeasuredTexts() {
    for (auto& measured : lastMeasured_) measured.reset();
}

void PrinterDevice::deleteFont() {
    forgetMeasuredTexts();
    if (job_.canvas) job_.canvas->deleteFont();
}

void PrinterDevice::setFont(const FontAttributes& attributes, int size) {
    fontAttributes_ = attributes;
    fontSize_ = size;
    deleteFont();
    createFont(fontScale_);
}

void PrinterDevice::setFontScale(double scale) {
    fontScale_ = scale;
    deleteFont();
    createFont(fontScale_);
}

void PrinterDevice::setLeftMargin(int margin) {
    if (margin < hardwareMargins_.left) return;
    // The text area gives up what the margin gains, which keeps sheetSize() constant: a margin
    // moved from 150 to 200 narrows the width by 50.
    pageSize_.width += margins_.left - margin;
    margins_.left = margin;
    textLeft_ = margins_.left - hardwareMargins_.left;
}

void PrinterDevice::setRightMargin(int margin) {
    if (margin < hardwareMargins_.right) return;
    pageSize_.width += margins_.right - margin;
    margins_.right = margin;
    textLeft_ = margins_.left - hardwareMargins_.left;
}

void PrinterDevice::setTopMargin(int margin) {
    if (documentStarted_ || margin < hardwareMargins_.top) return;
    pageSize_.height += margins_.top - margin;
    margins_.top = margin;
}

void PrinterDevice::setBottomMargin(int margin) {
    if (documentStarted_ || margin < hardwareMargins_.bottom) return;
    pageSize_.height += margins_.bottom - margin;
    margins_.bottom = margin;
}

void PrinterDevice::resetPagePosition() {
    textLeft_ = margins_.left - hardwareMargins_.left;
    // This is the top edge of the text area, not a baseline: advanceLine() steps down before
    // drawing, so the first line sits one pitch lower.
    lineY_ = rowY_ = textTop();
}

void PrinterDevice::startDocument() {
    if (documentStarted_) {
        newPage();
        return;
    }
    deleteFont();
    documentStarted_ = true;
    if (job_.canvas) job_.canvas->startDocument();
    resetPagePosition();
    pageCounter_ = 1;
    createFont(fontScale_);
}

void PrinterDevice::finishPage() {
    if (!job_.canvas) return;
    ++job_.pages;
    if (job_.observer && !job_.observer(job_.pages)) {
        // Everything after this draws nothing: the output calls all test for the canvas.
        job_.stopped = true;
        // Kept rather than destroyed, so that close() can discard it and jobOpen() stays true
        // until then. Later page ends return early, without counting or asking the observer again.
        job_.stoppedCanvas = std::move(job_.canvas);
    }
}

void PrinterDevice::newPage() {
    if (!documentStarted_) return;
    // The number has to be drawn before finishPage(), which may take the canvas away; hence the
    // test before newFrame(). Position and counter advance even then, so a layout can run on to
    // its end.
    printPageNumber();
    finishPage();
    deleteFont();
    if (job_.canvas) job_.canvas->newFrame();
    resetPagePosition();
    ++pageCounter_;
    createFont(fontScale_);
}

void PrinterDevice::printPageNumber() {
    if (!pageNumbering_) return;
    deleteFont();
    // The scale is passed directly and fontScale_ stays as it is, so the layout's font can be
    // restored below. The number is measured after this call, in the small font.
    createFont(0.8);
    const std::string number = formatNumber(pageCounter_);
    drawTextAt(textLeft_ + (pageSize_.width - textWidth(number)) / 2, margins_.bottom - 100,
               number);
    deleteFont();
    createFont(fontScale_);
}

void PrinterDevice::advanceLine() {
    const int step = linePitch();
    // A baseline exactly on textBottom() still fits: with a bottom of 100 and a step of 46, a line
    // at 146 moves to 100, while one at 145 starts a new page.
    if (lineY_ - step < textBottom()) newPage();
    lineY_ -= step;
    rowY_ = lineY_;
}

void PrinterDevice::drawTextAt(int x, int y, std::string_view text) {
    if (job_.canvas) job_.canvas->drawText(x, y, partBefore(x, rightMarginX(), text));
}

int PrinterDevice::printLine(std::string_view text) {
    advanceLine();
    drawTextAt(textLeft_, lineY_, text);
    return lineY_;
}

int PrinterDevice::printLineCentered(std::string_view text) {
    advanceLine();
    drawTextAt(textLeft_ + (pageSize_.width - textWidth(text)) / 2, lineY_, text);
    return lineY_;
}

void PrinterDevice::printAt(int x, int y, std::string_view text) {
    switch (x) {
        case kRightAligned:
            x = textLeft_ + pageSize_.width - textWidth(text);
            break;
        case kAtLeftMargin:
            x = textLeft_;
            break;
        case kCentred:
            // A text wider than the text area starts left of the margin: 1800 for the area and
            // 2000 for the text give an offset of -100. drawTextAt() cuts the right end only.
            x = textLeft_ + (pageSize_.width - textWidth(text)) / 2;
            break;
        default:
            break;
    }
    drawTextAt(x, y, text);
}

int PrinterDevice::textWidth(std::string_view text) {
    if (!job_.canvas) return 0;
    // A layout that places texts by their widths and then draws them (cut at the margin) asks
    // twice for the same texts: the second answers come from here.
    for (const auto& measured : lastMeasured_) {
        if (measured && measured->first == text) return measured->second;
    }
    auto& slot = lastMeasured_[nextMeasured_];
    nextMeasured_ = (nextMeasured_ + 1) % lastMeasured_.size();
    slot.emplace(std::string(text), job_.canvas->textWidth(text));
    return slot->second;
}

std::string_view PrinterDevice::partBefore(int x, int right, std::string_view text) {
    if (x >= right) return {};
    // No character is wider than its character box (bold ones neither; a quarter more for
    // safety): a text that short needs no measuring, which keeps long lists fast.
    if (static_cast<double>(right - x) >= 1.25 * charBoxWidth_ * static_cast<double>(text.size()))
        return text;
    if (x + textWidth(text) <= right) return text;
    std::size_t fits = 0;  // the longest fitting length lies in [fits, tooLong)
    std::size_t tooLong = text.size();
    // The search relies on a longer beginning not being narrower. If 5 of 8 characters fit, it
    // tries 4 (fits), 6 (too long) and 5 (fits), and returns 5. An empty text has already returned
    // at the estimate above.
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (x + textWidth(text.substr(0, middle)) <= right) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return text.substr(0, fits);
}

void PrinterDevice::drawRuleBelow(int gapStart, int gapEnd) {
    const int step = halfStep();
    if (lineY_ - step < textBottom()) {
        newPage();
        return;
    }
    lineY_ -= step;
    rowY_ = lineY_;
    if (!job_.canvas) return;
    job_.canvas->moveTo(textLeft_, lineY_);
    if (gapEnd > gapStart) {
        job_.canvas->lineTo(textLeft_ + gapStart, lineY_);
        job_.canvas->moveTo(textLeft_ + gapEnd, lineY_);
    }
    job_.canvas->lineTo(textLeft_ + pageSize_.width, lineY_);
}

void PrinterDevice::drawLine(int x1, int y1, int x2, int y2) {
    // Codes resolve to paper coordinates; the result is moved into device coordinates, so
    // lines and texts share one frame. A code of the other axis makes the point invalid.
    const auto resolveX = [this](int x, bool& valid) {
        switch (x) {
            case kLeftMarginX:
                return margins_.left - hardwareMargins_.left;
            case kRightMarginX:
                return margins_.left + pageSize_.width - hardwareMargins_.left;
            case kTextTopY:
            case kTextBottomY:
                valid = false;
                return 0;
            default:
                return x - hardwareMargins_.left;
        }
    };
    const auto resolveY = [this](int y, bool& valid) {
        switch (y) {
            case kTextTopY:
                return textTopOnPaper() - hardwareMargins_.bottom;
            case kTextBottomY:
                return margins_.bottom - hardwareMargins_.bottom;
            case kLeftMarginX:
            case kRightMarginX:
                valid = false;
                return 0;
            default:
                return y - hardwareMargins_.bottom;
        }
    };
    bool firstValid = true;
    bool secondValid = true;
    const int fromX = resolveX(x1, firstValid);
    const int fromY = resolveY(y1, firstValid);
    const int toX = resolveX(x2, secondValid);
    const int toY = resolveY(y2, secondValid);
    // A code of the wrong axis in the first point drops the whole line; in the second point it
    // leaves just the pen move.
    if (!firstValid || !job_.canvas) return;
    job_.canvas->moveTo(fromX, fromY);
    if (secondValid) job_.canvas->lineTo(toX, toY);
}

// Moves the row but not lineY_, and breaks no page: the caller has to act on false, when rowY_
// already lies below the text area.
bool PrinterDevice::nextRowLine() {
    rowY_ -= linePitch();
    return rowY_ >= textBottom();
}

bool PrinterDevice::nextRowHalfLine() {
    rowY_ -= halfStep();
    return rowY_ >= textBottom();
}

void PrinterDevice::endDocument() {
    if (!documentStarted_) return;
    printPageNumber();
    finishPage();
    if (job_.canvas) job_.canvas->endDocument();
    documentStarted_ = false;
}

bool PrinterDevice::close() {
    documentStarted_ = false;
    job_.observer = nullptr;
    if (job_.stoppedCanvas) {
        job_.stoppedCanvas->discard();
        job_.stoppedCanvas.reset();
        return false;
    }
    // Having no job counts as success, so closing again after a stopped job returns true. The
    // stopped flag and page count are not cleared here and can still be read.
    if (!job_.canvas) return true;
    job_.canvas->deleteFont();
    const bool taken = job_.canvas->finish();
    job_.canvas.reset();
    return taken;
}

}  // namespace spulora
