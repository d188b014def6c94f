// "~Importieren..." and "E~xportieren..." from the menu, with their dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_fixture.hpp"
#include "db/cp850_literal.hpp"
#include "exchange/film_export.hpp"
#include "exchange/sliced_work.hpp"
#include "resources/ids.hpp"

namespace spulora::test {
namespace {

using namespace spulora::literals;
using testsupport::readFileBytes;
using testsupport::writeFileBytes;
using window::DialogProbe;
using window::FileDialogProbe;

using Lines = std::vector<std::string>;

const std::string kCsvFixtures = std::string(SPULORA_TEST_DATA) + "/csv/";

// Drives import and export through the menu. Dialogs run inside chooseMenu, so their answers have
// to be registered with user.on or user.onFileDialog beforehand.
class Exchange : public MainWindowTest {
protected:
    // Progress dialogs come only where a test asks for them.
    Exchange() : previousDelay_(setProgressDelay(std::chrono::hours(1))) {}
    // The delay outlives the fixture object, so the value that the constructor replaced is put
    // back for the tests that follow.
    ~Exchange() override { setProgressDelay(previousDelay_); }

    // The path is captured by value, because the answer runs later, when this call has returned
    // and its argument may be gone.
    void chooseFile(int dialogId, const std::string& path) {
        user.onFileDialog(dialogId, [path](FileDialogProbe& f) { f.choose(path); });
    }
    void importFile(const std::string& path) {
        chooseFile(ids::kImportFileDialog, path);
        frame->chooseMenu(ids::kCmdImport);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < main->document().size(); ++i)
            out.emplace_back(main->document().at(i).title());
        return out;
    }
    // Opens the undo dialog just to read its list and cancels it, so nothing is undone. Capturing
    // lines by reference works because the dialog is answered before chooseMenu returns. The
    // result stays empty if the dialog does not open.
    std::vector<std::string> undoLines() {
        Lines lines;
        user.on(ids::kUndoDialog, [&](DialogProbe& d) {
            lines = d.items(101);
            d.press(ids::kCancel);
        });
        frame->chooseMenu(ids::kCmdUndo);
        return lines;
    }

private:
    std::chrono::milliseconds previousDelay_;
};

TEST_F(Exchange, ImportShowsThePreviewAddsTheFilmsAsOneStepAndReports) {
    start();
    enterFilm("Alt");
    // Cleared after the film is entered, so that the 1 checked at the end comes from the import.
    main->modifiedFlag() = 0;
    user.on(ids::kImportPreviewDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kImportFileName), "spreadsheet_1252.csv");
        EXPECT_EQ(d.selected(ids::kImportEncoding), 1);   // Windows-1252
        EXPECT_EQ(d.selected(ids::kImportSeparator), 1);  // semicolon
        Lines columns = d.items(ids::kImportColumns);
        // Guards the indexes below. Inside the lambda a failed ASSERT leaves the answer, not the
        // test.
        ASSERT_EQ(columns.size(), 8u);
        EXPECT_EQ(columns[3], "Darsteller \xAF Schauspieler");
        // The literal is split after \x81, because a hex escape swallows all hex digits that
        // follow: with the "b" attached it would be read as \x81b. The texts are CP850, where \x81
        // is a small u umlaut and \xAF the closing guillemet.
        EXPECT_EQ(columns[7],
                  "Bemerkung \xAF (nicht \x81"
                  "bernehmen)");
        EXPECT_EQ(d.text(ids::kImportPreviewFields),
                  "Vorschau: Titel | Jahr | Regie | Schauspieler | Laufzeit | Land | Kategorien");
        Lines rows = d.items(ids::kImportPreviewRows);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0],
                  "Zeile 2: Die Br\x81"
                  "cke | 1959 | Bernhard Wicki | Folker Bohnet *(Hans "
                  "Scholten)*; Fritz Wepper * | 103 | Deutschland | Kriegsfilm; Drama");
        EXPECT_EQ(rows[3], "Zeile 5: (leere Zeile)");
        EXPECT_EQ(rows[4], "Zeile 6: (keine Filmdaten)");
        EXPECT_TRUE(d.isEnabled(ids::kOk));
        d.press(ids::kOk);
    });
    user.on(ids::kImportReportDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kReportSummary),
                  "3 Filme aus \"spreadsheet_1252.csv\" hinzugef\x81gt.");
        EXPECT_EQ(d.text(ids::kReportDetails),
                  "2 Zeilen mit \x8E"
                  "nderungen \x81"
                  "bernommen, 1 Zeile \x81"
                  "bersprungen:");
        Lines lines = d.items(ids::kReportLines);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0],
                  "Nicht \x81"
                  "bernommene Spalten: Bemerkung");
        EXPECT_EQ(lines[4],
                  "Zeile 6: keine Filmdaten, \x81"
                  "bersprungen");
        d.press(ids::kOk);
    });
    importFile(kCsvFixtures + "spreadsheet_1252.csv");
    EXPECT_EQ(titles(), (Lines{"Alt", "Caf\x82 M\x81ller - 2EUR", "Das Boot",
                               "Die Br\x81"
                               "cke"}));
    EXPECT_EQ(main->modifiedFlag(), 1);

    // The newest step comes first, and the three films form a single entry.
    EXPECT_EQ(undoLines(), (Lines{"IMPORTIEREN - 3 Filme", "EINGEBEN - Alt"}));
    user.on(ids::kUndoDialog, [](DialogProbe& d) {
        // Entry 0 is the import. Undoing it removes the three films together and leaves the one
        // entered by hand.
        d.select(101, 0);
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdUndo);
    EXPECT_EQ(titles(), (Lines{"Alt"}));
}

