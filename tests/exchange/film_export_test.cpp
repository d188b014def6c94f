/*
 * Checks the texts that films are exported to, and that CSV carries films out and back without
 * loss. One test fixes the exact CSV bytes for two films and eight columns. Another sends films
 * through a database file, exports them, imports the CSV and compares film by film. The HTML test
 * searches one page for expected pieces and for references to the outside. Film texts are held in
 * code page 850 while both exports are UTF-8, so the same letter has different bytes on the two
 * sides.
 */
#include "exchange/film_export.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/database_file.hpp"
#include "exchange/film_import.hpp"
#include "support/film_dump.hpp"
#include "support/film_generator.hpp"

namespace spulora {
namespace {

using namespace std::string_literals;

FilmRecord titled(std::string_view title) {
    FilmRecord film;
    film.setText(TextField::Title, title);
    return film;
}

// Films with what is hard to carry through a CSV cell.
std::vector<FilmRecord> awkwardFilms() {
    std::vector<FilmRecord> films(4);
    FilmRecord& a = films[0];
    a.setText(TextField::Title, "Say \"Hi\", \x84h; ok");  // quote, comma, ä, "; "
    a.setText(TextField::Producer, "\tTab");
    // The two numbers are the ends of the signed 16-bit range, so a narrower type or a lost sign
    // on the way shows up.
    a.cassetteNumber = -32768;
    a.position = 32767;
    a.addCategory("Krimi; Drama");  // one entry holding "; "
    a.addFile("*Klassiker*");       // tag-shaped, but no tag of a film
    a.addPicture("a");
    // The literal is split because a hex escape takes every hex digit after it, and "c" is one.
    a.addPicture(
        "b\x1B"
        "c");  // a control character a film's text may hold
    a.addActor("", "", false);
    a.addActor("", "Zeuge", false);
    a.addActor("Eva Roth", "", true);
    a.addCrewMember("", "a:b");
    a.addCrewMember("", "");
    a.addCrewMember("Ton", "");
    FilmRecord& b = films[1];
    b.addCategory("x");
    b.addCategory("y");
    b.addActor("Otto; Lang", "", false);
    b.year = 1990;
    films[2] = titled("*END*");
    // Begins like a spreadsheet formula; it has to come back as this plain text.
    films[3] = titled("=1+1");
    return films;
}

// A film as a database file gives it back; texts present and empty become absent, as they
// are wherever texts are compared or shown. The films keep the rule of stored texts.
std::vector<FilmRecord> throughTheFile(const std::vector<FilmRecord>& films) {
    FilmCollection collection;
    for (const FilmRecord& film : films) collection.insertFilm(film);
    FilmCollection loaded;
    EXPECT_EQ(loadDatabaseBytes(loaded, databaseBytes(collection)), LoadResult::Loaded);
    std::vector<FilmRecord> out(loaded.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        out[i].assign(loaded.at(i));
        EXPECT_FALSE(storedTextFault(out[i])) << testsupport::dumpFilm(out[i]);
    }
    return out;
}

std::vector<FilmRecord> throughCsv(const std::vector<FilmRecord>& films) {
    // The pointers refer into `films`, which must stay unchanged while the CSV is made.
    std::vector<const FilmRecord*> refs;
    for (const FilmRecord& film : films) refs.push_back(&film);
    CsvImportFile file(filmsCsv(refs, filmFields()));
    // Rows have to be read before problem() is asked and before FilmImport converts them.
    file.readRows();
    EXPECT_FALSE(file.problem());
    FilmImport import(file);
    EXPECT_TRUE(import.convert());
    ImportResult result = import.take();
    EXPECT_EQ(result.notes.size(), 0u);
    // Adds nothing to the verdict, but puts the text of each unexpected note into the test output.
    for (const ImportNote& note : result.notes) ADD_FAILURE() << note.lineText();
    // A member of a local object is not moved by a plain return; without std::move the films would
    // be copied.
    return std::move(result.films);
}

TEST(FilmExport, CsvCellsRowsAndHeader) {
    std::vector<FilmRecord> films = awkwardFilms();
    std::vector<const FilmRecord*> refs{&films[0], &films[1]};
    const ExchangeField columns[] = {ExchangeField::CassetteNumber, ExchangeField::Title,
                                     ExchangeField::Producer,       ExchangeField::Categories,
                                     ExchangeField::Actors,         ExchangeField::Crew,
                                     ExchangeField::Year,           ExchangeField::RunningNumber};
    // Entries of a list cell are parted by line breaks. A lone entry holding "; " gets a break at
    // its end, as in "Krimi; Drama\n", and so stays one entry. Actors and crew are expected in
    // another order than they were added: Eva Roth, added last, comes first. An absent year gives
    // an empty cell, and the running number counts the exported rows from 1.
    EXPECT_EQ(filmsCsv(refs, columns),
              "\xEF\xBB\xBF"
              "Kassettennummer,Titel,Produzent,Kategorien,Schauspieler,Mitarbeiter,Jahr,"
              "Laufende Nummer\r\n"
              "-32768,\"Say \"\"Hi\"\", \xC3\xA4h; ok\",\"\tTab\",\"Krimi; Drama\n\","
              "\"Eva Roth *\n()\n (Zeuge)\",\":\n: a:b\nTon: \",,1\r\n"
              ",,,\"x\ny\",\"Otto; Lang\n\",,1990,2\r\n"s);
}

TEST(FilmExport, CsvGivesBackTheSameFilms) {
    // CSV cannot tell an empty text from an absent one, so the films go through the file first and
    // both sides of the comparison have the same form.
    std::vector<FilmRecord> films = throughTheFile(awkwardFilms());
    std::vector<FilmRecord> generated = throughTheFile(testsupport::generateFilms(500, 24));
    films.insert(films.end(), generated.begin(), generated.end());
    std::vector<FilmRecord> again = throughCsv(films);
    // Stops here on a different count, as the loop indexes both vectors.
    ASSERT_EQ(again.size(), films.size());
    for (std::size_t i = 0; i < films.size(); ++i)
        EXPECT_EQ(again[i], films[i]) << testsupport::dumpFilm(films[i]);
}

TEST(FilmExport, HtmlPageEscapesEverythingAndLoadsNothing) {
    FilmRecord film = titled("<b>Tom & \"Jerry\"</b>");
    film.addCategory("Trick");
    film.addCategory("Kurzfilm");
    film.year = 1940;
    std::vector<const FilmRecord*> refs{&film};
    const ExchangeField columns[] = {ExchangeField::Title, ExchangeField::Year,
                                     ExchangeField::Categories};
    // The page title comes in as code page 850 too: byte 81 is ü and must leave as C3 BC.
    std::string page = filmsHtml(refs, columns, "Sammlung <M\x81ller>");
    EXPECT_NE(page.find("<title>Sammlung &lt;M\xC3\xBCller&gt;</title>"), std::string::npos);
    EXPECT_NE(page.find("<th>Titel</th><th data-type=\"n\">Jahr</th><th>Kategorien</th>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</td>"
                        "<td class=\"n\">1940</td><td>Trick<br>Kurzfilm</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<p>1 Film</p>"), std::string::npos);
    // The film's own texts hold none of these, so a match could come from the page's markup alone.
    for (const char* outside : {"src=", "href=", "http", "@import", "url("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

}  // namespace
}  // namespace spulora
