/*
 * Checks PrinterDevice against a RecordingSpooler, which keeps the drawing operations of each job
 * so that positions, fonts and page breaks can be compared as numbers. The usual path is to choose
 * a queue by its 1-based index, call prepare to read the page, beginJob to open a job, then
 * startDocument, the drawing calls, endDocument and close. Lengths are tenths of a millimetre, and
 * y grows upwards from the bottom of the printable area. The geometry tests start from OpenDevice,
 * so their expected coordinates rest on its margins of 200 less hardware margins of 100.
 */
#include "print/printer_device.hpp"

#include <gtest/gtest.h>

#include "print/recording_spooler.hpp"

namespace spulora {
namespace {

using Kind = PrintOp::Kind;

// The third field holds the driver, a dot and the device. Only LASER and PLAIN have both parts, so
// they become queues 1 and 2; NULLQ lacks a device and NODRIVER a driver. Reordering these entries
// shifts the indexes used throughout the tests.
std::shared_ptr<RecordingSpooler> spoolerWithQueues() {
    auto spooler = std::make_shared<RecordingSpooler>();
    spooler->queueList = {
        {"LASER", "Laser im B\x81ro", "LASERJET.HP LaserJet 4"},
        {"NULLQ", "no device part", "IBMNULL"},
        {"PLAIN", "", "PSCRIPT.Generic PostScript"},
        {"NODRIVER", "", ".Model"},
    };
    spooler->defaultQueueValue = "PLAIN;PSCRIPT.Generic PostScript";
    return spooler;
}

// A device on the A4 recording page (10 mm hardware margins), job open, margins 200.
struct OpenDevice {
    // Must stay declared before device, because members are initialised in declaration order and
    // device is built from this pointer.
    std::shared_ptr<RecordingSpooler> spooler = spoolerWithQueues();
    PrinterDevice device{spooler};

    // EXPECT is used because the ASSERT macros return from the function and do not compile in a
    // constructor. The margins leave a text area of 2100 - 400 = 1700 by 2970 - 400 = 2570. They
    // are set before startDocument, after which the top and bottom margins no longer change.
    OpenDevice() {
        device.selectQueue(1);
        EXPECT_TRUE(device.prepare());
        EXPECT_TRUE(device.beginJob());
        device.setLeftMargin(200);
        device.setRightMargin(200);
        device.setTopMargin(200);
        device.setBottomMargin(200);
    }
    // Refers to the latest job, so after a second beginJob it no longer gives the first. At least
    // one job must have been opened, since back() on an empty list is undefined.
    const RecordedJob& job() const { return spooler->jobs.back(); }
    std::vector<PrintOp> texts() const { return job().texts(); }
};

TEST(PrinterDeviceQueues, OnlyQueuesWithDriverAndDeviceAreOfferedInSystemOrder) {
    PrinterDevice device(spoolerWithQueues());
    ASSERT_EQ(device.queueCount(), 2);
    EXPECT_EQ(device.queue(1).queueName, "LASER");
    EXPECT_EQ(device.queue(1).driverName, "LASERJET");
    EXPECT_EQ(device.queue(1).deviceName, "HP LaserJet 4");
    EXPECT_EQ(device.queue(1).jobProperties, "defaults of LASER");
    EXPECT_EQ(device.queue(2).queueName, "PLAIN");
    // Index 0 stands for no choice: building a device does not select a queue, not even the system
    // default.
    EXPECT_EQ(device.selectedIndex(), 0);
    EXPECT_EQ(device.queueName(), "");
}

// LASER shows its description unchanged, while PLAIN has an empty one and falls back to the device
// name with the driver in brackets. Indexes 0 and 3 lie just outside the list of two and give an
// empty label.
TEST(PrinterDeviceQueues, LabelIsDescriptionElseDeviceWithDriver) {
    PrinterDevice device(spoolerWithQueues());
    EXPECT_EQ(device.queueLabel(1), "Laser im B\x81ro");
    EXPECT_EQ(device.queueLabel(2), "Generic PostScript (PSCRIPT)");
    EXPECT_EQ(device.queueLabel(0), "");
    EXPECT_EQ(device.queueLabel(3), "");
}

TEST(PrinterDeviceQueues, DefaultQueueIsTheNameBeforeTheFirstSemicolon) {
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"PLAIN;PSCRIPT.Generic PostScript", 2},
        {"PLAIN;", 2},
        {"LASER", 1},
        {"laser", 0},          // names compare exactly
        {"NULLQ;IBMNULL", 0},  // a queue that is not offered
        {"", 0},
    };
    for (const Case& c : cases) {
        auto spooler = spoolerWithQueues();
        spooler->defaultQueueValue = c.value;
        PrinterDevice device(spooler);
        // Queue 1 is chosen beforehand so that a failed lookup can be told from a cleared choice:
        // for "NULLQ;IBMNULL" the call returns 0 and the selected index stays 1.
        device.selectQueue(1);
        EXPECT_EQ(device.selectDefaultQueue(), c.expected) << c.value;
        EXPECT_EQ(device.selectedIndex(), c.expected == 0 ? 1 : c.expected) << c.value;
    }
}

