/*
 * Checks the text form in which films travel through the clipboard: a tag line such as *FT*
 * followed by its value lines, with *END* closing each film when several are copied.
 * filmClipboardText() and filmsClipboardText() write it, readClipboardFilms() reads it through a
 * ClipboardLineReader. The tests compare exact text in one direction, films in the other, and then
 * both together, since copying and pasting must reproduce the films. Texts are in code page 850,
 * hence the escapes for umlauts.
 */
#include "db/clipboard_form.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

using namespace std::string_literals;

FilmRecord fullFilm() {
    FilmRecord f;
    f.cassetteNumber = 12;
    f.position = -2;
    // The literal is split because a hex escape takes in as many hex digits as follow, and the "c"
    // of "ckkehr" is one.
    f.setText(TextField::Title,
              "Die R\x81"
              "ckkehr");  // ü
    f.setText(TextField::Producer, "Ufa");
    f.setText(TextField::Director, "Fritz Lang");
    f.addCategory("Krimi");
    f.addCategory("Drama");
    // The supporting actor is added first on purpose: the written form puts lead actors ahead of
    // him. Likewise the crew member without profession is added last but written first.
    f.addActor("Otto Lang", "Zeuge", false);
    f.addActor("Eva Roth", "Kommissarin", true);
    f.addActor("Karl Weber", "", true);
    f.addCrewMember("Kamera", "Paul Kern");
    f.addCrewMember("", "Hans Wolf");
    f.setText(TextField::SoundType, "Mono");
    f.setText(TextField::PictureFormat, "4:3");
    f.setText(TextField::RecordingMode, "lp");
    f.setText(TextField::Country, "Deutschland");
    f.year = 1931;
    f.runningTime = 117;
    f.addFile("m.txt");
    f.addPicture("m1.bmp");
    f.addPicture("m2.bmp");
    return f;
}

// An asterisk after the name marks a lead role. There is no line end after the last value, and no
// *END*, as this is the form for a single film.
const std::string kFullFilmText =
    "*NR*\r\n12\r\n*RF*\r\n-2\r\n*FT*\r\nDie R\x81"
    "ckkehr\r\n*PR*\r\nUfa\r\n*RE*\r\nFritz Lang\r\n"
    "*KA*\r\nKrimi\r\nDrama\r\n"
    "*SS*\r\nEva Roth *(Kommissarin)*\r\nKarl Weber *\r\nOtto Lang (Zeuge)\r\n"
    "*MA*\r\nHans Wolf\r\nKamera: Paul Kern\r\n"
    "*TA*\r\nMono\r\n*BF*\r\n4:3\r\n*SL*\r\nlp\r\n*LA*\r\nDeutschland\r\n"
    "*JA*\r\n1931\r\n*LZ*\r\n117\r\n*DA*\r\nm.txt\r\n*BI*\r\nm1.bmp\r\nm2.bmp";

TEST(ClipboardForm, WritesOneFilmWithoutEnd) {
    EXPECT_EQ(filmClipboardText(fullFilm()), kFullFilmText);
    EXPECT_EQ(filmClipboardText(FilmRecord()), "");
}

TEST(ClipboardForm, WritesSeveralFilmsEachFollowedByEnd) {
    FilmRecord a, b;
    a.setText(TextField::Title, "A");
    b.year = 1990;
    // Fields that were never set are left out together with their tags, so b consists of its year
    // alone. *END* follows the last film too, without a line end after it.
    EXPECT_EQ(filmsClipboardText({&a, &b}), "*FT*\r\nA\r\n*END*\r\n*JA*\r\n1990\r\n*END*");
    EXPECT_EQ(filmsClipboardText({}), "");
}

TEST(ClipboardForm, WritesPresentEmptyTextsAndBlanksOutLineBreaks) {
    FilmRecord f;
    // A title set to an empty text is not the same as no title: its tag is written, followed by an
    // empty line.
    f.setText(TextField::Title, "");
    f.setText(TextField::Country,
              "a\rb\nc\x1A"
              "d\0e"s);
    // CR, LF, 0x1A and the zero byte each turn into one blank, because any of them could break the
    // value up or end the text. The s suffix on the literal keeps the part after the zero byte.
    EXPECT_EQ(filmClipboardText(f), "*FT*\r\n\r\n*LA*\r\na b c d e");
}

