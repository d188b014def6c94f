#include "table/table_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "print/recording_spooler.hpp"

namespace spulora {
namespace {

// A4 with 10 mm hardware margins and the table margins of 200: the text area is 1700 wide and
// 2570 high, from paper x 200 to 1900 and paper y 200 to 2770; with the built-in line unit 11 a
// page holds 2570 div 44 = 58 rows. Device coordinates are paper coordinates less 100.
constexpr int kLineUnit = 11;
constexpr int kRowsPerPage = 58;
constexpr int kTextTopDevice = 2670;
constexpr int kLeftDevice = 100;

struct TablePrint {
    std::shared_ptr<RecordingSpooler> spooler = oneQueue();
    PrinterDevice device{spooler};
    std::deque<FilmRecord> films;
    std::vector<FilmRecord*> rows;
    TableSettings settings;
    // Running number, cassette, position, title, producer, director, sound type, picture
    // format, SP/LP, country, year, running time.
    std::array<std::uint16_t, kTableColumnCount> widths{30, 30, 30, 200, 100, 100,
                                                        40, 40, 30, 40,  40,  40};

    static std::shared_ptr<RecordingSpooler> oneQueue() {
        auto spooler = std::make_shared<RecordingSpooler>();
        spooler->queueList = {{"Q", "", "DRV.Model"}};
        spooler->defaultQueueValue = "Q";
        return spooler;
    }

    explicit TablePrint(int rowCount = 0) {
        device.selectDefaultQueue();
        EXPECT_TRUE(device.prepare());
        setTablePrintMargins(device);
        for (int i = 1; i <= rowCount; ++i) addFilm("Film " + std::to_string(i), i);
    }

    FilmRecord& addFilm(const std::string& title, int cassette) {
        FilmRecord& film = films.emplace_back();
        film.setText(TextField::Title, title);
        film.cassetteNumber = static_cast<std::int16_t>(cassette);
        rows.push_back(&film);
        return film;
    }

    TablePrintResult print(int firstPage, int lastPage, int copies = 1) {
        TablePrintSource source{rows, settings, widths, kLineUnit};
        return printTableJob(device, source, FontAttributes{}, {firstPage, lastPage, copies});
    }

    const std::vector<PrintOp>& ops() { return spooler->lastJob().ops; }

