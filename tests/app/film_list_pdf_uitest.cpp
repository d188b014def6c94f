#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "db/cassette_space.hpp"
#include "print/qt_print_spooler.hpp"
#include "resources/ids.hpp"
#include "support/run_command.hpp"

// The occupancy list of the sample collection printed from the menu into a PDF file and read
// back as text, in the order it was drawn (the cassettes' figures stand between the lines, too
// close to them for a reading by position).
namespace spulora::test {
namespace {

using testsupport::runCommand;
using window::DialogProbe;

class OccupancyPdf : public MainWindowTest {
protected:
    // CUPS is pointed at a socket that does not exist: only the PDF queue is offered.
    static void SetUpTestSuite() { ::setenv("CUPS_SERVER", "/nonexistent/spulora-cups.sock", 1); }
    void TearDown() override {
        MainWindowTest::TearDown();
        installPrintSpooler(nullptr);
    }
    // Prints the occupancy list of the sample collection with the cassette column, page
    // numbers and a subtitle, on tapes of tapeLength minutes; its pages as text.
    std::vector<std::string> printPages(int tapeLength = kDefaultTapeLength) {
        auto spooler = std::make_shared<QtPrintSpooler>();
        const std::string pdf = dir.file("belegung.pdf");
        spooler->setPdfFileNameProvider([pdf] { return pdf; });
        installPrintSpooler(spooler);
        start({copyFixture(sampleCollection(), "SAMMLUNG.VDB")});
        EXPECT_EQ(main->document().size(), 62u);
        main->tapeLength() = tapeLength;
        main->printSettings().occupancyCassette = 1;
        main->printSettings().occupancyPageNumbers = 1;
        main->printSettings().occupancySubtitle = "Stand Dezember";
        user.on(ids::kPrintListDialog, [](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kPrintListPrinter), "Ausgabe in PDF-Datei");
            d.click(ids::kPrintOccupancy);
            d.press(ids::kOk);
        });
        frame->chooseMenu(ids::kCmdPrintList);
        const std::string text = runCommand("pdftotext -raw '" + pdf + "' - 2>&1");
        std::vector<std::string> pages;
        std::stringstream all(text);
        for (std::string page; std::getline(all, page, '\f');)
            if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
        return pages;
    }
};

TEST_F(OccupancyPdf, ReadsBackWithCassetteGroupsAndPageNumbers) {
    const std::vector<std::string> pages = printPages();
    EXPECT_EQ(main->document().at(0).title(), "2001: Odyssee im Weltraum");
    ASSERT_EQ(pages.size(), 2u);

    // Film lines: cassette, title, running time. Every cassette of the sample has at most
    // four films, so each one sits on one page; the list runs through the cassettes in order.
    const std::regex filmLine(R"(^([0-9]+) (\S.*\S) ([0-9]+) min\.$)");
    const std::regex numberLine(R"(^([0-9]+)$)");
    std::map<int, std::set<int>> pagesOfCassette;
    std::vector<int> order;
    int films = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::stringstream lines(pages[p]);
        std::string lastLine;
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_match(line, m, filmLine)) {
                ++films;
                const int cassette = std::stoi(m[1]);
                pagesOfCassette[cassette].insert(static_cast<int>(p));
                if (order.empty() || order.back() != cassette) order.push_back(cassette);
            }
            if (line.find_first_not_of(' ') != std::string::npos) lastLine = line;
        }
        std::smatch number;
        ASSERT_TRUE(std::regex_match(lastLine, number, numberLine)) << lastLine;
        EXPECT_EQ(std::stoi(number[1]), static_cast<int>(p) + 1);
    }
    EXPECT_EQ(films, 62);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.size(), pagesOfCassette.size());  // each cassette is one group
    for (const auto& [cassette, onPages] : pagesOfCassette)
        EXPECT_EQ(onPages.size(), 1u) << "cassette " << cassette;
    EXPECT_NE(pages[0].find("Belegungsliste"), std::string::npos);
    EXPECT_NE(pages[0].find("Stand Dezember"), std::string::npos);
    EXPECT_NE(pages[0].find("Vertigo - Aus dem Reich der Toten"), std::string::npos);
}

// Above each cassette's films stand its used and free minutes, on the tapes of the preferences.
TEST_F(OccupancyPdf, ReadsBackTheFreeTapeOfEachCassetteAboveItsFilms) {
    const std::vector<std::string> pages = printPages(260);
    ASSERT_EQ(pages.size(), 2u);
    const std::regex figuresLine(
        R"(^Kassette ([0-9]+): (-?[0-9]+) min belegt, (-?[0-9]+) min frei( \(überbelegt\))?)"
        R"((, ([0-9]+) Filme? ohne Laufzeit)?$)");
    const std::regex filmLine(R"(^([0-9]+) .*$)");
    std::vector<CassetteSpace> expected = cassetteSpaces(main->document());
    std::size_t next = 0;
    int overFull = 0;
    for (const std::string& page : pages) {
        std::stringstream lines(page);
        std::string previous;
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_match(previous, m, figuresLine)) {
                ASSERT_LT(next, expected.size()) << previous;
                const CassetteSpace& space = expected[next++];
                EXPECT_EQ(std::stoi(m[1]), space.cassette);
                EXPECT_EQ(std::stoi(m[2]), space.usedMinutes());
                EXPECT_EQ(std::stoi(m[3]), space.freeMinutes(260));
                EXPECT_EQ(m[4].matched, space.freeMinutes(260) < 0);
                EXPECT_EQ(m[6].matched ? std::stoi(m[6]) : 0, space.unknownFilms);
                if (m[4].matched) ++overFull;
                // The cassette's first film follows on the same page.
                std::smatch film;
                ASSERT_TRUE(std::regex_match(line, film, filmLine)) << line;
                EXPECT_EQ(std::stoi(film[1]), space.cassette);
            }
            previous = line;
        }
    }
    EXPECT_EQ(next, expected.size());
    EXPECT_GT(overFull, 0);  // the sample has over-full cassettes even on tapes of 260 minutes
}

}  // namespace
}  // namespace spulora::test
