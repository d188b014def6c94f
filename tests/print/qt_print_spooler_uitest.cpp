#include "print/qt_print_spooler.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "print/film_sheet.hpp"
#include "print/print_job.hpp"
#include "print/printer_device.hpp"
#include "resources/ids.hpp"
#include "support/run_command.hpp"
#include "support/temp_dir.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using testsupport::runCommand;

struct Word {
    double xMin, yMin, xMax, yMax;  // points from the page's top-left corner
    std::string text;
};

// The words of page `page` (1-based) with their boxes, as pdftotext reads them.
std::vector<Word> wordsOf(const std::string& pdf, int page = 1) {
    const std::string html = runCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                        std::to_string(page) + " '" + pdf + "' - 2>&1");
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)"
        "</word>");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4]), (*it)[5]});
    }
    return words;
}

const Word* findWord(const std::vector<Word>& words, const std::string& text) {
    for (const Word& w : words) {
        if (w.text == text) return &w;
    }
    return nullptr;
}

// "Pages" and "Page size" of pdfinfo, e.g. "2 595 x 842".
std::string pagesAndSize(const std::string& pdf) {
    const std::string info = runCommand("pdfinfo '" + pdf + "' 2>&1");
    std::smatch pages;
    std::smatch size;
    if (!std::regex_search(info, pages, std::regex("Pages: +([0-9]+)")) ||
        !std::regex_search(info, size, std::regex("Page size: +([0-9.]+ x [0-9.]+)"))) {
        return info;
    }
    return pages[1].str() + " " + size[1].str();
}

constexpr double kPointsPerTenth = 72.0 / 254.0;

// Print jobs go to the PDF queue, which every machine has. CUPS is pointed at a socket that
// does not exist, so the test does not depend on the printers of the machine it runs on.
class QtPrintSpoolerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ::setenv("CUPS_SERVER", "/nonexistent/spulora-cups.sock", 1); }

    QtPrintSpoolerTest() {
        spooler->setPdfFileNameProvider([this] { return fileName; });
    }

    // A device on the PDF queue with a job open and the layouts' margins of 200.
    bool openJob() {
        if (device.selectDefaultQueue() == 0) return false;
        if (!device.prepare() || !device.beginJob()) return false;
        for (auto setter : {&PrinterDevice::setLeftMargin, &PrinterDevice::setRightMargin,
                            &PrinterDevice::setTopMargin, &PrinterDevice::setBottomMargin}) {
            (device.*setter)(200);
        }
        return true;
    }

    testsupport::TempDir dir;
    std::optional<std::string> fileName = dir.file("out.pdf");
    std::shared_ptr<QtPrintSpooler> spooler = std::make_shared<QtPrintSpooler>();
    PrinterDevice device{spooler};
};

TEST_F(QtPrintSpoolerTest, ThePdfQueueIsAlwaysOfferedAndIsTheDefaultWithoutPrinters) {
    ASSERT_GE(device.queueCount(), 1);
    const int last = device.queueCount();
    EXPECT_EQ(device.queue(last).queueName, "Ausgabe in PDF-Datei");
    EXPECT_EQ(device.queueLabel(last), "Ausgabe in PDF-Datei");
    EXPECT_EQ(device.selectDefaultQueue(), last);
    ASSERT_TRUE(device.prepare());
    // A4 with no unprintable strips.
    EXPECT_EQ(device.hardwareMargins().left, 0);
    EXPECT_EQ(device.hardwareMargins().bottom, 0);
    EXPECT_EQ(device.pageSize().width, 2100 - 300);
    EXPECT_EQ(device.pageSize().height, 2970 - 300);
}