TEST(PrinterDeviceQueues, NoQueuesMeansNothingToChooseAndNothingToPrint) {
    // The second pass hands over a null spooler, which must behave just like a spooler with an
    // empty queue list.
    for (auto spooler :
         {std::make_shared<RecordingSpooler>(), std::shared_ptr<RecordingSpooler>()}) {
        PrinterDevice device(spooler);
        EXPECT_EQ(device.queueCount(), 0);
        EXPECT_EQ(device.selectDefaultQueue(), 0);
        EXPECT_FALSE(device.prepare());
        EXPECT_FALSE(device.beginJob());
        EXPECT_EQ(device.queueLabel(1), "");
    }
}

TEST(PrinterDeviceQueues, SelectQueueIgnoresIndexesOutsideTheList) {
    PrinterDevice device(spoolerWithQueues());
    device.selectQueue(2);
    // Both neighbours of the valid range 1 to 2 are tried, and the earlier choice of 2 must
    // survive them.
    device.selectQueue(0);
    device.selectQueue(3);
    EXPECT_EQ(device.selectedIndex(), 2);
    EXPECT_EQ(device.queueName(), "PLAIN");
}

TEST(PrinterDeviceQueues, EditedJobPropertiesAreSharedWithCopiesAndUsedForTheJob) {
    auto spooler = spoolerWithQueues();
    // Returning true reports that the properties were changed. Building the text from the queue's
    // name lets the test see which queue was edited.
    spooler->propertiesEditor = [](const QueueDetails& queue, JobProperties& properties) {
        properties = "landscape for " + queue.name;
        return true;
    };
    PrinterDevice device(spooler);
    PrinterDevice copy = device;
    // The edit goes through the copy but is read back through the original, which proves that both
    // see the same queue entries. Index 3 is outside the list, so editing it reports false.
    EXPECT_TRUE(copy.editJobProperties(2));
    EXPECT_FALSE(copy.editJobProperties(3));
    EXPECT_EQ(device.queue(2).jobProperties, "landscape for PLAIN");

    copy.selectQueue(2);
    EXPECT_EQ(device.selectedIndex(), 0);  // the choice itself is not shared
    // Carries over only the choice made in the copy. The job opened below must then take its name,
    // driver and edited properties from queue 2.
    device.takeQueueChoice(copy);
    EXPECT_EQ(device.queueName(), "PLAIN");
    ASSERT_TRUE(device.prepare());
    ASSERT_TRUE(device.beginJob());
    EXPECT_EQ(spooler->lastJob().params.logicalAddress, "PLAIN");
    EXPECT_EQ(spooler->lastJob().params.driverName, "PSCRIPT");
    EXPECT_EQ(spooler->lastJob().params.jobProperties, "landscape for PLAIN");
    EXPECT_EQ(spooler->lastJob().params.dataType, "PM_Q_STD");
}

