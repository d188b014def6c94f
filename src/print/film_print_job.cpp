#include "print/film_print_job.hpp"

namespace spulora {

namespace {

constexpr int kMargin = 200;
constexpr int kNumberedBottomMargin = 250;  // room for the page number

// 14 pt in the font, the margins and page numbering, then the first page.
void startPages(PrinterDevice& device, const FontAttributes& font, bool pageNumbers) {
    device.setFont(font, PrinterDevice::kDefaultFontSize);
    device.setLeftMargin(kMargin);
    device.setRightMargin(kMargin);
    device.setTopMargin(kMargin);
    device.setBottomMargin(pageNumbers ? kNumberedBottomMargin : kMargin);
    device.setPageNumbering(pageNumbers);
    device.startDocument();
}

// What a list takes from the print settings.
struct ListStyle {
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
            break;
    }
    return {s.occupancyFont(),
            s.occupancyTitle,
            s.occupancySubtitle,
            s.occupancyPageNumbers != 0,
            {s.occupancyCassette != 0, s.occupancyRunningTime != 0}};
}

// A prepared device, or failed.
PrintOutcome printOnPrepared(PrinterDevice& device, const PrintDrawing& drawing,
                             JobMonitor* monitor) {
    if (!device.prepare()) return PrintOutcome::failed;
    return runPrintJob(device, drawing, monitor);
}

}  // namespace

PrintDrawing filmSheetsDrawing(std::vector<const FilmRecord*> films,
                               const PrintSettings& settings) {
    return [films = std::move(films), &settings](PrinterDevice& device) {
        startPages(device, settings.longListFont(), false);
        printLongList(device, films, settings);
        device.endDocument();
    };
}

PrintDrawing filmListDrawing(const FilmCollection& films, FilmListKind kind,
                             const PrintSettings& settings, int tapeLength) {
    return [&films, kind, &settings, tapeLength](PrinterDevice& device) {
        if (films.isEmpty()) return;
        const ListStyle style = listStyle(kind, settings);
        startPages(device, style.font, style.pageNumbers);
        printListHeading(device, style.title, style.subtitle);
        switch (kind) {
            case FilmListKind::shortList:
                printShortList(device, titleOrder(films), style.columns);
                break;
            case FilmListKind::longList:
                printLongList(device, titleOrder(films), settings);
                break;
            case FilmListKind::occupancy:
                printOccupancyList(device, occupancyOrder(films), style.columns,
                                   settings.occupancySpace != 0 ? tapeLength : 0);
                break;
        }
        device.endDocument();
    };
}

PrintOutcome printFilmSheets(PrinterDevice& device, const std::vector<const FilmRecord*>& films,
                             const PrintSettings& settings, JobMonitor* monitor) {
    return printOnPrepared(device, filmSheetsDrawing(films, settings), monitor);
}

PrintOutcome printFilmList(PrinterDevice& device, const FilmCollection& films, FilmListKind kind,
                           const PrintSettings& settings, int tapeLength, JobMonitor* monitor) {
    if (films.isEmpty()) return PrintOutcome::printed;
    return printOnPrepared(device, filmListDrawing(films, kind, settings, tapeLength), monitor);
}

}  // namespace spulora
