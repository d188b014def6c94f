/*
 * Asks for the page range and the copies of a table print, offers a preview and then prints.
 * printTable prepares the printer, copies the list of rows and works out the pages offered; the
 * dialog runs on a copy of the printer, whose queue choice goes back to the real one before that
 * is prepared again for the job. The number of pages depends on the printer's page size, so
 * choosing another printer in the dialog counts them afresh.
 */
#include "table/table_print_dialog.hpp"

#include "dialogs/message_dialog.hpp"
#include "dialogs/print_commands.hpp"
#include "print/print_progress_dialog.hpp"
#include "print/printer_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

namespace {

constexpr int kMaxCopies = 99;

class TablePrintDialog : public window::Dialog {
public:
    TablePrintDialog(PrinterDevice& printer, const TablePrintSource& source,
                     const FontAttributes& font, TablePrintRange& range, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTablePrintDialog), owner),
          printer_(printer),
          source_(source),
          font_(font),
          range_(range),
          pages_(range.lastPage) {}

protected:
    void onInit() override {
        showPrinter();
        offerPages();
        setSpinLimits(ids::kTablePrintCopies, 1, kMaxCopies);
        setSpinValue(ids::kTablePrintCopies, range_.copies);
        check(ids::kTablePrintAll);
    }

    void onCommand(int id) override {
        if (id == ids::kChoosePrinterButton) {
            choosePrinter(printer_, this);
            showPrinter();
            // When the printer cannot be prepared, pages_ and the spin buttons keep their values
            // from before. On success offerPages resets the range to all pages, since the former
            // page numbers need not exist at the new page size.
            if (!printer_.prepare()) {
                MessageDialog(ids::kPrinterFailedDialog, this).run();
                return;
            }
            // The margins come before the page size is asked for, because that size is the area
            // inside them: printPage adds its width to the left margin to find the right edge.
            setTablePrintMargins(printer_);
            const int rowsPerPage = tableRowsPerPage(printer_.pageSize().height, source_.lineUnit);
            pages_ = tablePagesOffered(static_cast<int>(source_.rows.size()), rowsPerPage);
            offerPages();
            return;
        }
        if (id == ids::kPreviewButton) {
            const PrintDrawing table = tableDrawing(source_, font_, chosenRange());
            // Leaving the preview without printing goes back to the open dialog. Printing from it
            // turns the id into kOk, so the range is stored below and the caller sees an ordinary
            // confirmation.
            if (!printFromPreview(previewPrint(printer_, table, this), this)) return;
            id = ids::kOk;
        }
        // The caller's range is written here alone, so it keeps its values when the dialog ends in
        // another way.
        if (id == ids::kOk) range_ = chosenRange();
        dismiss(id);
    }

private:
    TablePrintRange chosenRange() {
        TablePrintRange range;
        range.copies = spinValue(ids::kTablePrintCopies);
        range.firstPage = 1;
        range.lastPage = pages_;
        // The page spin buttons count only while this button is checked; otherwise the range is
        // page 1 to pages_, whatever they show.
        if (isChecked(ids::kTablePrintPages)) {
            range.firstPage = spinValue(ids::kTablePrintFirstPage);
            range.lastPage = spinValue(ids::kTablePrintLastPage);
        }
        return range;
    }
    void showPrinter() {
        setText(ids::kTablePrintPrinter, printer_.queueLabel(printer_.selectedIndex()));
    }
    // Both page spin buttons on 1 .. pages, showing all pages.
    void offerPages() {
        for (int id : {ids::kTablePrintFirstPage, ids::kTablePrintLastPage}) {
            setSpinLimits(id, 1, pages_);
        }
        setSpinValue(ids::kTablePrintFirstPage, 1);
        setSpinValue(ids::kTablePrintLastPage, pages_);
    }

    PrinterDevice& printer_;
    const TablePrintSource& source_;
    const FontAttributes& font_;
    TablePrintRange& range_;
    // Pages offered: the upper limit of both page buttons and the last page when all are printed.
    // It starts as the lastPage of the range passed in.
    int pages_;
};

// Sets the margins after each successful prepare, so callers can use the page size for counting
// rows. On failure the user has already been told when it returns false.
bool prepareForTable(PrinterDevice& printer, window::Window* owner) {
    if (!printer.prepare()) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
        return false;
    }
    setTablePrintMargins(printer);
    return true;
}

}  // namespace

int runTablePrintDialog(PrinterDevice& printer, const TablePrintSource& source,
                        const FontAttributes& font, TablePrintRange& range, window::Window* owner) {
    return TablePrintDialog(printer, source, font, range, owner).run();
}

void printTable(PrinterDevice& printer, const TablePrintSource& shown,
                const PrintSettings& printSettings, window::Window* owner) {
    if (!prepareForTable(printer, owner)) return;
    // The rows as they are now: the window may repaint (and rebuild its rows) while the job
    // runs.
    const std::vector<FilmRecord*> rows(shown.rows.begin(), shown.rows.end());
    // Its rows are a view of the local vector, which lives until the job is over. The films and
    // the settings are still the originals, while the widths are copied.
    const TablePrintSource source{rows, shown.settings, shown.columnWidths, shown.lineUnit};
    const int rowCount = static_cast<int>(source.rows.size());
    TablePrintRange range;
    range.lastPage =
        tablePagesOffered(rowCount, tableRowsPerPage(printer.pageSize().height, source.lineUnit));

    // The dialog may select and prepare other printers; on a copy, nothing but the queue choice
    // taken over below reaches the caller's device.
    PrinterDevice copy = printer;
    const FontAttributes& font = printSettings.longListFont();
    const int result = runTablePrintDialog(copy, source, font, range, owner);
    printer.takeQueueChoice(copy);

    // The printer is prepared before the result is looked at, so after a cancelled dialog too it
    // is ready for the queue just taken over, or its failure is reported.
    if (!prepareForTable(printer, owner) || result != ids::kOk) return;
    ProgressDialog progress(owner);
    const TablePrintResult printed =
        printTableJob(printer, source, font, range, progress.monitor());
    // A cancelled job gets no message, since the user ended it.
    if (printed == TablePrintResult::printerFailed) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
    }
}

}  // namespace spulora