// Takes one failure at a time through prepare and beginJob. A missing choice, a vanished queue or
// an unavailable page already fails in prepare; a failed or cancelled opening shows only in
// beginJob, and only the cancelled one sets jobCancelled.
TEST(PrinterDeviceJob, FailuresOfTheQueueOrJobAreReportedNotPrinted) {
    enum Failure { NoChoice, QueueGone, NoPage, OpenFails, Cancelled };
    for (Failure failure : {NoChoice, QueueGone, NoPage, OpenFails, Cancelled}) {
        auto spooler = spoolerWithQueues();
        PrinterDevice device(spooler);
        if (failure != NoChoice) device.selectQueue(1);
        spooler->queueGone = failure == QueueGone;
        spooler->pageUnavailable = failure == NoPage;
        spooler->openFails = failure == OpenFails;
        spooler->openCancelled = failure == Cancelled;
        const bool prepared = device.prepare();
        EXPECT_EQ(prepared, failure == OpenFails || failure == Cancelled) << failure;
        // Called even when prepare has failed, because beginJob must then refuse by itself and
        // leave no recorded job.
        EXPECT_FALSE(device.beginJob()) << failure;
        EXPECT_EQ(device.jobCancelled(), failure == Cancelled) << failure;
        EXPECT_FALSE(device.jobOpen());
        EXPECT_TRUE(spooler->jobs.empty());
        // Output without a job draws nothing and does not crash.
        device.startDocument();
        device.printLine("x");
        device.endDocument();
        // With no job open there is nothing to finish, so close reports success.
        EXPECT_TRUE(device.close());
    }
}

// OpenDevice has already opened a job, so the beginJob here opens a second one and ends the first.
// The refusal belongs to the second job alone: close returns false, yet the device no longer
// counts the job as open.
TEST(PrinterDeviceJob, CloseReportsAJobThePrintSystemRefused) {
    OpenDevice open;
    open.spooler->finishFails = true;
    ASSERT_TRUE(open.device.beginJob());
    open.device.startDocument();
    open.device.endDocument();
    EXPECT_FALSE(open.device.close());
    EXPECT_FALSE(open.device.jobOpen());
    EXPECT_TRUE(open.spooler->jobs[0].finished);  // the first job ended when the second began
    EXPECT_FALSE(open.spooler->jobs[1].finished);
}

TEST(PrinterDeviceMargins, MarginsShrinkThePrintableAreaLessTheHardwareMargins) {
    auto spooler = spoolerWithQueues();
    // The strips are the paper less the printable size, halved: (2000 - 1900) / 2 = 50 and (2900 -
    // 2800) / 2 = 50. Each margin of 200 then takes only 150 from the printable area, which makes
    // 300 per axis.
    spooler->page = {1900, 2800, true, 2000, 2900};  // 50 on every side
    PrinterDevice device(spooler);
    device.selectQueue(1);
    device.setLeftMargin(200);
    device.setRightMargin(200);
    device.setTopMargin(200);
    device.setBottomMargin(200);
    ASSERT_TRUE(device.prepare());
    EXPECT_EQ(device.hardwareMargins().left, 50);
    EXPECT_EQ(device.hardwareMargins().bottom, 50);
    EXPECT_EQ(device.pageSize().width, 1900 - 300);
    EXPECT_EQ(device.pageSize().height, 2800 - 300);
}

TEST(PrinterDeviceMargins, OddUnprintableStripsGiveTheExtraTenthToRightAndBottom) {
    auto spooler = spoolerWithQueues();
    // The strips total 2100 - 1899 = 201 and 2970 - 2765 = 205. Halving cuts down to 100 and 102,
    // and the remainder goes to the far side as 101 and 103, so no tenth is lost.
    spooler->page = {1899, 2765, true, 2100, 2970};
    PrinterDevice device(spooler);
    device.selectQueue(1);
    ASSERT_TRUE(device.prepare());
    EXPECT_EQ(device.hardwareMargins().left, 100);
    EXPECT_EQ(device.hardwareMargins().right, 101);
    EXPECT_EQ(device.hardwareMargins().top, 102);
    EXPECT_EQ(device.hardwareMargins().bottom, 103);
}

