/*
 * Drives choosePrinter with a ScriptedUser, whose handler is registered first and acts while the
 * dialog is up; expectAllShown then confirms that the dialog really appeared. The queue choice
 * reaches the device only through OK, while job properties edited in the dialog stay in any case.
 * List positions in the dialog count from 0, the device's queue indexes from 1.
 */
#include "print/printer_dialog.hpp"

#include <gtest/gtest.h>

#include "print/recording_spooler.hpp"
#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;

// Three queues, the second the system's default.
std::shared_ptr<RecordingSpooler> threeQueues() {
    // All three entries have a driver and a device, so none is filtered out and the queue indexes
    // 1 to 3 follow this order.
    auto spooler = std::make_shared<RecordingSpooler>();
    spooler->queueList = {{"LASER", "Laser im Flur", "LASERJET.HP LaserJet 4"},
                          {"PS", "", "PSCRIPT.Generic PostScript"},
                          {"TINTE", "Tinte", "EPSON.Stylus"}};
    spooler->defaultQueueValue = "PS;";
    return spooler;
}

TEST(PrinterDialog, ListsTheQueueLabelsWithTheChosenQueueMarked) {
    PrinterDevice device(threeQueues());
    // Differs from the default queue 2, which shows that an existing choice is marked and not
    // replaced by the default. Queue 3 is position 2 in the list.
    device.selectQueue(3);
    window::ScriptedUser user;
    user.on(ids::kPrinterDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Druckerauswahl");
        EXPECT_EQ(
            d.items(ids::kPrinterList),
            (std::vector<std::string>{"Laser im Flur", "Generic PostScript (PSCRIPT)", "Tinte"}));
        EXPECT_EQ(d.selected(ids::kPrinterList), 2);
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(choosePrinter(device, nullptr));
    EXPECT_EQ(device.selectedIndex(), 3);
    user.expectAllShown();
}

// The device starts without a choice, so choosePrinter selects the default, PS, before the dialog
// shows. Cancel discards the mark moved to LASER but not that default.
TEST(PrinterDialog, ACancelledDialogStillLeavesTheDefaultQueueChosen) {
    PrinterDevice device(threeQueues());
    window::ScriptedUser user;
    user.on(ids::kPrinterDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.selected(ids::kPrinterList), 1);
        d.select(ids::kPrinterList, 0);
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(choosePrinter(device, nullptr));
    EXPECT_EQ(device.selectedIndex(), 2);
    EXPECT_EQ(device.queueName(), "PS");
    user.expectAllShown();
}

TEST(PrinterDialog, OkChoosesTheMarkedQueue) {
    PrinterDevice device(threeQueues());
    window::ScriptedUser user;
    user.on(ids::kPrinterDialog, [](DialogProbe& d) {
        d.select(ids::kPrinterList, 0);
        d.press(ids::kOk);
    });
    EXPECT_TRUE(choosePrinter(device, nullptr));
    EXPECT_EQ(device.selectedIndex(), 1);
    EXPECT_EQ(device.queueName(), "LASER");
    // The choice made by OK must be usable for printing, not merely stored as an index.
    ASSERT_TRUE(device.prepare());
    user.expectAllShown();
}

TEST(PrinterDialog, JobPropertiesEditedInTheDialogStayEditedAfterCancel) {
    auto spooler = threeQueues();
    std::vector<std::string> edited;
    // Records the names in the order of editing and writes the same text each time, so an
    // untouched queue stands out by its old properties.
    spooler->propertiesEditor = [&](const QueueDetails& queue, JobProperties& properties) {
        edited.push_back(queue.name);
        properties = "A5 quer";
        return true;
    };
    PrinterDevice device(spooler);
    window::ScriptedUser user;
    user.on(ids::kPrinterDialog, [](DialogProbe& d) {
        // The button edits the marked queue, LASER, and the double click edits the entry it hits,
        // TINTE. PS is the default but is never edited.
        d.select(ids::kPrinterList, 0);
        d.press(ids::kJobPropertiesButton);
        d.doubleClick(ids::kPrinterList, 2);
        d.press(ids::kCancel);
    });
    EXPECT_FALSE(choosePrinter(device, nullptr));
    EXPECT_EQ(edited, (std::vector<std::string>{"LASER", "TINTE"}));
    EXPECT_EQ(device.queue(1).jobProperties, "A5 quer");
    EXPECT_EQ(device.queue(2).jobProperties, "defaults of PS");
    EXPECT_EQ(device.queue(3).jobProperties, "A5 quer");
    user.expectAllShown();
}

// With no entry marked, the properties button must do nothing and OK must still close the dialog.
// The result is true although no queue was chosen, so a caller has to rely on prepare to learn
// that printing is impossible.
TEST(PrinterDialog, WithoutQueuesTheListIsEmptyAndNothingCanPrint) {
    PrinterDevice device(std::make_shared<RecordingSpooler>());
    window::ScriptedUser user;
    user.on(ids::kPrinterDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.items(ids::kPrinterList).empty());
        d.press(ids::kJobPropertiesButton);
        d.press(ids::kHelp);
        d.press(ids::kOk);
    });
    EXPECT_TRUE(choosePrinter(device, nullptr));
    EXPECT_EQ(device.selectedIndex(), 0);
    EXPECT_FALSE(device.prepare());
    // Stops here unless exactly one request was recorded, because the next line reads the first
    // element.
    ASSERT_EQ(user.helpRequests().size(), 1u);
    EXPECT_EQ(user.helpRequests()[0].panel, 7000);
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