TEST_F(Exchange, ThePreviewFollowsSeparatorAndColumnFields) {
    start();
    user.on(ids::kImportPreviewDialog, [](DialogProbe& d) {
        // With commas the first line is one unknown column: nothing can be imported.
        d.choose(ids::kImportSeparator, 0);
        EXPECT_EQ(d.items(ids::kImportColumns).size(), 1u);
        EXPECT_FALSE(d.isEnabled(ids::kOk));
        EXPECT_EQ(d.text(ids::kImportSummary),
                  "Die erste Zeile nennt keine Spalten: Die Datei ist keine CSV-Datei.");
        // Back to the semicolon, which restores the eight columns used below.
        d.choose(ids::kImportSeparator, 1);
        // "Bemerkung" takes the categories from "Kategorien".
        d.select(ids::kImportColumns, 7);
        EXPECT_EQ(d.selected(ids::kImportColumnField), 0);
        // A field belongs to one column at a time. Giving entry 14, the categories, to column 7
        // takes it away from column 6, which falls back to not being imported.
        d.choose(ids::kImportColumnField, 14);
        Lines columns = d.items(ids::kImportColumns);
        EXPECT_EQ(columns[6],
                  "Kategorien \xAF (nicht \x81"
                  "bernehmen)");
        EXPECT_EQ(columns[7], "Bemerkung \xAF Kategorien");
        // No title: rows without any other field give no film.
        d.select(ids::kImportColumns, 0);
        // Entry 0 means that the column is not imported, so the films arrive without a title.
        d.choose(ids::kImportColumnField, 0);
        d.press(ids::kOk);
    });
    user.on(ids::kImportReportDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    importFile(kCsvFixtures + "spreadsheet_1252.csv");
    // Four films instead of three: the row that had no film data before now has a category from
    // "Bemerkung", and that is enough to make it a film.
    ASSERT_EQ(main->document().size(), 4u);
    EXPECT_EQ(main->document().at(0).title(), "");
    EXPECT_EQ(main->document().at(0).listSize(ListField::Categories), 1u);
}

// Cancels at each stage in turn, then lets the same import run through to show that nothing was
// left behind.
TEST_F(Exchange, CancellingAddsNothing) {
    start();
    // In the preview.
    user.on(ids::kImportPreviewDialog, [](DialogProbe& d) { d.press(ids::kCancel); });
    importFile(kCsvFixtures + "tabs.tsv");
    // In the file dialog.
    user.onFileDialog(ids::kImportFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    frame->chooseMenu(ids::kCmdImport);
    // In the progress of reading, and of taking the films.
    setProgressDelay(std::chrono::milliseconds(0));
    user.on(ids::kPrintProgressDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Import");
        EXPECT_EQ(d.text(ids::kProgressText), "Die Datei wird gelesen ...");
        d.press(ids::kCancel);
    });
    importFile(kCsvFixtures + "tabs.tsv");
    // Two answers for the same dialog are used in the order they were registered: this one lets
    // the reading run to its end, the one after the preview cancels the taking of the films. An
    // empty answer presses nothing, and the dialog goes away when the work is done.
    user.on(ids::kPrintProgressDialog, [](DialogProbe&) {});
    user.on(ids::kImportPreviewDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kPrintProgressDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kProgressText),
                  "Die Filme werden \x81"
                  "bernommen ...");
        d.press(ids::kCancel);
    });
    importFile(kCsvFixtures + "tabs.tsv");
    // Also holds for the last round, which was cancelled after the preview had been accepted.
    EXPECT_TRUE(main->document().isEmpty());
    EXPECT_EQ(main->modifiedFlag(), 0);

    // Let through, the same import adds its films.
    user.on(ids::kPrintProgressDialog, [](DialogProbe&) {});
    user.on(ids::kImportPreviewDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kPrintProgressDialog, [](DialogProbe&) {});
    user.on(ids::kImportReportDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    importFile(kCsvFixtures + "tabs.tsv");
    EXPECT_EQ(titles(), (Lines{"Alien", "Aliens"}));
}

