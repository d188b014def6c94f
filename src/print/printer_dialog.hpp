#pragma once

#include "print/printer_device.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// Dialog 1000 "Druckerauswahl": the queues of the device by their labels. It works on a copy
// of the device, which chooses the default queue first when none is chosen; "~Einstellungen"
// and a double click edit the job properties of the marked queue, "~Ok" chooses it. The copy's
// queue choice is taken over afterwards, also on cancel, so a cancelled dialog still leaves
// the default queue chosen. Returns whether "~Ok" ended it.
bool choosePrinter(PrinterDevice& device, window::Window* owner);

}  // namespace spulora
