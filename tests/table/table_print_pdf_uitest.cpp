/*
 * Prints a film table through the Qt spooler into a PDF, turns the PDF back into text with
 * pdftotext and compares the running numbers on each page with the expected split. Printer, film
 * records and row pointers are built first; a scripted user then answers the dialog that
 * printTable opens, and the text is read once printTable has returned.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <regex>
#include <sstream>

#include "print/qt_print_spooler.hpp"
#include "resources/ids.hpp"
#include "support/run_command.hpp"
#include "support/temp_dir.hpp"
#include "table/table_print_dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using testsupport::runCommand;

// A table of 200 rows printed to the PDF queue (A4, no unprintable strips, 58 rows a page)
// reads back page by page as running number, cassette number and title in each line.
TEST(TablePrintPdf, TwoHundredRowsReadBackOnFourPages) {
    ::setenv("CUPS_SERVER", "/nonexistent/spulora-cups.sock", 1);
    testsupport::TempDir dir;
    const std::string pdf = dir.file("tabelle.pdf");
    auto spooler = std::make_shared<QtPrintSpooler>();
    spooler->setPdfFileNameProvider([pdf] { return std::optional<std::string>(pdf); });
    PrinterDevice printer(spooler);
    ASSERT_NE(printer.selectDefaultQueue(), 0);

    // A deque, because emplace_back leaves references to its earlier elements valid; a growing
    // vector would move the films and spoil the addresses in rows.
    std::deque<FilmRecord> films;
    std::vector<FilmRecord*> rows;
    for (int i = 1; i <= 200; ++i) {
        FilmRecord& film = films.emplace_back();
        film.setText(TextField::Title, "Film " + std::to_string(i));
        film.cassetteNumber = static_cast<std::int16_t>(1000 + i);
        rows.push_back(&film);
    }
    TableSettings settings;
    // Only running number, cassette number and title get a width, so a printed line holds just the
    // three values the pattern below expects.
    const std::array<std::uint16_t, kTableColumnCount> widths{40, 50, 0, 200, 0, 0,
                                                              0,  0,  0, 0,   0, 0};
    window::ScriptedUser user;
    user.on(ids::kTablePrintDialog, [](window::DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kTablePrintPrinter), "Ausgabe in PDF-Datei");
        // Three full pages take 3 * 58 = 174 rows, and the other 26 need a fourth.
        EXPECT_EQ(d.text(ids::kTablePrintLastPage), "4");
        d.press(ids::kOk);
    });
    printTable(printer, {rows, settings, widths, 11}, PrintSettings{}, nullptr);
    user.expectAllShown();

    // Error output joins the text, so a failing pdftotext shows up as a line that is no row.
    std::stringstream text(runCommand("pdftotext -layout '" + pdf + "' - 2>&1"));
    const std::regex row(" *([0-9]+) +([0-9]+) +Film ([0-9]+) *");
    std::vector<std::vector<int>> pages(1);
    std::string line;
    while (std::getline(text, line)) {
        // A form feed ends a page in this text; what follows it on the same line belongs to the
        // next page.
        for (std::size_t feed; (feed = line.find('\f')) != std::string::npos;) {
            pages.emplace_back();
            line.erase(0, feed + 1);
        }
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            EXPECT_TRUE(line.find_first_not_of(' ') == std::string::npos) << line;
            continue;
        }
        const int number = std::stoi(m[1]);
        EXPECT_EQ(std::stoi(m[2]), 1000 + number);
        EXPECT_EQ(std::stoi(m[3]), number);
        pages.back().push_back(number);
    }
    // The feed after the last page has opened one page too many.
    if (!pages.empty() && pages.back().empty()) pages.pop_back();
    ASSERT_EQ(pages.size(), 4u) << text.str();
    for (int p = 0; p < 4; ++p) {
        std::vector<int> expected;
        for (int i = p * 58 + 1; i <= std::min(200, (p + 1) * 58); ++i) expected.push_back(i);
        EXPECT_EQ(pages[static_cast<std::size_t>(p)], expected) << "page " << p + 1;
    }
}

}  // namespace
}  // namespace spulora
