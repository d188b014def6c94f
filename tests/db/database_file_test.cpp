#include "db/database_file.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/film_dump.hpp"
#include "support/film_generator.hpp"
#include "support/golden.hpp"
#include "support/temp_dir.hpp"

namespace spulora {
namespace {

using testsupport::dumpCollection;
using testsupport::readFileBytes;
using testsupport::TempDir;

const std::string kDataDir = std::string(SPULORA_TEST_DATA) + "/db/";

using testsupport::expectGolden;

// Each fixture NAME.VDB is loaded; NAME.films.txt holds the films it must give and
// NAME.saved.VDB the exact bytes saving them must write.
TEST(DatabaseFile, GoldenFiles) {
    struct Case {
        const char* name;
        std::size_t films;
    } cases[] = {
        {"vf2_fields", 4},     // CR LF, every field, umlauts, negative numbers, empty films
        {"vf2_lenient", 2},    // LF, unknown tags, stray lines, repeats, long lines
        {"vf2_cr_ctrlz", 2},   // CR, Ctrl-Z ends the file
        {"vf2_truncated", 1},  // ends inside the actor list of the last film
        {"vf2_empty", 0},       {"vf1", 3}, {"vft", 3},
        {"vf1_blank_lines", 1},  // blank lines after the last film are no film
        {"vft_cut_off", 2},      // the last film, cut off after its title, is kept
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = kDataDir + c.name;
        FilmCollection films;
        ASSERT_TRUE(loadDatabase(films, base + ".VDB"));
        EXPECT_EQ(films.size(), c.films);
        expectGolden(base + ".films.txt", dumpCollection(films));
        expectGolden(base + ".saved.VDB", databaseBytes(films));

        const std::string saved = dir.file(std::string(c.name) + ".VDB");
        ASSERT_TRUE(saveDatabase(films, saved));
        EXPECT_EQ(readFileBytes(saved), readFileBytes(base + ".saved.VDB"));
        // Saved films load back as the same films in the same order, equal keys included.
        FilmCollection again;
        ASSERT_TRUE(loadDatabase(again, saved));
        ASSERT_EQ(again.size(), films.size());
        for (std::size_t i = 0; i < films.size(); ++i) EXPECT_EQ(again.at(i), films.at(i)) << i;
        EXPECT_EQ(databaseBytes(again), readFileBytes(base + ".saved.VDB"));
    }
}

// Entries with equal keys and films with equal titles keep their file order, so that
// loading and saving changes nothing.
TEST(DatabaseFile, EqualKeysKeepTheirFileOrder) {
    FilmCollection films;
    ASSERT_TRUE(loadDatabase(films, kDataDir + "vf2_lenient.VDB"));
    const FilmRecord* film = films.findFilmByTitle("Zweiter Titel");
    ASSERT_NE(film, nullptr);
    ASSERT_EQ(film->actorCount(), 5u);
    EXPECT_EQ(film->actor(3).role, "Zeugin");  // first in the file
    EXPECT_EQ(film->actor(4).role, "Kellnerin");

    const std::string bytes =
        "*VF2*\r\n*NR*\r\n2\r\n*FT*\r\nA\r\n*END*\r\n*NR*\r\n1\r\n*FT*\r\nA\r\n*END*\r\n"
        "*FT*\r\nB\r\n*MA*\r\n Ton: Paul Kern SR.\r\n Ton: Paul Kern JR.\r\n*END*\r\n";
    ASSERT_EQ(loadDatabaseBytes(films, bytes), LoadResult::Loaded);
    ASSERT_EQ(films.size(), 3u);
    EXPECT_EQ(films.at(0).cassetteNumber, 2);
    EXPECT_EQ(films.at(1).cassetteNumber, 1);
    EXPECT_EQ(films.at(2).crewMember(0).name, "Paul Kern SR.");
    EXPECT_EQ(databaseBytes(films), bytes);

    // A file out of title order: equal titles keep their file order all the same.
    ASSERT_EQ(loadDatabaseBytes(films,
                                "*VF2*\r\n*FT*\r\nB\r\n*END*\r\n*NR*\r\n2\r\n*FT*\r\nA\r\n"
                                "*END*\r\n*NR*\r\n1\r\n*FT*\r\nA\r\n*END*\r\n"),
              LoadResult::Loaded);
    ASSERT_EQ(films.size(), 3u);
    EXPECT_EQ(films.at(0).cassetteNumber, 2);
    EXPECT_EQ(films.at(1).cassetteNumber, 1);
    EXPECT_EQ(films.at(2).title(), "B");
}

// Films that only a round trip through the file shows to be wrong: each must load back as
// exactly the film that was saved.
TEST(DatabaseFile, FilmsComeBackAsSaved) {
    auto film = [](auto&& fill) {
        FilmRecord f;
        f.setText(TextField::Title, "T");
        fill(f);
        return f;
    };
    const std::string line255(255, 'x');
    const std::string name240 = "Eva " + std::string(236, 'r');
    struct Case {
        const char* what;
        FilmRecord film;
    } cases[] = {
        {"crew name with a colon and no profession",
         film([](FilmRecord& f) { f.addCrewMember("", "Kamera: Paul"); })},
        {"crew name shaped like a tag", film([](FilmRecord& f) { f.addCrewMember("", "*END*"); })},
        {"empty crew member and actor", film([](FilmRecord& f) {
             f.addCrewMember("", "");
             f.addActor("", "", false);
         })},
        {"category of 255 bytes", film([&](FilmRecord& f) { f.addCategory(line255); })},
        {"picture cut at a blank",
         film([&](FilmRecord& f) { f.addPicture(std::string(253, 'p') + "  q"); })},
        {"lead actor with a long role",
         film([&](FilmRecord& f) { f.addActor(name240, std::string(20, 'R'), true); })},
        {"supporting actor with a long role",
         film([&](FilmRecord& f) { f.addActor(name240, std::string(20, 'R'), false); })},
        {"actor name of 255 bytes", film([&](FilmRecord& f) { f.addActor(line255, "", true); })},
        {"crew line over 255 bytes", film([&](FilmRecord& f) {
             f.addCrewMember(std::string(200, 'B'), std::string(60, 'N'));
         })},
        {"crew name with a colon over 255 bytes",
         film([&](FilmRecord& f) { f.addCrewMember("", "a:" + line255); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FilmCollection films;
        films.insertFilm(c.film);
        FilmCollection again;
        ASSERT_EQ(loadDatabaseBytes(again, databaseBytes(films)), LoadResult::Loaded);
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again.at(0), c.film);
    }
    // Long entries keep what fits on their line, the role and the lead mark before the name.
    EXPECT_EQ(cases[5].film.actor(0).name, name240);
    EXPECT_EQ(cases[5].film.actor(0).role, std::string(255 - 5 - 241, 'R'));
    EXPECT_EQ(cases[3].film.listEntry(ListField::Categories, 0).size(), 254u);
    EXPECT_EQ(cases[4].film.listEntry(ListField::Pictures, 0), std::string(253, 'p'));
}

// A named pipe is no database: it is refused at once instead of waiting for a writer.
TEST(DatabaseFile, NamedPipeIsRefusedWithoutWaiting) {
    TempDir dir;
    const std::string pipe = dir.file("pipe.VDB");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ::alarm(60);  // a wait for a writer would never end: end the test instead
    FilmCollection films;
    EXPECT_EQ(loadDatabaseFile(films, pipe), LoadResult::CannotOpen);
    ::alarm(0);
}

TEST(DatabaseFile, UnknownHeaderEmptiesTheCollection) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"blank after the tag", "*VF2* \r\n*FT*\r\nA\r\n*END*\r\n"},
        {"lower case", "*vf2*\r\n"},
        {"byte order mark", "\xEF\xBB\xBF*VF2*\r\n"},
        {"film without header", "*FT*\r\nA\r\n*END*\r\n"},
    };
    for (const auto& c : cases) {
        std::string path = dir.file("x.VDB");
        testsupport::writeFileBytes(path, c.bytes);
        FilmCollection films;
        films.insertFilm(FilmRecord());
        EXPECT_EQ(loadDatabaseFile(films, path), LoadResult::UnknownFormat) << c.what;
        EXPECT_TRUE(films.isEmpty()) << c.what;
    }
}

TEST(DatabaseFile, UnreadableFileLeavesTheCollectionUntouched) {
    TempDir dir;
    for (const std::string& path :
         {dir.file("missing.VDB"), dir.path(), std::string("/dev/zero")}) {
        FilmCollection films;
        films.insertFilm(FilmRecord());
        EXPECT_FALSE(loadDatabase(films, path)) << path;
        EXPECT_EQ(loadDatabaseFile(films, path), LoadResult::CannotOpen) << path;
        EXPECT_EQ(films.size(), 1u) << path;
    }
}

TEST(DatabaseFile, WriterForms) {
    auto bytesOf = [](const FilmRecord& f) {
        std::string out;
        writeFilm(out, f);
        return out;
    };
    struct Case {
        const char* what;
        FilmRecord (*make)();
        const char* expected;
    } cases[] = {
        {"empty film", [] { return FilmRecord(); }, "*END*\r\n"},
        {"only a title",
         [] {
             FilmRecord f;
             f.setText(TextField::Title, "Alien");
             return f;
         },
         "*FT*\r\nAlien\r\n*END*\r\n"},
        {"present empty title, absent others",
         [] {
             FilmRecord f;
             f.setText(TextField::Title, "");
             f.setTextOrAbsent(TextField::Producer, "");
             return f;
         },
         "*FT*\r\n\r\n*END*\r\n"},
        {"texts are written untrimmed, lists with a leading blank",
         [] {
             FilmRecord f;
             f.setText(TextField::Country, " USA ");
             f.addCategory("*Kult*");
             f.addCategory("");
             f.addFile("*END*");
             return f;
         },
         "*KA*\r\n *Kult*\r\n \r\n*LA*\r\n USA \r\n*DA*\r\n *END*\r\n*END*\r\n"},
        {"actor and crew forms",
         [] {
             FilmRecord f;
             f.addActor("Eva Roth", "Kommissarin", true);
             f.addActor("Otto Lang", "", true);
             f.addActor("Anna Weber", "Zeugin", false);
             f.addActor("", "", false);
             f.addCrewMember("Kamera", "Paul Kern");
             f.addCrewMember("", "Eva Roth");
             return f;
         },
         "*SS*\r\n Otto Lang *\r\n Eva Roth *(Kommissarin)*\r\n \r\n Anna Weber (Zeugin)\r\n"
         "*MA*\r\n Eva Roth\r\n Kamera: Paul Kern\r\n*END*\r\n"},
        {"numbers: zero left out, negative with its sign",
         [] {
             FilmRecord f;
             f.cassetteNumber = -32768;
             f.year = 1979;
             f.runningTime = -5;
             return f;
         },
         "*NR*\r\n-32768\r\n*JA*\r\n1979\r\n*LZ*\r\n-5\r\n*END*\r\n"},
        {"line ends and Ctrl-Z inside texts are written as blanks",
         [] {
             FilmRecord f;
             f.setText(TextField::Title,
                       "A\r\nB\x1A"
                       "C");
             f.addActor("Eva\nRoth", "Kommi\rssarin", true);
             f.addCrewMember("Ka\x1Amera", "Paul\r\nKern");
             return f;
         },
         "*FT*\r\nA  B C\r\n*SS*\r\n Eva Roth *(Kommi ssarin)*\r\n*MA*\r\n Ka mera: Paul  Kern\r\n"
         "*END*\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(bytesOf(c.make()), c.expected) << c.what;

    FilmCollection none;
    EXPECT_EQ(databaseBytes(none), "*VF2*\r\n");
}

TEST(DatabaseFile, GeneratedCollectionSurvivesLoadAndSave) {
    TempDir dir;
    FilmCollection generated;
    testsupport::fillCollection(generated, 3000, 7);
    const std::string first = dir.file("first.VDB");
    const std::string second = dir.file("second.VDB");
    ASSERT_TRUE(saveDatabase(generated, first));
    FilmCollection loaded;
    ASSERT_TRUE(loadDatabase(loaded, first));
    ASSERT_EQ(loaded.size(), generated.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) ASSERT_EQ(loaded.at(i), generated.at(i)) << i;
    ASSERT_TRUE(saveDatabase(loaded, second));
    EXPECT_EQ(readFileBytes(second), readFileBytes(first));
    EXPECT_EQ(readFileBytes(first), testsupport::generateDatabaseBytes(3000, 7));
}

}  // namespace
}  // namespace spulora

namespace spulora {
namespace {

// Loaded films refer to their texts in the file's bytes; changing one, copying it, moving
// it and outliving the collection must all behave like a film with texts of its own.
TEST(DatabaseFile, LoadedFilmsBehaveLikeFilmsOfTheirOwn) {
    std::string bytes = testsupport::generateDatabaseBytes(50, 7);
    FilmCollection films;
    ASSERT_EQ(loadDatabaseBytes(films, bytes), LoadResult::Loaded);
    ASSERT_EQ(films.size(), 50u);

    FilmRecord copy = films.at(3);
    FilmRecord before = copy;
    std::string title(films.at(3).title());

    // Changes of every kind on a stored film; its other texts stay as they were.
    FilmRecord& film = films.at(3);
    film.setText(TextField::Country, "Neuland");
    film.addActor("Eva Roth", film.actor(0).name, true);  // a text of the film passed back
    film.addCategory(film.title());
    film.renameActor("Eva Roth", "Anna Roth");
    EXPECT_EQ(film.title(), title);
    EXPECT_EQ(film.country(), "Neuland");
    EXPECT_TRUE(film.findActor("Anna Roth", before.actor(0).name, true).has_value());
    EXPECT_EQ(film.listEntry(ListField::Categories, film.listSize(ListField::Categories) - 1),
              title);
    EXPECT_EQ(copy, before);  // the copy did not change with it

    // A moved film takes the texts along and leaves an empty film behind.
    FilmRecord moved = std::move(copy);
    EXPECT_EQ(moved, before);
    EXPECT_TRUE(copy.isEmpty());

    // Copies outlive the collection and the bytes it was loaded from.
    bytes.assign(bytes.size(), 'x');
    films.clear();
    EXPECT_EQ(moved, before);
    EXPECT_EQ(moved.title(), title);
}

}  // namespace
}  // namespace spulora
