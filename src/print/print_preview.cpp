/*
 * Lays a drawing out into a page book and then shows the book one page at a time in a dialog.
 * previewPrint records the pages on its own copy of the device, and the dialog draws from that
 * book with the same copy. Page buttons, size choices and resizes all end in showPage, which
 * updates the page text and buttons and redraws the picture only if the page or the scale has
 * changed.
 */
#include "print/print_preview.hpp"

#include <algorithm>
#include <array>

#include "print/print_progress_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

namespace {

// The sizes offered: the whole page, the page's width, or a share of its real size on a
// screen of 96 dots per inch.
struct Zoom {
    const char* text;
    double percent;  // 0: fit the whole page; -1: fit the width
};
constexpr std::array<Zoom, 7> kZooms{{{"Ganze Seite", 0},
                                      {"Seitenbreite", -1},
                                      {"50 %", 50},
                                      {"75 %", 75},
                                      {"100 %", 100},
                                      {"150 %", 150},
                                      {"200 %", 200}}};
// The index of "Seitenbreite" in kZooms; it has to follow when the table is reordered.
constexpr int kFitWidth = 1;
// An inch is 254 tenths of a millimetre, so at 100 % a sheet 2100 wide becomes about 794 pixels.
constexpr double kScreenPixelsPerUnit = 96.0 / 254.0;
constexpr int kRoomLeft = 24;  // pixels the picture leaves for a scroll bar and its frame

class PrintPreviewDialog : public window::Dialog {
public:
    PrintPreviewDialog(const PageBook& pages, PrinterDevice& device, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrintPreviewDialog), owner),
          pages_(pages),
          device_(device) {}

protected:
    void onInit() override {
        window::ListBox zooms = list(ids::kPreviewZoom);
        for (const Zoom& zoom : kZooms) zooms.insert(zoom.text);
        zooms.select(zoom_);
        showPage();
    }

    void onCommand(int id) override {
        // For an empty book this is 0 rather than -1, so page_ cannot become negative.
        const int last = std::max(0, pages_.pageCount() - 1);
        switch (id) {
            case ids::kPreviewFirstPage:
                page_ = 0;
                break;
            case ids::kPreviewPreviousPage:
                page_ = std::max(0, page_ - 1);
                break;
            case ids::kPreviewNextPage:
                page_ = std::min(last, page_ + 1);
                break;
            case ids::kPreviewLastPage:
                page_ = last;
                break;
            default:
                // Every other button ends the dialog with its id, which previewPrint compares with
                // kPrintButton.
                dismiss(id);
                return;
        }
        showPage();
    }

    void onControl(int id, window::Notification what) override {
        if (id == ids::kPreviewZoom && what == window::Notification::selectionChanged) {
            // A negative result, meaning no selection, falls back to the first entry, since zoom_
            // is used as an index into kZooms without a further check.
            zoom_ = std::max(0, list(ids::kPreviewZoom).selected());
            showPage();
        } else if (id == ids::kPreviewPicture && what == window::Notification::resized &&
                   (kZooms[static_cast<std::size_t>(zoom_)].percent <= 0 || drawnPage_ < 0)) {
            // A fixed percentage does not depend on the room, so a resize matters only to the two
            // fitted sizes, or while nothing has been drawn yet.
            showPage();
        }
    }

private:
    // Pixels per tenth of a millimetre for the chosen size.
    double scale() {
        const double percent = kZooms[static_cast<std::size_t>(zoom_)].percent;
        if (percent > 0) return percent / 100.0 * kScreenPixelsPerUnit;
        const PageSize sheet = device_.sheetSize();
        const window::Size room = pictureRoom(ids::kPreviewPicture);
        // A room 824 pixels wide leaves 800 for a sheet of 2100, which gives about 0.38 pixels per
        // unit.
        const double byWidth = static_cast<double>(room.width - kRoomLeft) / sheet.width;
        const double byHeight = static_cast<double>(room.height - kRoomLeft) / sheet.height;
        const double fit = percent < 0 ? byWidth : std::min(byWidth, byHeight);
        // A room smaller than kRoomLeft would make the scale negative; the lower bound still gives
        // a sheet of 2100 a width of 42 pixels.
        return std::max(fit, 0.02);
    }

    void showPage() {
        const int count = pages_.pageCount();
        const int shown = count == 0 ? 0 : page_ + 1;
        setText(ids::kPreviewPageText, progressText(shown, count));
        enable(ids::kPreviewFirstPage, page_ > 0);
        enable(ids::kPreviewPreviousPage, page_ > 0);
        enable(ids::kPreviewNextPage, page_ + 1 < count);
        enable(ids::kPreviewLastPage, page_ + 1 < count);

        // The picture waits until the dialog shows: only then has it its room.
        if (!isVisible()) return;
        const double pixelsPerUnit = scale();
        // Exact comparison is enough for the scale, because the same room and size compute the
        // same value again.
        if (page_ == drawnPage_ && pixelsPerUnit == drawnScale_) return;
        drawnPage_ = page_;
        drawnScale_ = pixelsPerUnit;
        std::unique_ptr<PictureCanvas> canvas = device_.pictureCanvas(pixelsPerUnit);
        if (!canvas || count == 0) {
            setPicture(ids::kPreviewPicture, {});
            return;
        }
        pages_.drawPage(page_, *canvas);
        setPicture(ids::kPreviewPicture, canvas->picture());
    }

    // Both references point to locals of previewPrint, which stay alive until run() has returned.
    const PageBook& pages_;
    PrinterDevice& device_;
    int page_ = 0;
    int zoom_ = kFitWidth;
    // Matches no page, so the first showPage on a visible dialog gets past the comparison and
    // draws.
    int drawnPage_ = -1;
    double drawnScale_ = 0.0;
};

}  // namespace

PreviewChoice previewPrint(const PrinterDevice& printer, const PrintDrawing& drawing,
                           window::Window* owner) {
    PrinterDevice device = printer;
    if (!device.prepare()) return PreviewChoice::failed;
    ProgressDialog progress(owner, "Druckvorschau");
    const RecordedPages recorded = recordPages(device, drawing, progress.monitor());
    if (recorded.outcome == PrintOutcome::failed) return PreviewChoice::failed;
    if (recorded.outcome == PrintOutcome::cancelled) return PreviewChoice::closed;
    PrintPreviewDialog dialog(recorded.pages, device, owner);
    return dialog.run() == ids::kPrintButton ? PreviewChoice::print : PreviewChoice::closed;
}

}  // namespace spulora
