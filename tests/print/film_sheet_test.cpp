/*
 * Checks the layout of a single film sheet by position and text, and the default print settings
 * that decide what a sheet shows. SheetPrinter opens one job and keeps it open, so successive
 * print() calls continue down the same page and each returns just the texts that call added.
 * Expected positions are in device units with y falling down the page: labels stand at x 100,
 * values at 600, and list entries at 200 or 1100.
 */
#include "print/film_sheet.hpp"

#include <gtest/gtest.h>

#include "print/recording_spooler.hpp"

namespace spulora {
namespace {

// What a sheet drew: one entry per text, with the font scale's line pitch in force.
struct Drawn {
    int x;
    int y;
    std::string text;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};
// googletest uses this operator to show a Drawn in failure messages; without it a mismatch would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{" << d.x << ", " << d.y << ", \"" << d.text << "\"}";
}

// The callers' set-up: margins 200, document started. Text area top at device y 2670, left
// margin at device x 100, value column at 600.
struct SheetPrinter {
    // Must stay declared before device, since members are initialised in declaration order and
    // device is built from this pointer.
    std::shared_ptr<RecordingSpooler> spooler = oneQueue();
    PrinterDevice device{spooler};

    static std::shared_ptr<RecordingSpooler> oneQueue() {
        auto spooler = std::make_shared<RecordingSpooler>();
        spooler->queueList = {{"Q", "", "DRV.Model"}};
        spooler->defaultQueueValue = "Q";
        return spooler;
    }

    SheetPrinter() {
        device.selectDefaultQueue();
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. The job has to be open before the margins are set and the document is
        // started.
        EXPECT_TRUE(device.prepare());
        EXPECT_TRUE(device.beginJob());
        device.setLeftMargin(200);
        device.setRightMargin(200);
        device.setTopMargin(200);
        device.setBottomMargin(200);
        device.startDocument();
    }

