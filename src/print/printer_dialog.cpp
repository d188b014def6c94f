/*
 * Lists the queues of a device copy and stores the marked one in it on Ok, while property edits go
 * straight to the shared queue entries. choosePrinter() then carries the copy's choice back.
 */
#include "print/printer_dialog.hpp"

#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

namespace {

class PrinterDialog : public window::Dialog {
public:
    PrinterDialog(PrinterDevice& device, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrinterDialog), owner), device_(device) {}

protected:
    void onInit() override {
        window::ListBox queues = list(ids::kPrinterList);
        for (int i = 1; i <= device_.queueCount(); ++i) queues.insert(device_.queueLabel(i));
        // List rows count from 0 and queues from 1, so queue 3 is row 2; markedQueue() adds the 1
        // back.
        if (device_.selectedIndex() > 0) queues.select(device_.selectedIndex() - 1);
    }

    void onCommand(int id) override {
        if (id == ids::kJobPropertiesButton) {
            editMarkedQueue();
            return;
        }
        // With nothing marked this passes 0, which selectQueue() ignores, so the earlier choice
        // stands.
        if (id == ids::kOk) device_.selectQueue(markedQueue());
        dismiss(id);
    }

    void onDoubleClick(int) override { editMarkedQueue(); }

private:
    int markedQueue() { return list(ids::kPrinterList).selected() + 1; }  // 0: none
    void editMarkedQueue() {
        if (markedQueue() > 0) device_.editJobProperties(markedQueue());
    }

    PrinterDevice& device_;
};

}  // namespace

bool choosePrinter(PrinterDevice& device, window::Window* owner) {
    PrinterDevice copy = device;
    if (copy.selectedIndex() == 0) copy.selectDefaultQueue();
    const int result = PrinterDialog(copy, owner).run();
    device.takeQueueChoice(copy);
    return result == ids::kOk;
}

}  // namespace spulora