TEST_F(QtPrintSpoolerTest, ADataSheetPrintedToPdfReadsBackAtItsPlaces) {
    ASSERT_TRUE(openJob());
    device.startDocument();
    FilmRecord film;
    film.setText(TextField::Title, "Metropolis");
    film.cassetteNumber = 12;
    film.addActor("Brigitte Helm", "Maria", true);
    film.addActor("Gustav Fr\x94hlich", "Freder", false);  // ö in code page 850
    film.setText(TextField::Country, "D");
    printFilmSheet(device, film, PrintSettings{});
    device.endDocument();
    ASSERT_TRUE(device.close()) << spooler->lastError();

    const std::string text = runCommand("pdftotext -layout '" + *fileName + "' - 2>&1");
    for (const char* expected :
         {"Kassetten-Nummer:", "Filmtitel:", "Metropolis",
          "Schauspieler:", "Brigitte Helm *(Maria)*", "Gustav Fr\xC3\xB6hlich (Freder)", "Land:"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    EXPECT_EQ(pagesAndSize(*fileName), "1 595 x 842");
    EXPECT_NE(runCommand("pdffonts '" + *fileName + "'").find("LiberationSerif"),
              std::string::npos);  // "Tms Rmn" is served by Liberation Serif

    // Labels at the left margin (20 mm), values 50 mm further, the indented list at 30 mm and
    // its second column 90 mm right of that; the first baseline 4.6 mm below the text top.
    const std::vector<Word> words = wordsOf(*fileName);
    const Word* label = findWord(words, "Kassetten-Nummer:");
    const Word* value = findWord(words, "12");
    const Word* title = findWord(words, "Metropolis");
    const Word* first = findWord(words, "Brigitte");
    const Word* second = findWord(words, "Gustav");
    ASSERT_TRUE(label && value && title && first && second) << text;
    EXPECT_NEAR(label->xMin, 200 * kPointsPerTenth, 1.0);
    EXPECT_NEAR(value->xMin, 700 * kPointsPerTenth, 1.0);
    EXPECT_NEAR(first->xMin, 300 * kPointsPerTenth, 1.0);
    EXPECT_NEAR(second->xMin, 1200 * kPointsPerTenth, 1.0);
    EXPECT_NEAR(first->yMax, second->yMax, 0.1);
    const double baseline = (200 + 46) * kPointsPerTenth;
    EXPECT_LT(label->yMin, baseline);
    EXPECT_GT(label->yMax, baseline);
    EXPECT_NEAR(title->yMax - label->yMax, 46 * kPointsPerTenth, 0.2);
}

TEST_F(QtPrintSpoolerTest, PageBreaksMakePagesWithTheirNumbersAtTheBottom) {
    ASSERT_TRUE(openJob());
    device.setBottomMargin(250);
    device.setPageNumbering(true);
    device.startDocument();
    for (int i = 0; i < 60; ++i) device.printLine("Zeile");
    device.endDocument();
    ASSERT_TRUE(device.close());
    EXPECT_EQ(pagesAndSize(*fileName), "2 595 x 842");
    for (int page : {1, 2}) {
        const std::vector<Word> words = wordsOf(*fileName, page);
        const Word* number = findWord(words, std::to_string(page));
        ASSERT_TRUE(number) << page;
        // baseline at 250 - 100 above the paper's bottom edge, centred between the margins
        const double baseline = (2970 - 150) * kPointsPerTenth;
        EXPECT_LT(number->yMin, baseline);
        EXPECT_GT(number->yMax, baseline);
        EXPECT_NEAR(number->yMax - number->yMin, 0.8 * 14, 2.0);  // scale 0.8
        EXPECT_NEAR((number->xMin + number->xMax) / 2, 1050 * kPointsPerTenth, 1.0);
    }
}

TEST_F(QtPrintSpoolerTest, WidthsComeFromATimesCompatibleFont) {
    ASSERT_TRUE(openJob());
    // Times advances at 14 point: M 0.889 em, i 0.278 em of 49.4 tenths of a millimetre.
    EXPECT_NEAR(device.textWidth(std::string(10, 'M')), 439, 3);
    EXPECT_NEAR(device.textWidth(std::string(10, 'i')), 137, 3);
    device.setFontScale(2.0);
    EXPECT_NEAR(device.textWidth(std::string(10, 'M')), 878, 5);
    EXPECT_TRUE(device.close());
}

TEST_F(QtPrintSpoolerTest, ADeclinedFileNamePrintsNothing) {
    fileName.reset();
    EXPECT_FALSE(openJob());
    EXPECT_TRUE(device.jobCancelled());
    EXPECT_FALSE(device.jobOpen());
    EXPECT_EQ(dir.listing(), "");
}

TEST_F(QtPrintSpoolerTest, TheProgramAsksForThePdfFileInTheSaveDialog) {
    auto asking = std::make_shared<QtPrintSpooler>();  // no file name given by the test
    PrinterDevice printer(asking);
    printer.selectDefaultQueue();
    ASSERT_TRUE(printer.prepare());
    window::ScriptedUser user;
    user.onFileDialog(ids::kPdfFileDialog, [&](window::FileDialogProbe& f) {
        EXPECT_EQ(f.request().kind, window::FileDialogRequest::Kind::save);
        EXPECT_EQ(f.request().initialName, "*.pdf");
        f.choose(*fileName);
    });
    user.onFileDialog(ids::kPdfFileDialog, [](window::FileDialogProbe& f) { f.cancel(); });
    ASSERT_TRUE(printer.beginJob());
    printer.startDocument();
    printer.printLine("Hallo");
    printer.endDocument();
    EXPECT_TRUE(printer.close());
    EXPECT_NE(runCommand("pdftotext '" + *fileName + "' -").find("Hallo"), std::string::npos);

    EXPECT_FALSE(printer.beginJob());
    EXPECT_TRUE(printer.jobCancelled());
    user.expectAllShown();
}

TEST_F(QtPrintSpoolerTest, AFileThatCannotBeWrittenFailsTheJob) {
    fileName = dir.file("missing-folder/out.pdf");
    EXPECT_FALSE(openJob());
    EXPECT_FALSE(device.jobCancelled());
    EXPECT_FALSE(spooler->lastError().empty());
}

TEST_F(QtPrintSpoolerTest, JobPropertiesChooseTheSheetAndDamagedOnesFallBackToA4) {
    std::string edited;
    spooler->setPropertiesEditor([&](const QueueDetails& queue, JobProperties& properties) {
        EXPECT_EQ(queue.name, "Ausgabe in PDF-Datei");
        properties = edited;
        return true;
    });
    const int pdf = device.selectDefaultQueue();
    ASSERT_GT(pdf, 0);

    // The stored form of the Qt print system: page size id, millimetres, orientation.
    edited = device.queue(pdf).jobProperties;
    const std::size_t orientation = edited.find("orientation=0");
    ASSERT_NE(orientation, std::string::npos) << edited;
    edited.replace(orientation, 13, "orientation=1");
    ASSERT_TRUE(device.editJobProperties(pdf));
    ASSERT_TRUE(openJob());
    EXPECT_GT(device.pageSize().width, device.pageSize().height);
    device.startDocument();
    device.printLine("quer");
    device.endDocument();
    ASSERT_TRUE(device.close());
    EXPECT_EQ(pagesAndSize(*fileName), "1 842 x 595");

    edited = "\x01garbage;size=-7;w=abc";
    ASSERT_TRUE(device.editJobProperties(pdf));
    ASSERT_TRUE(device.prepare());
    EXPECT_EQ(device.pageSize().width, 2100 - 400);
}

// The measuring canvas that page counts and previews lay out on measures as the job does.
TEST_F(QtPrintSpoolerTest, TheMeasuringCanvasMeasuresAsTheJob) {
    ASSERT_TRUE(openJob());
    PrinterDevice measuring = device;
    ASSERT_TRUE(measuring.beginJob(measuring.measuringCanvas()));
    FontAttributes bold;
    bold.faceName = "Helvetica";
    bold.selection = FontAttributes::kBold;
    FontAttributes courier;
    courier.faceName = "Courier";
    struct Case {
        FontAttributes font;
        int size;
        double scale;
    };
    for (const Case& c : {Case{FontAttributes{}, 140, 1.0}, Case{bold, 140, 0.8},
                          Case{courier, 100, 2.0}, Case{FontAttributes{}, 140, 1.4}}) {
        for (PrinterDevice* d : {&device, &measuring}) {
            d->setFont(c.font, c.size);
            d->setFontScale(c.scale);
        }
        for (const char* text : {"Metropolis", "Gustav Fr\x94hlich", "128 min.", "1403"}) {
            EXPECT_EQ(measuring.textWidth(text), device.textWidth(text))
                << c.font.faceName << " " << c.scale << " " << text;
        }
    }
    EXPECT_TRUE(device.close());
    measuring.close();
    EXPECT_EQ(dir.listing(), "out.pdf\n");
}

// A preview picture has each text where the PDF has it: the centred heading and a
// right-aligned text, found as dark pixels of a picture at one pixel per tenth of a millimetre.
TEST_F(QtPrintSpoolerTest, PreviewPicturesShowTheTextsWherePaperHasThem) {
    ASSERT_GT(device.selectDefaultQueue(), 0);
    ASSERT_TRUE(device.prepare());
    const PrintDrawing drawing = [](PrinterDevice& d) {
        for (auto setter : {&PrinterDevice::setLeftMargin, &PrinterDevice::setRightMargin,
                            &PrinterDevice::setTopMargin, &PrinterDevice::setBottomMargin}) {
            (d.*setter)(200);
        }
        d.startDocument();
        d.setFontScale(2.0);
        d.printLineCentered("Belegungsliste");
        d.setFontScale(1.0);
        d.printLine("");
        const int y = d.printLine("Metropolis");
        d.printAt(PrinterDevice::kRightAligned, y, "153 min.");
        d.endDocument();
    };
    ASSERT_EQ(runPrintJob(device, drawing), PrintOutcome::printed) << spooler->lastError();
    const RecordedPages preview = recordPages(device, drawing);
    ASSERT_EQ(preview.pages.pageCount(), 1);
    std::unique_ptr<PictureCanvas> canvas = device.pictureCanvas(1.0);
    ASSERT_TRUE(canvas);
    preview.pages.drawPage(0, *canvas);
    const window::Bitmap picture = canvas->picture();
    ASSERT_EQ(picture.width, 2100);
    ASSERT_EQ(picture.height, 2970);

    const std::vector<Word> words = wordsOf(*fileName);
    for (const char* text : {"Belegungsliste", "Metropolis", "min."}) {
        SCOPED_TRACE(text);
        const Word* word = findWord(words, text);
        ASSERT_TRUE(word);
        // The dark pixels inside the word's box, widened by 0.5 mm (less than a blank).
        const auto toPixels = [](double points) { return points / kPointsPerTenth; };
        const int top = static_cast<int>(toPixels(word->yMin)) - 5;
        const int bottom = static_cast<int>(toPixels(word->yMax)) + 5;
        const int left = static_cast<int>(toPixels(word->xMin)) - 5;
        const int right = static_cast<int>(toPixels(word->xMax)) + 5;
        int inkLeft = picture.width;
        int inkRight = -1;
        for (int y = std::max(0, top); y < std::min(bottom, picture.height); ++y) {
            for (int x = std::max(0, left); x < std::min(right, picture.width); ++x) {
                if ((picture.at(x, y) & 0xff) < 128) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        // Ink lies within a glyph's side bearing of the box the PDF gives: under 1 mm.
        EXPECT_NEAR(inkLeft, toPixels(word->xMin), 10);
        EXPECT_NEAR(inkRight, toPixels(word->xMax), 10);
    }
}

// A stopped job on the PDF queue leaves no file behind: a new one is never made, an older one
// stays as it was, and the temporary file of the job is gone.
TEST_F(QtPrintSpoolerTest, AStoppedPdfJobLeavesNoFileAndKeepsAnOlderOne) {
    const std::string temporary = dir.file("tmp");
    std::filesystem::create_directory(temporary);
    const std::string previousTemp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    std::ofstream(*fileName) << "older";

    struct StopAtPage2 : JobMonitor {
        void started(std::function<int()>) override {}
        bool pageFinished(int pages) override { return pages < 2; }
        void ended() override {}
    } stop;
    const PrintDrawing threePages = [](PrinterDevice& d) {
        d.startDocument();
        for (int i = 0; i < 150; ++i) d.printLine("Zeile");
        d.endDocument();
    };
    ASSERT_GT(device.selectDefaultQueue(), 0);
    ASSERT_TRUE(device.prepare());
    EXPECT_EQ(runPrintJob(device, threePages, &stop), PrintOutcome::cancelled);
    fileName = dir.file("new.pdf");
    EXPECT_EQ(runPrintJob(device, threePages, &stop), PrintOutcome::cancelled);
    EXPECT_EQ(dir.listing(), "out.pdf\ntmp\n");
    std::ifstream older(dir.file("out.pdf"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");
    EXPECT_EQ(testsupport::runCommand("ls -A '" + temporary + "'"), "");

    // Printed to the end, the file is written whole.
    EXPECT_EQ(runPrintJob(device, threePages), PrintOutcome::printed);
    EXPECT_EQ(pagesAndSize(*fileName), "3 595 x 842");
    EXPECT_EQ(testsupport::runCommand("ls -A '" + temporary + "'"), "");
    if (previousTemp.empty()) {
        ::unsetenv("TMPDIR");
    } else {
        ::setenv("TMPDIR", previousTemp.c_str(), 1);
    }
}

}  // namespace
}  // namespace spulora