TEST_F(Exchange, FilesThatCannotBeImportedSayWhy) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end: five letters and two control bytes make 7.
    writeFileBytes(dir.file("binary.csv"), std::string("Titel\0\1", 7));
    // 65,534 films: the two films of the file do not fit.
    std::string full = "*VF2*\r\n";
    // Fills the collection to one below the limit of 65535. One film would still fit, but two
    // would make 65536.
    for (std::size_t i = 0; i + 1 < FilmCollection::kMaxFilms; ++i) full += "*END*\r\n";
    writeFileBytes(dir.file("FULL.VDB"), full);
    start({dir.file("FULL.VDB")});
    struct Case {
        std::string file;
        std::string message;
    } cases[] = {
        {kCsvFixtures + "empty.csv", "Fehler: Die Datei enth\x84lt keine Zeilen."},
        {kCsvFixtures + "broken_quote.csv",
         "Fehler: In Zeile 3 beginnt ein Anf\x81hrungszeichen, das bis zum Ende der Datei "
         "nicht geschlossen wird."},
        {dir.file("binary.csv"), "Fehler: Die Datei ist keine Textdatei."},
        {dir.file("missing.csv"), "Fehler: Die Datei konnte nicht gelesen werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // These files fail before the preview, so only the failure dialog is answered. Capturing c
        // by reference is enough, because importFile runs the dialog within the same round of the
        // loop.
        user.on(ids::kExchangeFailedDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kMessageLine1), c.message);
            d.press(ids::kOk);
        });
        importFile(c.file);
    }
    // The size limit is checked after the preview is accepted, so this case needs both answers.
    user.on(ids::kImportPreviewDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    user.on(ids::kExchangeFailedDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1),
                  "Fehler: Mit den 2 Filmen der Datei h\x84tte die Datenbank mehr als 65535 "
                  "Filme. Es wurde nichts hinzugef\x81gt.");
        d.press(ids::kOk);
    });
    importFile(kCsvFixtures + "tabs.tsv");
    // The import is all or nothing: not even the one film that would fit is added, and the
    // collection stays unmodified.
    EXPECT_EQ(main->document().size(), FilmCollection::kMaxFilms - 1);
    EXPECT_EQ(main->modifiedFlag(), 0);
}