    std::vector<Drawn> print(const FilmRecord& film, const PrintSettings& settings = {}) {
        // The job records the operations of all sheets so far, so this index marks where the new
        // sheet begins. Reading from it onwards keeps font changes and earlier sheets out of the
        // result.
        const std::size_t before = spooler->lastJob().ops.size();
        printFilmSheet(device, film, settings);
        std::vector<Drawn> drawn;
        const std::vector<PrintOp>& ops = spooler->lastJob().ops;
        for (std::size_t i = before; i < ops.size(); ++i) {
            if (ops[i].kind == PrintOp::Kind::Text)
                drawn.push_back({ops[i].x, ops[i].y, ops[i].text});
        }
        return drawn;
    }
};

FilmRecord titleOnly(std::string_view title) {
    FilmRecord film;
    film.setText(TextField::Title, title);
    return film;
}

FilmRecord fullFilm() {
    FilmRecord film = titleOnly("Metropolis");
    film.cassetteNumber = 12;
    film.position = 3;
    film.setText(TextField::Producer, "Erich Pommer");
    film.setText(TextField::Director, "Fritz Lang");
    film.addCategory("Science-Fiction");
    film.addCategory("Stummfilm");
    film.addActor("Brigitte Helm", "Maria", true);
    film.addActor("Alfred Abel", "Joh Fredersen", false);
    // The empty role must print as the bare name, without brackets. The hex escape ends at the h,
    // which is no hex digit; a following letter from a to f would be taken into it.
    film.addActor("Gustav Fr\x94hlich", "", false);
    film.addCrewMember("Kamera", "Karl Freund");
    film.setText(TextField::SoundType, "Mono");
    film.setText(TextField::PictureFormat, "4:3");
    film.setText(TextField::RecordingMode, "lp");
    film.setText(TextField::Country, "D");
    film.year = 1927;
    film.runningTime = 153;
    film.addFile("metropolis.txt");
    film.addPicture("plakat.bmp");
    return film;
}

TEST(FilmSheet, AFilmWithOnlyATitlePrintsOneLine) {
    SheetPrinter printer;
    EXPECT_EQ(printer.print(titleOnly("Alien")),
              (std::vector<Drawn>{{100, 2624, "Filmtitel:"}, {600, 2624, "Alien"}}));
}

TEST(FilmSheet, AFilmWithoutTitlePrintsTheLabelAlone) {
    SheetPrinter printer;
    FilmRecord film;
    film.runningTime = 90;
    PrintSettings settings;
    // The running time is set but switched off, so the title label is all that remains: it appears
    // even without a title, and no empty value text is drawn after it.
    settings.setPrints(FilmDataField::RunningTime, false);
    EXPECT_EQ(printer.print(film, settings), (std::vector<Drawn>{{100, 2624, "Filmtitel:"}}));
}

// The fixture covers the list variants: categories take one line each, while the cast goes two to
// a line, so the third actor stands alone at 200 and still uses a full line. The actor added with
// true is marked by asterisks. A step of 46 * 0.8 = 36.8 is rounded to 37, and the label after a
// list is a full 46 below its last entry, as in 2320 to 2274.
TEST(FilmSheet, EveryEntryInOrderWithIndentedSmallerTwoColumnLists) {
    SheetPrinter printer;
    // Single lines step 46; list entries step 37 (scale 0.8) at the indented margin 300
    // (device x 200), the second column at 200 + 900.
    const std::vector<Drawn> expected = {
        {100, 2624, "Kassetten-Nummer:"},
        {600, 2624, "12"},
        {100, 2578, "Reihenfolge:"},
        {600, 2578, "3"},
        {100, 2532, "Filmtitel:"},
        {600, 2532, "Metropolis"},
        {100, 2486, "Produzent:"},
        {600, 2486, "Erich Pommer"},
        {100, 2440, "Regie:"},
        {600, 2440, "Fritz Lang"},
        {100, 2394, "Kategorien:"},
        {200, 2357, "Science-Fiction"},
        {200, 2320, "Stummfilm"},
        {100, 2274, "Schauspieler:"},
        {200, 2237, "Brigitte Helm *(Maria)*"},
        {1100, 2237, "Alfred Abel (Joh Fredersen)"},
        {200, 2200, "Gustav Fr\x94hlich"},
        {100, 2154, "Mitarbeiter:"},
        {200, 2117, "Kamera: Karl Freund"},
        {100, 2071, "Tonart:"},
        {600, 2071, "Mono"},
        {100, 2025, "Bildformat:"},
        {600, 2025, "4:3"},
        {100, 1979, "sp/lp:"},
        {600, 1979, "lp"},
        {100, 1933, "Land:"},
        {600, 1933, "D"},
        {100, 1887, "Jahr:"},
        {600, 1887, "1927"},
        {100, 1841, "Laufzeit:"},
        {600, 1841, "153"},
        {100, 1795, "Dateien:"},
        {200, 1758, "metropolis.txt"},
        {100, 1712, "Bilder:"},
        {200, 1675, "plakat.bmp"},
    };
    const std::vector<Drawn> drawn = printer.print(fullFilm());
    // Stops the test on a size mismatch, so that the loop below cannot index past the end of
    // expected.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], expected[i]) << i;
}

TEST(FilmSheet, SwitchesHideSingleFieldsCastAndCrewButNeverCategoriesFilesOrPictures) {
    SheetPrinter printer;
    PrintSettings allOff;
    allOff.filmDataFields.fill(0);
    std::vector<std::string> labels;
    for (const Drawn& d : printer.print(fullFilm(), allOff)) {
        // Only labels start at x 100, so this leaves out the values at 600 and the list entries at
        // 200 and 1100.
        if (d.x == 100) labels.push_back(d.text);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Filmtitel:", "Kategorien:", "Dateien:", "Bilder:"}));
    // With no categories, files or pictures the list labels disappear too, leaving the title's
    // label and value.
    EXPECT_EQ(printer.print(titleOnly("Metropolis"), allOff).size(), 2u);

    PrintSettings noCast;
    noCast.setPrints(FilmDataField::Actors, false);
    bool castPrinted = false;
    bool categoriesPrinted = false;
    for (const Drawn& d : printer.print(fullFilm(), noCast)) {
        castPrinted |= d.text == "Schauspieler:" || d.text == "Brigitte Helm *(Maria)*";
        categoriesPrinted |= d.text == "Kategorien:";
    }
    EXPECT_FALSE(castPrinted);
    EXPECT_TRUE(categoriesPrinted);
}

TEST(FilmSheet, ZeroNumbersAndAbsentTextsAreNotPrintedEvenWhenSwitchedOn) {
    SheetPrinter printer;
    FilmRecord film = titleOnly("Nosferatu");
    film.cassetteNumber = 0;
    film.position = 0;
    film.year = 0;
    film.setText(TextField::Producer, "");  // present, though empty, prints its label
    // The producer follows at 2578, one pitch below the title, and the title itself is on the
    // first line at 2624, so the suppressed numbers leave no gaps.
    EXPECT_EQ(printer.print(film),
              (std::vector<Drawn>{
                  {100, 2624, "Filmtitel:"}, {600, 2624, "Nosferatu"}, {100, 2578, "Produzent:"}}));
}

TEST(FilmSheet, TheNextSheetStartsAtTheNormalFontAndMargin) {
    SheetPrinter printer;
    printer.print(fullFilm());
    EXPECT_EQ(printer.device.leftMargin(), 200);
    EXPECT_EQ(printer.device.fontScale(), 1.0);
    const std::vector<Drawn> next = printer.print(titleOnly("M"));
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].x, 100);
    // The full sheet ends in the picture list, in small indented print at 1675. A full pitch of 46
    // below that shows the scale was restored before the next line was placed.
    EXPECT_EQ(next[0].y, 1675 - 46);
    EXPECT_EQ(next[1].x, 600);
}

