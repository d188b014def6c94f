#pragma once

#include "print/print_settings.hpp"
#include "print/printer_device.hpp"
#include "table/table_layout.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// Dialog 802 "Tabelle drucken" on a copy of the printer: the page range (all pages, or from
// .. to within 1 .. the pages offered) and the copies (1 .. 99). "~Drucker" chooses another
// queue on the copy and, when that queue can be prepared, offers its pages afresh; when it
// cannot, dialog 55 says so and the dialog stays open. "~Vorschau" shows the chosen range and
// copies of the source's rows in the font as they will print; "~Drucken" there ends the
// dialog as "~Ok" does. range comes in with the pages offered as lastPage; on "~Ok" it holds
// the choice. Returns the id that ended the dialog.
int runTablePrintDialog(PrinterDevice& printer, const TablePrintSource& source,
                        const FontAttributes& font, TablePrintRange& range, window::Window* owner);

// Prints a table's rows on the document's printer after dialog 802, with the progress
// dialog: the printer chosen there stays the document's printer, also when the dialog is
// cancelled. Every printer that cannot be prepared or opened is reported with dialog 55;
// nothing is printed then. The rows are taken as they are when the command starts.
void printTable(PrinterDevice& printer, const TablePrintSource& source,
                const PrintSettings& printSettings, window::Window* owner);

}  // namespace spulora