TEST_F(Exchange, ExportWritesTheTableOrTheWholeCollection) {
    start({copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB")});
    EXPECT_TRUE(frame->isMenuEnabled(ids::kCmdExport));
    // Without a table: the whole collection, as CSV; the name gets its extension.
    user.on(ids::kExportDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isChecked(ids::kExportCsv));
        EXPECT_TRUE(d.isChecked(ids::kExportCollection));
        EXPECT_FALSE(d.isEnabled(ids::kExportTable));
        EXPECT_FALSE(d.isEnabled(ids::kExportSearchResult));
        d.press(ids::kOk);
    });
    user.onFileDialog(ids::kExportFileDialog, [&](FileDialogProbe& f) {
        EXPECT_EQ(f.request().initialName, "*.csv");
        // Chosen without an extension; the file read below is "alle.csv".
        f.choose(dir.file("alle"));
    });
    frame->chooseMenu(ids::kCmdExport);
    // The expected text is built from the open document itself, with the full set of fields.
    std::vector<const FilmRecord*> all;
    for (std::size_t i = 0; i < main->document().size(); ++i)
        all.push_back(&main->document().at(i));
    EXPECT_EQ(readFileBytes(dir.file("alle.csv")), filmsCsv(all, filmFields()));

    // With a table open: its rows and columns, here as HTML.
    frame->chooseMenu(ids::kCmdTable);
    user.on(ids::kExportDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isChecked(ids::kExportTable));
        EXPECT_EQ(d.text(ids::kExportTable), "Die Zeilen der ~Tabelle \"Tabelle -1-\"");
        d.click(ids::kExportHtml);
        d.press(ids::kOk);
    });
    chooseFile(ids::kExportFileDialog, dir.file("tabelle.html"));
    frame->chooseMenu(ids::kCmdExport);
    std::string page = readFileBytes(dir.file("tabelle.html"));
    // The page title comes from the collection's file name, FILME.VDB, not from the name of the
    // table.
    EXPECT_NE(page.find("<title>FILME</title>"), std::string::npos);
    // Columns with numbers carry the mark data-type="n"; the check also fixes the order of these
    // two.
    EXPECT_NE(page.find("<th data-type=\"n\">Laufende Nummer</th><th data-type=\"n\">"
                        "Kassettennummer</th>"),
              std::string::npos);
    EXPECT_EQ(page.find("<th>Schauspieler</th>"), std::string::npos);  // no table column

    // A file that cannot be written.
    user.on(ids::kExportDialog, [](DialogProbe& d) { d.press(ids::kOk); });
    // The folder "kein" does not exist, so the file cannot be created.
    chooseFile(ids::kExportFileDialog, dir.file("kein/ordner.csv"));
    user.on(ids::kExchangeFailedDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(ids::kMessageLine1), "Fehler: Die Datei konnte nicht geschrieben werden.");
        d.press(ids::kOk);
    });
    frame->chooseMenu(ids::kCmdExport);
}

TEST_F(Exchange, TheSearchResultIsExportedFromItsDialog) {
    start({copyFixture(fixture("vf2_fields.VDB"), "FILME.VDB")});
    user.on(ids::kSearchCriteriaDialog, [](DialogProbe& d) {
        d.type(ids::kFilmTitle, "Titel");
        d.press(ids::kSearchButton);
    });
    // Pressing the export button runs the export and file dialogs while this one stays open, and
    // kEnd closes it afterwards. Their answers are registered further down, which is in time
    // because nothing opens before chooseMenu.
    user.on(ids::kSearchResultDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isShown(ids::kExportButton));
        d.press(ids::kExportButton);
        d.press(ids::kEnd);
    });
    user.on(ids::kExportDialog, [](DialogProbe& d) {
        EXPECT_TRUE(d.isChecked(ids::kExportSearchResult));
        // From the search result the whole collection is not on offer.
        EXPECT_FALSE(d.isEnabled(ids::kExportCollection));
        d.press(ids::kOk);
    });
    chooseFile(ids::kExportFileDialog, dir.file("treffer.csv"));
    frame->chooseMenu(ids::kCmdSearch);
    std::string csv = readFileBytes(dir.file("treffer.csv"));
    // Carriage returns stand for lines here: one ends the header, the other the single film found.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), 2);  // the header and one film
    EXPECT_NE(csv.find("Nur ein Titel"), std::string::npos);
}

}  // namespace
}  // namespace spulora::test