    // The texts of one column (by its device x) in drawing order, with "|" for a page break
    // and "[" "]" for the start and end of a document.
    std::vector<std::string> column(int deviceX) {
        std::vector<std::string> out;
        for (const PrintOp& op : ops()) {
            if (op.kind == PrintOp::Kind::StartDocument) out.push_back("[");
            if (op.kind == PrintOp::Kind::NewFrame) out.push_back("|");
            if (op.kind == PrintOp::Kind::EndDocument) out.push_back("]");
            if (op.kind == PrintOp::Kind::Text && op.x == deviceX) out.push_back(op.text);
        }
        return out;
    }
};

// Running numbers start 10 right of the left line.
constexpr int kNumberX = kLeftDevice + 10;

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(TablePrintLayout, PagesOfferedFollowRowsPerPage) {
    TablePrint table;
    EXPECT_EQ(table.device.pageSize().height, 2570);
    EXPECT_EQ(tableRowsPerPage(table.device.pageSize().height, kLineUnit), kRowsPerPage);
    EXPECT_EQ(tablePagesOffered(0, kRowsPerPage), 1);
    EXPECT_EQ(tablePagesOffered(57, kRowsPerPage), 1);
    EXPECT_EQ(tablePagesOffered(58, kRowsPerPage), 2);  // a full page offers an empty one
    EXPECT_EQ(tablePagesOffered(200, kRowsPerPage), 4);
    // A page too low for one row still holds one, so no range divides by zero.
    EXPECT_EQ(tableRowsPerPage(30, kLineUnit), 1);
}

// Which rows a page range prints, and where the pages and documents break.
TEST(TablePrintLayout, PageRangesPrintTheirRows) {
    struct Case {
        int rows, first, last, copies;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        // The empty second page of a full page: an empty document.
        {58, 2, 2, 1, {"[", "]"}},
        {0, 1, 1, 1, {"[", "]"}},
        // "von" 3 "bis" 2: the first row of page 3 lies behind the last of page 2.
        {200, 3, 2, 1, {"[", "]"}},
        {200, 2, 3, 1, concat({{"["}, numbers(59, 116), {"|"}, numbers(117, 174), {"]"}})},
        {200, 4, 4, 1, concat({{"["}, numbers(175, 200), {"]"}})},
        {58, 1, 2, 1, concat({{"["}, numbers(1, 58), {"]"}})},
        {3, 1, 1, 3, {"[", "1", "2", "3", "]", "[", "1", "2", "3", "]", "[", "1", "2", "3", "]"}},
    };
    for (const Case& c : cases) {
        TablePrint table(c.rows);
        EXPECT_EQ(table.print(c.first, c.last, c.copies), TablePrintResult::printed);
        SCOPED_TRACE(std::to_string(c.rows) + " rows, pages " + std::to_string(c.first) + " to " +
                     std::to_string(c.last));
        EXPECT_EQ(table.spooler->jobs.size(), 1u);  // copies are documents of one job
        EXPECT_TRUE(table.spooler->lastJob().finished);
        EXPECT_EQ(table.column(kNumberX), c.expected);
    }
}

// Grid and cells of a page: lines in paper coordinates along the doubled screen widths, the
// baseline 3 line units + 1 below the row's top line, texts 10 right of the cell's left line,
// numbers only when not 0, blank texts left out.
TEST(TablePrintLayout, CellsSitInTheDoubledColumnsOfTheGrid) {
    TablePrint table;
    table.settings.columnShown.fill(0);
    table.settings.columnShown[0] = 1;  // running number
    table.settings.columnShown[1] = 1;  // cassette number
    table.settings.columnShown[3] = 1;  // producer
    FilmRecord& first = table.addFilm("Alien", 7);
    first.setText(TextField::Producer, "  ");
    table.addFilm("Brazil", 0).setText(TextField::Producer, "Milchan");
    ASSERT_EQ(table.print(1, 1), TablePrintResult::printed);

    std::vector<std::tuple<int, int, std::string>> texts;
    for (const PrintOp& op : table.spooler->lastJob().texts())
        texts.emplace_back(op.x, op.y, op.text);
    // Columns on paper: number 200..260, cassette ..320, title ..720, producer ..920.
    const int row1 = kTextTopDevice - 34;
    const int row2 = row1 - 44;
    EXPECT_EQ(texts, (std::vector<std::tuple<int, int, std::string>>{
                         {110, row1, "1"},
                         {170, row1, "7"},
                         {230, row1, "Alien"},
                         {110, row2, "2"},
                         {230, row2, "Brazil"},
                         {630, row2, "Milchan"},
                     }));

    std::vector<int> verticals;
    std::vector<std::pair<int, int>> horizontals;  // y, end x
    int fromX = 0;
    int fromY = 0;
    for (const PrintOp& op : table.ops()) {
        if (op.kind == PrintOp::Kind::MoveTo) {
            fromX = op.x;
            fromY = op.y;
        } else if (op.kind == PrintOp::Kind::LineTo) {
            if (op.x == fromX) {
                verticals.push_back(op.x);
                EXPECT_EQ(fromY, kTextTopDevice);
                EXPECT_EQ(op.y, kTextTopDevice - 2 * 44);
            } else {
                EXPECT_EQ(fromX, kLeftDevice);
                horizontals.emplace_back(op.y, op.x);
            }
        }
    }
    EXPECT_EQ(verticals, (std::vector<int>{100, 160, 220, 620, 820}));
    EXPECT_EQ(horizontals,
              (std::vector<std::pair<int, int>>{
                  {kTextTopDevice, 820}, {kTextTopDevice - 44, 820}, {kTextTopDevice - 88, 820}}));
}

// Every column that starts left of the right margin (paper x 1900) is printed, the last one cut
// at the margin, where its closing line stands; a column starting beyond it is left out. A cell's
// text is cut at its column's right line. At scale 0.8 a byte is 19.75 wide.
TEST(TablePrintLayout, ColumnsStartingOnThePageArePrintedAndTextsCutAtTheirLines) {
    TablePrint table;
    table.settings.columnShown.fill(0);
    table.settings.columnShown[3] = 1;  // producer
    table.settings.columnShown[4] = 1;  // director
    table.settings.columnShown[5] = 1;  // sound type
    table.settings.columnShown[6] = 1;  // picture format
    table.widths[3] = 200;              // title: paper 200 .. 600
    table.widths[4] = 200;              // producer: .. 1000
    table.widths[5] = 300;              // director: .. 1600
    table.widths[6] = 200;              // sound type: .. 2000, cut at 1900
    table.widths[7] = 50;               // picture format: from 2000, beyond the margin
    FilmRecord& film = table.addFilm("Alien", 1);
    film.setText(TextField::Producer, "Carroll, Giler und Hill");
    film.setText(TextField::Director, "Scott");
    film.setText(TextField::SoundType, "Dolby Stereo Surround");
    film.setText(TextField::PictureFormat, "16:9");
    ASSERT_EQ(table.print(1, 1), TablePrintResult::printed);

    std::vector<std::pair<int, std::string>> texts;
    for (const PrintOp& op : table.spooler->lastJob().texts()) texts.emplace_back(op.x, op.text);
    EXPECT_EQ(texts, (std::vector<std::pair<int, std::string>>{{110, "Alien"},
                                                               {510, "Carroll, Giler und "},
                                                               {910, "Scott"},
                                                               {1510, "Dolby Stereo S"}}));
    std::vector<int> verticals;
    int rightmost = 0;
    int fromX = 0;
    for (const PrintOp& op : table.ops()) {
        if (op.kind == PrintOp::Kind::MoveTo) fromX = op.x;
        if (op.kind != PrintOp::Kind::LineTo) continue;
        if (op.x == fromX) verticals.push_back(op.x);
        rightmost = std::max(rightmost, op.x);
    }
    EXPECT_EQ(verticals, (std::vector<int>{100, 500, 900, 1500, 1800}));
    EXPECT_EQ(rightmost, 1800);  // paper 1900: the horizontal lines end at the margin too
}

// A number is never cut: in the last column it is printed whole or, past the margin, not at all.
TEST(TablePrintLayout, ANumberThatDoesNotFitBeforeTheMarginIsLeftOut) {
    TablePrint table;
    table.settings.columnShown.fill(0);
    table.settings.columnShown[10] = 1;              // running time
    table.widths[3] = 800;                           // title: paper 200 .. 1800
    table.widths[11] = 100;                          // running time: from 1810, cut at 1900
    table.addFilm("Alien", 1).runningTime = 117;     // 59 wide: ends at 1769 (device)
    table.addFilm("Brazil", 2).runningTime = 12345;  // 98 wide: would end at 1808
    ASSERT_EQ(table.print(1, 1), TablePrintResult::printed);
    std::vector<std::string> texts;
    for (const PrintOp& op : table.spooler->lastJob().texts()) texts.push_back(op.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Alien", "117", "Brazil"}));
}

TEST(TablePrintLayout, JobUsesTheGivenFontAtScaleEightTenths) {
    TablePrint table(1);
    FontAttributes font;
    font.faceName = "Helvetica";
    TablePrintSource source{table.rows, table.settings, table.widths, kLineUnit};
    ASSERT_EQ(printTableJob(table.device, source, font, {1, 1, 1}), TablePrintResult::printed);
    EXPECT_EQ(table.device.fontScale(), 0.8);
    EXPECT_EQ(table.device.fontSize(), 140);
    const auto fonts = table.spooler->lastJob().opsOf(PrintOp::Kind::CreateFont);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back().faceName, "Helvetica");
    EXPECT_FALSE(table.device.jobOpen());
}

TEST(TablePrintLayout, FailuresOfThePrintSystemAreReported) {
    {
        TablePrint table(1);
        table.spooler->openFails = true;
        EXPECT_EQ(table.print(1, 1), TablePrintResult::printerFailed);
        EXPECT_TRUE(table.spooler->jobs.empty());
    }
    {
        TablePrint table(1);
        table.spooler->openFails = true;
        table.spooler->openCancelled = true;
        EXPECT_EQ(table.print(1, 1), TablePrintResult::cancelled);
    }
    {
        TablePrint table(1);
        table.spooler->finishFails = true;
        EXPECT_EQ(table.print(1, 1), TablePrintResult::printerFailed);
    }
}

}  // namespace
}  // namespace spulora
