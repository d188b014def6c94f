#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/font_attributes.hpp"
#include "window/bitmap.hpp"

// What the printer device needs from a print system: queues, their job properties, the
// page of a queue and a print job that draws. Lengths are tenths of a millimetre; output
// coordinates have their origin at the lower-left corner of the printable area, y upwards.
namespace spulora {

// A queue as the print system describes it.
struct QueueDetails {
    std::string name;        // the queue's name, unique in the system
    std::string comment;     // free description set by the administrator; may be empty
    std::string driverName;  // "driver.device"; a queue without the device part is not offered
};

// The driver's job-properties data of one queue: opaque bytes that only the print system
// that made them reads.
using JobProperties = std::string;

// The page of the current form of a queue.
struct PageInfo {
    int printableWidth = 0;  // the area the printer can reach
    int printableHeight = 0;
    bool hasCurrentForm = false;
    int formWidth = 0;  // the whole sheet, when hasCurrentForm
    int formHeight = 0;
};

struct HardwareMargins {
    int left = 100;
    int right = 100;
    int top = 100;
    int bottom = 100;
};

// The unprintable strips of a form, split evenly between opposite edges (the odd tenth goes
// to the right and the bottom). Device and print system both place the output origin with it.
inline HardwareMargins hardwareMarginsOf(const PageInfo& page) {
    HardwareMargins m;
    const int dx = page.formWidth - page.printableWidth;
    const int dy = page.formHeight - page.printableHeight;
    m.left = dx / 2;
    m.right = dx - m.left;
    m.top = dy / 2;
    m.bottom = dy - m.top;
    return m;
}

// Everything needed to open a queue, filled by the device from the chosen entry.
struct DeviceOpenParams {
    std::string logicalAddress;  // the queue's name
    std::string driverName;      // the driver part before the first "."
    JobProperties jobProperties;
    std::string dataType = "PM_Q_STD";
};

// One open print job. All texts are code page 850 bytes.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Resolution used for font sizes, in dots per inch.
    virtual int fontResolutionX() const = 0;
    virtual int fontResolutionY() const = 0;

    // The logical font: its face and selection from attributes, its character box (em
    // width and height) in page units.
    virtual void createFont(const FontAttributes& attributes, double boxWidth,
                            double boxHeight) = 0;
    virtual void deleteFont() = 0;

    // Advance of the text in the current font, in page units.
    virtual int textWidth(std::string_view text) = 0;
    // Text on the baseline y, starting at x.
    virtual void drawText(int x, int y, std::string_view text) = 0;
    virtual void moveTo(int x, int y) = 0;
    // Straight line from the current position; the end becomes the current position.
    virtual void lineTo(int x, int y) = 0;

    virtual void startDocument() = 0;
    virtual void newFrame() = 0;
    virtual void endDocument() = 0;
    // Ends the job and hands it to the print system; false when that failed.
    virtual bool finish() = 0;
    // Ends the job without handing it over: nothing of it is left behind (no file, no job).
    virtual void discard() = 0;
};

// A canvas that draws one page into a picture (the print preview).
class PictureCanvas : public PrintCanvas {
public:
    // The page as drawn so far, the whole sheet.
    virtual window::Bitmap picture() const = 0;
};

struct OpenedJob {
    std::unique_ptr<PrintCanvas> canvas;  // null when no job could be opened
    bool cancelled = false;               // the user declined a question of the print system
};

class PrintSpooler {
public:
    virtual ~PrintSpooler() = default;

    // Every queue, in the system's order.
    virtual std::vector<QueueDetails> queues() = 0;
    // The system's default queue as stored: a name, possibly followed by ";" and more.
    virtual std::string defaultQueue() = 0;
    // Nothing when the system no longer knows the queue.
    virtual std::optional<QueueDetails> queueDetails(std::string_view name) = 0;
    virtual JobProperties defaultJobProperties(const QueueDetails& queue) = 0;
    // The print system's job-properties dialog on properties; they change only when the user
    // confirms. Returns whether they changed.
    virtual bool editJobProperties(const QueueDetails& queue, JobProperties& properties) = 0;
    // Nothing when the queue cannot be opened.
    virtual std::optional<PageInfo> pageInfo(const DeviceOpenParams& params) = 0;
    // An open job, or none with the reason.
    virtual OpenedJob openJob(const DeviceOpenParams& params) = 0;
    // A canvas that measures texts exactly as the queue's jobs do and draws nothing: page
    // counts and previews lay out their pages on it. Null when the queue cannot be opened.
    virtual std::unique_ptr<PrintCanvas> openMeasuringCanvas(const DeviceOpenParams& params) = 0;
    // A canvas that draws a page as the queue prints it, into a picture of the whole sheet
    // with the given pixels per tenth of a millimetre. Null when the queue cannot be opened.
    virtual std::unique_ptr<PictureCanvas> openPicture(const DeviceOpenParams& params,
                                                       double pixelsPerUnit) = 0;
};

// The print system the program's printer devices use unless they are given another one;
// none is installed at first, which means no queues.
void installPrintSpooler(std::shared_ptr<PrintSpooler> spooler);
std::shared_ptr<PrintSpooler> installedPrintSpooler();

}  // namespace spulora