TEST(PrinterDeviceMargins, NoCurrentFormKeepsThePreviousHardwareMargins) {
    auto spooler = spoolerWithQueues();
    // The third value says there is no current form, so the zero paper size must not be used; it
    // would give negative hardware margins. The 100 that the device held before prepare stays in
    // force.
    spooler->page = {1900, 2770, false, 0, 0};
    PrinterDevice device(spooler);
    device.selectQueue(1);
    ASSERT_TRUE(device.prepare());
    EXPECT_EQ(device.hardwareMargins().left, 100);
    EXPECT_EQ(device.pageSize().width, 1800);  // margins of 150 less 100 of hardware, twice
}

TEST(PrinterDeviceMargins, MarginsBelowTheHardwareMarginsAreIgnored) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    // Each value lies under the hardware margin of 100, and a rejected setter must keep the old
    // 200 rather than raise the value to 100.
    device.setLeftMargin(99);
    device.setRightMargin(50);
    device.setTopMargin(0);
    device.setBottomMargin(-5);
    EXPECT_EQ(device.margins().left, 200);
    EXPECT_EQ(device.margins().right, 200);
    EXPECT_EQ(device.margins().top, 200);
    EXPECT_EQ(device.margins().bottom, 200);
    EXPECT_EQ(device.pageSize().width, 1700);
    EXPECT_EQ(device.pageSize().height, 2570);
    device.setLeftMargin(100);  // exactly the hardware margin is allowed
    EXPECT_EQ(device.pageSize().width, 1800);
    // A left margin of 100 starts the text at the edge of the printable area, so textLeft is 100 -
    // 100 = 0.
    EXPECT_EQ(device.textLeft(), 0);
}

// The line positions of a started document depend on the top and bottom margins, so 400 is ignored
// for both. The left margin may still change: 300 moves the text to 300 - 100 = 200 and narrows it
// to 1600.
TEST(PrinterDeviceMargins, VerticalMarginsAreFrozenOnceTheDocumentStarted) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    device.startDocument();
    device.setTopMargin(400);
    device.setBottomMargin(400);
    device.setLeftMargin(300);
    EXPECT_EQ(device.margins().top, 200);
    EXPECT_EQ(device.margins().bottom, 200);
    EXPECT_EQ(device.pageSize().height, 2570);
    EXPECT_EQ(device.margins().left, 300);
    EXPECT_EQ(device.textLeft(), 200);
    EXPECT_EQ(device.pageSize().width, 1600);
}

// The expected pitches equal size times scale over three, cut down: 140 / 3 gives 46, 112 / 3
// gives 37 and 280 / 3 gives 93. The half steps equal a third of the pitch, 46 / 3 = 15 and 37 / 3
// = 12. The scale survives setFont, so size 100 at scale 2.0 gives 200 / 3 = 66.
TEST(PrinterDeviceGeometry, LinePitchAndHalfStepFollowSizeAndScale) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    EXPECT_EQ(device.fontSize(), 140);
    EXPECT_EQ(device.linePitch(), 46);
    EXPECT_EQ(device.halfStep(), 15);
    device.setFontScale(0.8);
    EXPECT_EQ(device.linePitch(), 37);
    EXPECT_EQ(device.halfStep(), 12);
    device.setFontScale(2.0);
    EXPECT_EQ(device.linePitch(), 93);
    device.setFont(FontAttributes{}, 100);
    EXPECT_EQ(device.linePitch(), 66);
}

TEST(PrinterDeviceGeometry, FontIsTheFaceAtTheCharacterBoxOfSizeAndScale) {
    OpenDevice open;
    open.device.setFontScale(0.8);
    const std::vector<PrintOp> fonts = open.job().opsOf(Kind::CreateFont);
    // At least two fonts are needed, the one made when the job began and the one for the new
    // scale, because front and back are compared separately.
    ASSERT_GE(fonts.size(), 2u);
    EXPECT_EQ(fonts.front().faceName, "Tms Rmn");
    EXPECT_DOUBLE_EQ(fonts.front().boxHeight, 790 / 16.0);  // 14 point at 254 dpi
    // The box is counted in sixteenths: 14 point times 0.8 is 11.2 point, and 11.2 * 254 / 72 * 16
    // is about 632.
    EXPECT_DOUBLE_EQ(fonts.back().boxHeight, 632 / 16.0);
}

