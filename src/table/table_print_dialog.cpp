#include "table/table_print_dialog.hpp"

#include "dialogs/message_dialog.hpp"
#include "print/printer_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

namespace {

constexpr int kMaxCopies = 99;

class TablePrintDialog : public window::Dialog {
public:
    TablePrintDialog(PrinterDevice& printer, int lineUnit, int rowCount, TablePrintRange& range,
                     window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTablePrintDialog), owner),
          printer_(printer),
          lineUnit_(lineUnit),
          rowCount_(rowCount),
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
            if (!printer_.prepare()) {
                MessageDialog(ids::kPrinterFailedDialog, this).run();
                return;
            }
            setTablePrintMargins(printer_);
            pages_ = tablePagesOffered(rowCount_,
                                       tableRowsPerPage(printer_.pageSize().height, lineUnit_));
            offerPages();
            return;
        }
        if (id == ids::kOk) {
            range_.copies = spinValue(ids::kTablePrintCopies);
            range_.firstPage = 1;
            range_.lastPage = pages_;
            if (isChecked(ids::kTablePrintPages)) {
                range_.firstPage = spinValue(ids::kTablePrintFirstPage);
                range_.lastPage = spinValue(ids::kTablePrintLastPage);
            }
        }
        dismiss(id);
    }

private:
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
    int lineUnit_;
    int rowCount_;
    TablePrintRange& range_;
    int pages_;
};

bool prepareForTable(PrinterDevice& printer, window::Window* owner) {
    if (!printer.prepare()) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
        return false;
    }
    setTablePrintMargins(printer);
    return true;
}

}  // namespace

int runTablePrintDialog(PrinterDevice& printer, int lineUnit, int rowCount, TablePrintRange& range,
                        window::Window* owner) {
    return TablePrintDialog(printer, lineUnit, rowCount, range, owner).run();
}

void printTable(PrinterDevice& printer, const TablePrintSource& source,
                const PrintSettings& printSettings, window::Window* owner) {
    if (!prepareForTable(printer, owner)) return;
    const int rowCount = static_cast<int>(source.rows.size());
    TablePrintRange range;
    range.lastPage =
        tablePagesOffered(rowCount, tableRowsPerPage(printer.pageSize().height, source.lineUnit));

    PrinterDevice copy = printer;
    const int result = runTablePrintDialog(copy, source.lineUnit, rowCount, range, owner);
    printer.takeQueueChoice(copy);

    if (!prepareForTable(printer, owner) || result != ids::kOk) return;
    const TablePrintResult printed =
        printTableJob(printer, source, printSettings.longListFont(), range);
    if (printed == TablePrintResult::printerFailed) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
    }
}

}  // namespace spulora
