#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/text_helpers.hpp"
#include "print/font_attributes.hpp"
#include "print/print_spooler.hpp"

namespace spulora {

// One usable print queue. Entries are shared between copies of a device, so job properties
// edited through a copy stay edited.
struct PrintQueueEntry {
    String255 description;
    String255 driverName;  // driver part of the queue's driver name, before the first "."
    String255 deviceName;  // device model, after the first "."
    String255 queueName;
    JobProperties jobProperties;
};

struct PageSize {
    int width = 0;
    int height = 0;
};

// Page margins from the paper edges.
struct PageMargins {
    int right = 150;
    int left = 150;
    int top = 150;
    int bottom = 150;
};

// The printer layer every print layout writes against: the queue choice, one print job at a
// time, and a small text-printing interface with margins, a current line that moves down the
// page with automatic page breaks, aligned texts, rules and page numbers.
//
// Lengths are tenths of a millimetre. Device coordinates have their origin at the lower-left
// corner of the printable area (y upwards); paper coordinates at the lower-left corner of the
// sheet. Copies share the queue entries and the print system but not an open job.
class PrinterDevice {
public:
    // printAt x codes
    static constexpr int kRightAligned = 1000000;
    static constexpr int kAtLeftMargin = 1000001;
    static constexpr int kCentred = 1000002;
    // drawLine codes
    static constexpr int kLeftMarginX = 2000000;
    static constexpr int kRightMarginX = 2000001;
    static constexpr int kTextTopY = 2000002;
    static constexpr int kTextBottomY = 2000003;

    static constexpr int kDefaultFontSize = 140;  // tenths of a point
    static constexpr int kLineSpacing = 15;

    // On the installed print system (installPrintSpooler); lists its usable queues.
    PrinterDevice();
    explicit PrinterDevice(std::shared_ptr<PrintSpooler> spooler);

    // Queues, 1-based.
    int queueCount() const { return static_cast<int>(queues_.size()); }
    const PrintQueueEntry& queue(int index) const { return *queues_.at(index - 1); }
    // Chooses the system's default queue; its index, or 0 (nothing changes) when there is no
    // default in the list.
    int selectDefaultQueue();
    // The text shown for a queue; empty outside 1 .. queueCount.
    String255 queueLabel(int index) const;
    // Chooses a queue; an index outside 1 .. queueCount changes nothing.
    void selectQueue(int index);
    // The print system's job-properties dialog for a queue on its entry's properties.
    bool editJobProperties(int index);
    int selectedIndex() const { return selectedIndex_; }
    const String255& queueName() const { return queueName_; }
    // Takes over the queue choice of a copy (the printer dialog works on a copy).
    void takeQueueChoice(const PrinterDevice& copy);

    // Checks that the chosen queue can be opened, reads its page and hardware margins and
    // computes the text area. False: nothing can be printed.
    bool prepare();
    // Opens the job on the prepared queue with the default font at size 140.
    bool beginJob();
    // The same on a canvas of the caller's (a page count, a preview) instead of the queue's.
    bool beginJob(std::unique_ptr<PrintCanvas> canvas);
    // Whether the last beginJob failed because the user declined (e.g. no file name given).
    bool jobCancelled() const { return jobCancelled_; }
    bool jobOpen() const { return job_.canvas != nullptr || job_.stoppedCanvas != nullptr; }
    // Canvases of the prepared queue (see PrintSpooler); null when it is not prepared.
    std::unique_ptr<PrintCanvas> measuringCanvas();
    std::unique_ptr<PictureCanvas> pictureCanvas(double pixelsPerUnit);

    // Called each time a page of the open job is finished (at a page break and at the end of
    // each document) with the pages finished in the job so far; set after beginJob, it lasts
    // for that job. Returning false stops the job: nothing more is drawn, and close()
    // discards the job instead of handing it over.
    using PageObserver = std::function<bool(int pagesFinished)>;
    void setPageObserver(PageObserver observer) { job_.observer = std::move(observer); }
    // Of the open or the last job.
    bool jobStopped() const { return job_.stopped; }
    int jobPages() const { return job_.pages; }

    void setFont(const FontAttributes& attributes, int size);
    void setFontScale(double scale);
    // A margin below the hardware margin of its edge is ignored; top and bottom only change
    // before startDocument.
    void setLeftMargin(int margin);
    void setRightMargin(int margin);
    void setTopMargin(int margin);
    void setBottomMargin(int margin);
    void setPageNumbering(bool on) { pageNumbering_ = on; }