// A line is drawn one pitch below the cursor, so the first lands at 2670 - 46 = 2624. After 55
// lines the cursor is at 140; another step would reach 94, under the bottom of 100, so the text
// goes to 2624 on a new page instead.
TEST(PrinterDeviceGeometry, LinesRunDownThePageAndBreakOnePitchBelowTheTop) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    device.startDocument();
    EXPECT_EQ(device.textTop(), 2670);
    EXPECT_EQ(device.textBottom(), 100);
    EXPECT_EQ(device.lineY(), 2670);
    EXPECT_EQ(device.printLine("first"), 2624);
    // 55 lines fit between 2670 and 100; the 56th starts page 2.
    for (int i = 2; i <= 55; ++i) device.printLine("line");
    EXPECT_EQ(device.lineY(), 2670 - 55 * 46);
    EXPECT_EQ(device.pageCounter(), 1);
    EXPECT_EQ(device.printLineCentered("next page"), 2624);
    EXPECT_EQ(device.pageCounter(), 2);
    EXPECT_EQ(device.rowY(), 2624);

    const std::vector<PrintOp> texts = open.texts();
    EXPECT_EQ(texts.front().x, 100);
    EXPECT_EQ(texts.front().y, 2624);
    EXPECT_EQ(texts.back().text, "next page");
    EXPECT_EQ(texts.back().x, 100 + (1700 - device.textWidth("next page")) / 2);
    // Two pages need one NewFrame, since the first page comes with the document.
    EXPECT_EQ(open.job().opsOf(Kind::NewFrame).size(), 1u);
}

TEST(PrinterDeviceGeometry, PageNumbersAreDrawnBeforeTheBreakAndAtTheEnd) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    // Raising the bottom margin has to happen before startDocument, or it would be ignored.
    device.setBottomMargin(250);
    device.setPageNumbering(true);
    device.startDocument();
    while (device.pageCounter() == 1) device.printLine("x");
    device.endDocument();

    std::vector<std::pair<std::string, int>> numbers;  // page number texts with their ops index
    // A reference, not a copy, so the positions compared below are indexes into the one recorded
    // sequence.
    const std::vector<PrintOp>& ops = open.job().ops;
    int frameIndex = -1;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::NewFrame) frameIndex = static_cast<int>(i);
        // The body lines are all "x", so any other text is a page number.
        if (ops[i].kind == Kind::Text && ops[i].text != "x") {
            numbers.emplace_back(ops[i].text, static_cast<int>(i));
            EXPECT_EQ(ops[i].y, 250 - 100);
            // centred at scale 0.8: one digit is 19 wide
            EXPECT_EQ(ops[i].x, 100 + (1700 - 19) / 2);
            // the number's font is the 0.8 font
            EXPECT_EQ(ops[i - 1].kind, Kind::CreateFont);
            EXPECT_DOUBLE_EQ(ops[i - 1].boxHeight, 632 / 16.0);
        }
    }
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].first, "1");
    // Number 1 must come before the page break, or it would be drawn on page 2. Number 2 has no
    // break after it and is drawn by endDocument.
    EXPECT_LT(numbers[0].second, frameIndex);
    EXPECT_EQ(numbers[1].first, "2");
    EXPECT_GT(numbers[1].second, frameIndex);
    EXPECT_EQ(ops.back().kind, Kind::EndDocument);
    // back at the normal font after each number
    EXPECT_DOUBLE_EQ(open.job().opsOf(Kind::CreateFont).back().boxHeight, 790 / 16.0);
}

// Each case passes the same y and checks that only x depends on the alignment code. Text wider
// than the area is still centred and sticks out on both sides: (1700 - 1975) / 2 is cut to -137. A
// plain value such as 777 is already a device coordinate and is used as it is.
TEST(PrinterDeviceGeometry, PrintAtAlignsToTheMarginsWithoutMovingTheLine) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    device.startDocument();
    const int y = device.printLine("row");
    const std::string wide(80, 'W');  // 1975 wide, more than the 1700 of the text area
    struct Case {
        int x;
        std::string text;
        int expectedX;
    } cases[] = {
        {PrinterDevice::kRightAligned, "ABCD", 100 + 1700 - 98},
        {PrinterDevice::kAtLeftMargin, "ABCD", 100},
        {PrinterDevice::kCentred, "ABCD", 100 + (1700 - 98) / 2},
        {PrinterDevice::kCentred, wide, 100 - 137},
        {777, "ABCD", 777},
    };
    for (const Case& c : cases) {
        device.printAt(c.x, y, c.text);
        // Copied, because texts() returns a temporary list that is gone after this statement.
        const PrintOp drawn = open.texts().back();
        EXPECT_EQ(drawn.x, c.expectedX) << c.x;
        EXPECT_EQ(drawn.y, y);
    }
    EXPECT_EQ(device.lineY(), y);
    EXPECT_EQ(device.textWidth("ABCD"), 98);
}