TEST(FilmSheet, ALongCastContinuesOnTheNextPage) {
    SheetPrinter printer;
    FilmRecord film = titleOnly("Massenszene");
    // Two to a line, 200 actors need 100 lines of 37 units, or 3700, which overruns the first page
    // but fits on two.
    for (int i = 0; i < 200; ++i) film.addActor("Statist " + std::to_string(1000 + i), "", false);
    const std::vector<Drawn> drawn = printer.print(film);
    // Title label and value, the cast label, then the actors: the cast label is not repeated after
    // the page break. The pairs therefore start at index 3, and the last one is 201 and 202.
    EXPECT_EQ(drawn.size(), 2u + 1u + 200u);
    EXPECT_EQ(printer.device.pageCounter(), 2);
    // Pairs stay on one baseline across the break.
    for (std::size_t i = 3; i + 1 < drawn.size(); i += 2) {
        EXPECT_EQ(drawn[i].y, drawn[i + 1].y) << i;
        EXPECT_EQ(drawn[i + 1].x, 1100);
    }
}

TEST(PrintSettings, DefaultsPrintEveryFieldAndRunningTimes) {
    const PrintSettings settings;
    // The cast below relies on the field values running without gaps from 0 to kFilmDataFieldCount
    // - 1.
    for (int i = 0; i < kFilmDataFieldCount; ++i) {
        EXPECT_TRUE(settings.prints(static_cast<FilmDataField>(i)));
    }
    EXPECT_EQ(settings.shortListTitle, "Filmliste");
    EXPECT_EQ(settings.longListTitle, "Filmliste");
    EXPECT_EQ(settings.occupancyTitle, "Belegungsliste");
    EXPECT_EQ(settings.shortListSubtitle, "");
    EXPECT_EQ(settings.shortListRunningTime, 1);
    EXPECT_EQ(settings.occupancyRunningTime, 1);
    // One sum checks five switches that are off by default, in contrast to the two running time
    // switches above.
    EXPECT_EQ(settings.shortListCassette + settings.occupancyCassette +
                  settings.shortListPageNumbers + settings.longListPageNumbers +
                  settings.occupancyPageNumbers,
              0);
    // Every font slot starts out equal to a default-built FontAttributes, so the values checked
    // below are the defaults of that type, not of a particular list.
    for (const FontAttributes& font : settings.printFonts) {
        EXPECT_EQ(font, FontAttributes{});
        EXPECT_EQ(font.faceName, "Tms Rmn");
        EXPECT_EQ(font.match, 36);
        EXPECT_EQ(font.fontUse, 12);
        EXPECT_EQ(font.recordLength, 56);
    }
}

}  // namespace
}  // namespace spulora