TEST(ClipboardForm, ReadsBackWhatItWrote) {
    FilmRecord original = fullFilm();
    std::vector<FilmRecord> one = readClipboardFilms(kFullFilmText);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], original);

    FilmRecord second;
    second.setText(TextField::Title, "Zweiter");
    second.addCategory("*Klassiker*");         // as database files may hold
    second.addActor("", "Erz\x84hler", true);  // written " *(Erzähler)*"
    // Only a line that is exactly a known tag ends a list, so this file name must not close the
    // film early.
    second.addFile("*END*x");
    std::vector<FilmRecord> two = readClipboardFilms(filmsClipboardText({&original, &second}));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], original);
    EXPECT_EQ(two[1], second);
}

// Pasting what was copied gives exactly the copied films, also where a name would read as
// a tag, as a profession or as nothing.
TEST(ClipboardForm, PastingGivesBackTheCopiedFilms) {
    auto film = [](auto&& fill) {
        FilmRecord f;
        f.setText(TextField::Title, "T");
        fill(f);
        return f;
    };
    struct Case {
        const char* what;
        FilmRecord film;
        const char* crewLine;  // how the crew member is written, if the film has one
    } cases[] = {
        {"crew name END without profession",
         film([](FilmRecord& f) { f.addCrewMember("", "*END*"); }), ": *END*"},
        {"crew name shaped like a tag", film([](FilmRecord& f) { f.addCrewMember("", "*SS*"); }),
         ": *SS*"},
        {"crew name with a colon", film([](FilmRecord& f) { f.addCrewMember("", "a: b"); }),
         ": a: b"},
        {"empty crew member", film([](FilmRecord& f) { f.addCrewMember("", ""); }), ":"},
        {"profession shaped like a tag",
         film([](FilmRecord& f) { f.addCrewMember("*END*", "Paul Kern"); }), "*END*: Paul Kern"},
        {"empty actor", film([](FilmRecord& f) { f.addActor("", "", false); }), nullptr},
        {"crew name that needs nothing", film([](FilmRecord& f) { f.addCrewMember("", "Eva"); }),
         "Eva"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string one = filmClipboardText(c.film);
        // A crew name without profession gets a leading colon where it would otherwise read as a
        // tag or as "profession: name"; a plain name such as "Eva" is written bare.
        if (c.crewLine) EXPECT_NE(one.find("*MA*\r\n"s + c.crewLine), std::string::npos) << one;
        std::vector<FilmRecord> pasted = readClipboardFilms(one);
        ASSERT_EQ(pasted.size(), 1u) << one;
        EXPECT_EQ(pasted[0], c.film);
        // Copying the film twice shows that nothing inside it is taken for *END*: a wrong split
        // would change the number of films or shift the second one.
        pasted = readClipboardFilms(filmsClipboardText({&c.film, &c.film}));
        ASSERT_EQ(pasted.size(), 2u);
        EXPECT_EQ(pasted[1], c.film);
    }

    // Found by fuzzing: the crew line ":*END*" gave one film more on every copy and paste.
    const std::string found =
        "Liebe Gr\x81"
        "2\xE1"
        "e\ruge)\r\n*MA*\r\n:*END*\r\n2*NR*\r\n12\r\n*RF*\r\n2\r\n*FT*\r\nDie "
        "2\xD1\r\n*RF*\r\n2**TPa\n*TA*\r\nMono\r\n\xD6*JA*\r\n1931\r\n*DA*\r\n";
    // What the first reading yields is not checked in itself; it is the reference that writing and
    // reading again must reproduce. The pointers in refs point into films, which must not grow or
    // shrink while they are in use.
    std::vector<FilmRecord> films = readClipboardFilms(found);
    std::vector<const FilmRecord*> refs;
    for (const FilmRecord& f : films) refs.push_back(&f);
    EXPECT_EQ(readClipboardFilms(filmsClipboardText(refs)), films);
}

// An actor line of 255 bytes from the clipboard keeps its role through a database file.
TEST(ClipboardForm, LongestActorLineKeepsItsRole) {
    // 240 + 2 + 12 + 1 = 255 bytes, so the line itself is not cut. The name comes back whole and
    // the role with 11 of its 12 bytes.
    std::string line = std::string(240, 'n') + " (" + std::string(12, 'r') + ")";
    ASSERT_EQ(line.size(), 255u);
    std::vector<FilmRecord> films = readClipboardFilms("*SS*\r\n" + line);
    ASSERT_EQ(films.size(), 1u);
    ActorEntry actor = films[0].actor(0);
    EXPECT_EQ(actor.name, std::string(240, 'n'));
    EXPECT_EQ(actor.role, std::string(11, 'r'));
}

// Each text with the films it holds, each film written back in clipboard form.
TEST(ClipboardForm, ReadsTexts) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> films;
    } cases[] = {
        {"supporting actor with role", "*SS*\r\nOtto Lang (Zeuge)", {"*SS*\r\nOtto Lang (Zeuge)"}},
        {"blank and empty list lines are skipped",
         "*KA*\r\nKrimi\r\n\r\n   \r\n  Drama  \r\n*FT*\r\nX",
         {"*FT*\r\nX\r\n*KA*\r\nKrimi\r\nDrama"}},
        {"prose gives no film", "Liebe Grüße,\r\nbis morgen", {}},
        {"nothing at all", "", {}},
        {"twice END gives one film", "*FT*\r\nA\r\n*END*\r\n*END*", {"*FT*\r\nA"}},
        {"LF line ends",
         "*FT*\nAlien\n*JA*\n1979\n*END*\n*FT*\nHeat\n",
         {"*FT*\r\nAlien\r\n*JA*\r\n1979", "*FT*\r\nHeat"}},
        {"CR line ends", "*FT*\rAlien\r*LZ*\r117", {"*FT*\r\nAlien\r\n*LZ*\r\n117"}},
        {"values are trimmed",
         "*FT*\r\n  Alien  \r\n*JA*\r\n 1979 ",
         {"*FT*\r\nAlien\r\n*JA*\r\n1979"}},
        {"blank value is absent, malformed number 0", "*FT*\r\n   \r\n*JA*\r\n19x9", {}},
        {"zero byte ends the text", "*FT*\r\nA\0\r\n*FT*\r\nB"s, {"*FT*\r\nA"}},
        {"unknown tags and stray lines skipped one by one",
         "*XY*\r\nstray\r\n*FT*\r\nA\r\n*ZZ*\r\n*LA*\r\nD",
         {"*FT*\r\nA\r\n*LA*\r\nD"}},
        {"a value line may look like a tag", "*FT*\r\n*Batman*", {"*FT*\r\n*Batman*"}},
        {"a list value may look like a tag",
         "*KA*\r\nKrimi\r\n *Klassiker* \r\nDrama\r\n*FT*\r\nX",
         {"*FT*\r\nX\r\n*KA*\r\nKrimi\r\n*Klassiker*\r\nDrama"}},
        {"the tag that ends a list is handled",
         "*KA*\r\nA\r\n*JA*\r\n1990\r\n*DA*\r\nf\r\n*END*",
         {"*KA*\r\nA\r\n*JA*\r\n1990\r\n*DA*\r\nf"}},
        {"list ended by a padded tag",
         "*BI*\r\np\r\n  *RE*  \r\nLang",
         {"*RE*\r\nLang\r\n*BI*\r\np"}},
        {"crew in crew order, actors in text order for ties",
         "*MA*\r\nKamera: Paul Kern\r\nHans Wolf\r\n*SS*\r\nOtto Lang (B)\r\nOtto Lang (A)",
         {"*SS*\r\nOtto Lang (B)\r\nOtto Lang (A)\r\n*MA*\r\nHans Wolf\r\nKamera: Paul Kern"}},
        {"film without END at the end of the text is kept",
         "*FT*\r\nA\r\n*END*\r\n*FT*\r\nB",
         {"*FT*\r\nA", "*FT*\r\nB"}},
        {"tag at the very end", "*FT*", {}},
        {"long line cut to 255",
         "*FT*\r\n" + std::string(300, 'x'),
         {"*FT*\r\n" + std::string(255, 'x')}},
    };
    // Comparing the rewritten text makes the expectations independent of input order, because the
    // writer has its own order of tags. A single-value tag takes the next line whatever it looks
    // like, so "*Batman*" is a title. A list runs until a known tag, even a padded one, so
    // "*Klassiker*" stays a category. "19x9" reads as year 0, and with a blank title nothing is
    // left, so no film results.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FilmRecord> films = readClipboardFilms(c.text);
        std::vector<std::string> written;
        for (const auto& f : films) written.push_back(filmClipboardText(f));
        EXPECT_EQ(written, c.films);
    }
}

TEST(ClipboardForm, ReaderStopsAfterEndAndKnowsWhetherThereIsText) {
    // A clipboard without text is passed as nullopt and behaves like one already read to its end.
    ClipboardLineReader none(std::nullopt);
    EXPECT_FALSE(none.hasText());
    EXPECT_TRUE(none.atEnd());

    std::string text = "*FT*\r\nA\r\n*END*\r\nnext";
    ClipboardLineReader in(text);
    EXPECT_TRUE(in.hasText());
    FilmRecord f;
    // Reading one film consumes its *END* line and stops there, which lets the next call start on
    // the following film.
    readFilmLines(in, f);
    EXPECT_EQ(f.title(), "A");
    EXPECT_EQ(in.next(), "next");
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
}  // namespace spulora