TEST(PrinterDeviceGeometry, DrawLineResolvesCodesPerAxisAndSkipsInvalidPoints) {
    using D = PrinterDevice;
    // Plain coordinates are measured on the paper and lose the hardware margin of 100, so 500, 600
    // becomes 400, 500. The codes stand for the edges of the text area. A code used on the wrong
    // axis makes its point invalid, and the counts tell whether the move, the line or both were
    // left out.
    struct Case {
        int x1, y1, x2, y2;
        int moves, lines;
        int fromX = 0, fromY = 0, toX = 0, toY = 0;  // device coordinates
    } cases[] = {
        {D::kLeftMarginX, D::kTextTopY, D::kRightMarginX, D::kTextBottomY, 1, 1, 100, 2670, 1800,
         100},
        {500, 600, 900, 600, 1, 1, 400, 500, 800, 500},
        {D::kTextTopY, 600, 900, 600, 0, 0},                // y code on the x axis
        {500, D::kLeftMarginX, 900, 600, 0, 0},             // x code on the y axis
        {500, 600, 900, D::kRightMarginX, 1, 0, 400, 500},  // only the move
    };
    for (const Case& c : cases) {
        // A fresh device for each case keeps the recorded moves and lines of one case out of the
        // next.
        OpenDevice open;
        open.device.startDocument();
        open.device.drawLine(c.x1, c.y1, c.x2, c.y2);
        const auto moves = open.job().opsOf(Kind::MoveTo);
        const auto lines = open.job().opsOf(Kind::LineTo);
        ASSERT_EQ(static_cast<int>(moves.size()), c.moves) << c.x1 << "," << c.y1;
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.x1 << "," << c.y1;
        if (c.moves) {
            EXPECT_EQ(moves[0].x, c.fromX);
            EXPECT_EQ(moves[0].y, c.fromY);
        }
        if (c.lines) {
            EXPECT_EQ(lines[0].x, c.toX);
            EXPECT_EQ(lines[0].y, c.toY);
        }
    }
}

TEST(PrinterDeviceGeometry, RuleBelowMovesAHalfStepOrBreaksThePageInstead) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    device.startDocument();
    device.drawRuleBelow();
    EXPECT_EQ(device.lineY(), 2670 - 15);
    EXPECT_EQ(device.rowY(), 2670 - 15);
    auto moves = open.job().opsOf(Kind::MoveTo);
    auto lines = open.job().opsOf(Kind::LineTo);
    // Stops here if no line was drawn, because the checks below read the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(moves[0].x, 100);
    EXPECT_EQ(moves[0].y, 2655);
    EXPECT_EQ(lines[0].x, 1800);
    EXPECT_EQ(lines[0].y, 2655);

    while (device.lineY() - 46 >= device.textBottom()) device.printLine("x");
    // 2655 - 55*46 = 125; a half step to 110 still fits, the next one (95) does not.
    device.drawRuleBelow();
    EXPECT_EQ(device.lineY(), 110);
    device.drawRuleBelow();
    EXPECT_EQ(device.pageCounter(), 2);
    EXPECT_EQ(device.lineY(), 2670);
    // The third rule caused the page break and was not drawn, so only two lines exist. The cursor
    // stands at the top of page 2 without the half step.
    EXPECT_EQ(open.job().opsOf(Kind::LineTo).size(), 2u);
}

