#include "print/film_print_job.hpp"

#include "print/film_sheet.hpp"

namespace spulora {

PrintOutcome printFilmSheets(PrinterDevice& device, const std::vector<const FilmRecord*>& films,
                             const PrintSettings& settings) {
    if (!device.prepare()) return PrintOutcome::failed;
    if (!device.beginJob()) {
        return device.jobCancelled() ? PrintOutcome::cancelled : PrintOutcome::failed;
    }
    device.setFont(settings.longListFont(), PrinterDevice::kDefaultFontSize);
    device.setLeftMargin(200);
    device.setRightMargin(200);
    device.setTopMargin(200);
    device.setBottomMargin(200);
    device.startDocument();
    for (const FilmRecord* film : films) {
        device.printLine("");
        printFilmSheet(device, *film, settings);
        device.printLine("");
    }
    device.endDocument();
    return device.close() ? PrintOutcome::printed : PrintOutcome::failed;
}

}  // namespace spulora
