/*
 * Wraps the list layouts in complete print jobs. startJob opens the device and sets font, margins
 * and numbering, a layout then prints onto the started document, and endJob finishes and closes
 * it. Both public functions return at once when startJob reports anything but printed, so no
 * layout runs without an open document. listStyle picks the settings that belong to the chosen
 * list.
 */
#include "print/film_print_job.hpp"

namespace spulora {

namespace {

// Margins count in tenths of a millimetre: 200 is 20 mm.
constexpr int kMargin = 200;
constexpr int kNumberedBottomMargin = 250;  // room for the page number

// Opens a job at 14 pt in the font, sets the margins and page numbering, starts the first page.
PrintOutcome startJob(PrinterDevice& device, const FontAttributes& font, bool pageNumbers) {
    if (!device.prepare()) return PrintOutcome::failed;
    if (!device.beginJob()) {
        return device.jobCancelled() ? PrintOutcome::cancelled : PrintOutcome::failed;
    }
    device.setFont(font, PrinterDevice::kDefaultFontSize);
    device.setLeftMargin(kMargin);
    device.setRightMargin(kMargin);
    device.setTopMargin(kMargin);
    device.setBottomMargin(pageNumbers ? kNumberedBottomMargin : kMargin);
    device.setPageNumbering(pageNumbers);
    device.startDocument();
    // Here printed only means that the document is open and the caller may go on.
    return PrintOutcome::printed;
}

PrintOutcome endJob(PrinterDevice& device) {
    device.endDocument();
    // close() has the last word: a job whose pages were all laid out can still end as failed.
    return device.close() ? PrintOutcome::printed : PrintOutcome::failed;
}

// What a list takes from the print settings.
struct ListStyle {
    // The font and both texts are borrowed, so the PrintSettings given to listStyle must outlive
    // the style.
    const FontAttributes& font;
    std::string_view title;
    std::string_view subtitle;
    bool pageNumbers;
    ListColumns columns;  // the short list and the occupancy list
};

ListStyle listStyle(FilmListKind kind, const PrintSettings& s) {
    switch (kind) {
        case FilmListKind::shortList:
            return {s.shortListFont(),
                    s.shortListTitle,
                    s.shortListSubtitle,
                    s.shortListPageNumbers != 0,
                    {s.shortListCassette != 0, s.shortListRunningTime != 0}};
        case FilmListKind::longList:
            return {s.longListFont(),
                    s.longListTitle,
                    s.longListSubtitle,
                    s.longListPageNumbers != 0,
                    {}};
        case FilmListKind::occupancy:
            // Leaves the switch for the return below it, which gives the function a result on
            // every path.
            break;
    }
    return {s.occupancyFont(),
            s.occupancyTitle,
            s.occupancySubtitle,
            s.occupancyPageNumbers != 0,
            {s.occupancyCassette != 0, s.occupancyRunningTime != 0}};
}

}  // namespace

PrintOutcome printFilmSheets(PrinterDevice& device, const std::vector<const FilmRecord*>& films,
                             const PrintSettings& settings) {
    // Single sheets borrow the long list's font but take neither its heading nor its page numbers,
    // so the bottom margin stays at kMargin.
    const PrintOutcome started = startJob(device, settings.longListFont(), false);
    if (started != PrintOutcome::printed) return started;
    printLongList(device, films, settings);
    return endJob(device);
}

PrintOutcome printFilmList(PrinterDevice& device, const FilmCollection& films, FilmListKind kind,
                           const PrintSettings& settings, int tapeLength) {
    if (films.isEmpty()) return PrintOutcome::printed;
    const ListStyle style = listStyle(kind, settings);
    const PrintOutcome started = startJob(device, style.font, style.pageNumbers);
    if (started != PrintOutcome::printed) return started;
    printListHeading(device, style.title, style.subtitle);
    switch (kind) {
        case FilmListKind::shortList:
            // The vector from titleOrder is a temporary that lives until the call returns, long
            // enough for the span made from it.
            printShortList(device, titleOrder(films), style.columns);
            break;
        case FilmListKind::longList:
            printLongList(device, titleOrder(films), settings);
            break;
        case FilmListKind::occupancy:
            // A length of 0 switches the figures off, as printOccupancyList makes them only for a
            // tapeLength above 0.
            printOccupancyList(device, occupancyOrder(films), style.columns,
                               settings.occupancySpace != 0 ? tapeLength : 0);
            break;
    }
    return endJob(device);
}

}  // namespace spulora
