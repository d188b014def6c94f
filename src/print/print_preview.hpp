#pragma once

#include "print/print_job.hpp"
#include "print/printer_device.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

enum class PreviewChoice {
    closed,  // closed with "~Schließen" (or the preview was stopped while it was laid out)
    print,   // "~Drucken": print with the settings the preview was made with
    failed,  // the queue could not be prepared or opened: the caller shows dialog 55
};

// The print preview of a drawing: its pages exactly as they will print on the printer's
// chosen queue (the same layout code on a copy of the device, the queue's page, margins and
// text measures), laid out first, with the progress dialog when that takes long, then shown
// in dialog 1010 "Druckvorschau": one page at a time, "~Erste", "~Vorige", "~Nächste",
// "~Letzte", and the size ("Ganze Seite", "Seitenbreite" at first, 50 % to 200 %). Only the
// page shown is drawn.
PreviewChoice previewPrint(const PrinterDevice& printer, const PrintDrawing& drawing,
                           window::Window* owner);

}  // namespace spulora