// The row cursor starts at the line just printed, 2624, and moves on its own. After 54 steps it is
// at 2624 - 54 * 46 = 140; the next would reach 94, so nextRowLine returns false and leaves the
// page break to the caller.
TEST(PrinterDeviceGeometry, RowCursorTestsTheBottomWithoutBreakingThePage) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    device.startDocument();
    device.printLine("row");
    int fitting = 0;
    while (device.nextRowLine()) ++fitting;
    EXPECT_EQ(fitting, 54);  // rows at 2578 .. 140 fit above the bottom at 100
    EXPECT_EQ(device.lineY(), 2624);
    EXPECT_EQ(device.pageCounter(), 1);
    device.printLine("next");  // the line cursor is unaffected and brings rowY along
    EXPECT_EQ(device.rowY(), 2578);
    EXPECT_TRUE(device.nextRowHalfLine());
    // A half line moves the row by 15 rather than 46: 2578 - 15 = 2563.
    EXPECT_EQ(device.rowY(), 2563);
}

TEST(PrinterDeviceGeometry, ConversionsBetweenMarginPaperAndDevice) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    // An x counted from the left margin gains the text's left edge, 500 + 100. Offsets from the
    // top are subtracted, 2670 - 34 = 2636, and textTopOnPaper adds the lower hardware margin to
    // 2670.
    EXPECT_EQ(device.marginToDeviceX(500), 600);
    EXPECT_EQ(device.topOffsetToDeviceY(0), 2670);
    EXPECT_EQ(device.topOffsetToDeviceY(34), 2636);
    EXPECT_EQ(device.leftMargin(), 200);
    EXPECT_EQ(device.textTopOnPaper(), 2770);
}

// One job can hold several documents. Ending a document releases the vertical margins and the next
// one starts again at page 1, while the recorded job keeps the operations of both. The single
// NewFrame comes from the second startDocument, as newPage without a document records nothing.
TEST(PrinterDeviceJob, EndedDocumentsStartAgainOnTheSameJob) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    device.startDocument();
    device.printLine("a");
    device.startDocument();  // already started: a new page
    EXPECT_EQ(device.pageCounter(), 2);
    device.endDocument();
    EXPECT_FALSE(device.documentStarted());
    device.newPage();  // no document: nothing
    device.setTopMargin(300);
    EXPECT_EQ(device.margins().top, 300);
    device.startDocument();
    EXPECT_EQ(device.pageCounter(), 1);
    EXPECT_EQ(device.lineY(), device.textTop());
    device.endDocument();
    EXPECT_TRUE(device.close());
    EXPECT_EQ(open.job().opsOf(Kind::StartDocument).size(), 2u);
    EXPECT_EQ(open.job().opsOf(Kind::EndDocument).size(), 2u);
    EXPECT_EQ(open.job().opsOf(Kind::NewFrame).size(), 1u);
    EXPECT_TRUE(open.job().finished);
}

// The font, scale and page numbering are changed and the job closed, so the values read after the
// next beginJob can only come from its own reset.
TEST(PrinterDeviceJob, EveryJobStartsWithTheDefaultFontWithoutPageNumbers) {
    OpenDevice open;
    PrinterDevice& device = open.device;
    FontAttributes helvetica;
    helvetica.faceName = "Helvetica";
    device.setFont(helvetica, 100);
    device.setFontScale(0.8);
    device.setPageNumbering(true);
    device.close();
    ASSERT_TRUE(device.prepare());
    ASSERT_TRUE(device.beginJob());
    EXPECT_EQ(device.fontSize(), 140);
    EXPECT_EQ(device.fontScale(), 1.0);
    EXPECT_EQ(device.fontAttributes().faceName, "Tms Rmn");
    EXPECT_FALSE(device.pageNumbering());
}

TEST(PrinterDeviceJob, CopiesDoNotTakeTheOpenJob) {
    OpenDevice open;
    PrinterDevice copy = open.device;
    EXPECT_TRUE(open.device.jobOpen());
    EXPECT_FALSE(copy.jobOpen());
    EXPECT_EQ(copy.queueName(), "LASER");
    EXPECT_EQ(copy.margins().left, 200);
    // Assigning a fresh device replaces the queue choice too, so the index falls back to 0.
    copy = PrinterDevice(open.spooler);
    EXPECT_EQ(copy.selectedIndex(), 0);
}

}  // namespace
}  // namespace spulora