    // Starts the first page (or, when a document is started, a new page).
    void startDocument();
    void newPage();
    // Move down one line pitch (new page first when it would leave the text area) and draw
    // the text at the left margin or centred; return the new lineY.
    int printLine(std::string_view text);
    int printLineCentered(std::string_view text);
    // Text on baseline y without moving the current line; x is a device x or a code.
    // No text runs past the right margin: every drawn text is cut there (whole characters).
    void printAt(int x, int y, std::string_view text);
    int textWidth(std::string_view text);
    // The longest beginning of the text that, drawn from device x, ends at or before device x
    // `right`; for a layout's column that ends before the margin.
    std::string_view partBefore(int x, int right, std::string_view text);
    int rightMarginX() const { return textLeft_ + pageSize_.width; }
    // Moves the line down a half step and rules it from margin to margin; a new page instead
    // when the half step would leave the text area. With gapEnd above gapStart (both from the
    // left margin) that part of the rule is left out, as room for a caption.
    void drawRuleBelow(int gapStart = 0, int gapEnd = 0);
    // A line between two points in paper coordinates, codes allowed; see the constants.
    void drawLine(int x1, int y1, int x2, int y2);
    // Move rowY down a line pitch or a half step; whether it is still inside the text area.
    bool nextRowLine();
    bool nextRowHalfLine();
    int marginToDeviceX(int x) const { return textLeft_ + x; }
    int topOffsetToDeviceY(int y) const { return textTop() - y; }
    int leftMargin() const { return margins_.left; }
    int textTopOnPaper() const { return margins_.bottom + pageSize_.height; }
    void endDocument();
    // Ends the job; false when the print system did not take it (or the job was stopped).
    bool close();

    // State, for layouts and tests.
    const PageSize& pageSize() const { return pageSize_; }
    // The whole sheet of the prepared queue (the text area and the margins around it).
    PageSize sheetSize() const {
        return {pageSize_.width + margins_.left + margins_.right,
                pageSize_.height + margins_.top + margins_.bottom};
    }
    const PageMargins& margins() const { return margins_; }
    const HardwareMargins& hardwareMargins() const { return hardwareMargins_; }
    int textLeft() const { return textLeft_; }
    int lineY() const { return lineY_; }
    int rowY() const { return rowY_; }
    int pageCounter() const { return pageCounter_; }
    bool documentStarted() const { return documentStarted_; }
    bool pageNumbering() const { return pageNumbering_; }
    int fontSize() const { return fontSize_; }
    double fontScale() const { return fontScale_; }
    const FontAttributes& fontAttributes() const { return fontAttributes_; }
    int linePitch() const { return pitch(kLineSpacing); }
    int halfStep() const { return pitch(kLineSpacing - 10); }
    int textBottom() const { return margins_.bottom - hardwareMargins_.bottom; }
    int textTop() const { return textBottom() + pageSize_.height; }

private:
    // The open job. Copies of a device have none; assigning over or destroying a device with
    // an open job ends that job.
    struct Job {
        std::unique_ptr<PrintCanvas> canvas;         // null once stopped
        std::unique_ptr<PrintCanvas> stoppedCanvas;  // discarded at close
        PageObserver observer;
        bool stopped = false;
        int pages = 0;
        Job() = default;
        Job(const Job&) {}
        Job(Job&&) = default;
        Job& operator=(const Job&);
        Job& operator=(Job&& other);
        ~Job();
        void finish();
    };

    int pitch(int spacing) const;
    void createFont(double scale);
    void deleteFont();
    void forgetMeasuredTexts();
    void resetPagePosition();
    void finishPage();
    void advanceLine();
    void printPageNumber();
    void drawTextAt(int x, int y, std::string_view text);

    std::shared_ptr<PrintSpooler> spooler_;
    std::vector<std::shared_ptr<PrintQueueEntry>> queues_;
    String255 queueName_;
    DeviceOpenParams openParams_;
    bool prepared_ = false;
    PageSize pageSize_;
    Job job_;
    bool jobCancelled_ = false;
    FontAttributes fontAttributes_;
    double fontScale_ = 1.0;
    double charBoxWidth_ = 0.0;  // of the current font, in page units
    // The last texts measured in the current font, with their widths.
    std::array<std::optional<std::pair<std::string, int>>, 2> lastMeasured_;
    std::size_t nextMeasured_ = 0;
    bool documentStarted_ = false;
    int fontSize_ = 0;
    int selectedIndex_ = 0;
    HardwareMargins hardwareMargins_;
    PageMargins margins_;
    int textLeft_ = 0;
    int lineY_ = 0;
    int rowY_ = 0;
    bool pageNumbering_ = false;
    int pageCounter_ = 0;
};

}  // namespace spulora
