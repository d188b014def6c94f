#include "db/database_file.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/film_dump.hpp"
#include "support/film_generator.hpp"
#include "support/temp_dir.hpp"

namespace spulora {
namespace {

using testsupport::dumpCollection;
using testsupport::readFileBytes;
using testsupport::TempDir;

const std::string kDataDir = std::string(SPULORA_TEST_DATA) + "/db/";

// SPULORA_UPDATE_GOLDEN=1 rewrites the expected files from what the code does now; review
// the difference before committing it.
bool updateGolden() {
    return std::getenv("SPULORA_UPDATE_GOLDEN") != nullptr;
}

void expectGolden(const std::string& path, const std::string& actual) {
    if (updateGolden()) testsupport::writeFileBytes(path, actual);
    EXPECT_EQ(actual, readFileBytes(path)) << "golden file " << path;
}

// Each fixture NAME.VDB is loaded; NAME.films.txt holds the films it must give and
// NAME.saved.VDB the exact bytes saving them must write.
TEST(DatabaseFile, GoldenFiles) {
    struct Case {
        const char* name;
        std::size_t films;
        // false: films with equal titles, or entries with equal keys, come back in the
        // reverse of their file order on every load; two round trips restore them.
        bool stableRoundTrip;
    } cases[] = {
        {"vf2_fields", 4, false},    // CR LF, every field, umlauts, negative numbers, empty films
        {"vf2_lenient", 2, false},   // LF, unknown tags, stray lines, repeats, long lines
        {"vf2_cr_ctrlz", 2, true},   // CR, Ctrl-Z ends the file
        {"vf2_truncated", 1, true},  // ends inside the actor list of the last film
        {"vf2_empty", 0, true},     {"vf1", 3, true}, {"vft", 3, true},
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
        FilmCollection again;
        ASSERT_TRUE(loadDatabase(again, saved));
        if (!c.stableRoundTrip) {
            ASSERT_TRUE(saveDatabase(again, saved));
            ASSERT_TRUE(loadDatabase(again, saved));
        }
        ASSERT_EQ(again.size(), films.size());
        for (std::size_t i = 0; i < films.size(); ++i) EXPECT_EQ(again.at(i), films.at(i)) << i;
        EXPECT_EQ(databaseBytes(again), readFileBytes(base + ".saved.VDB"));
    }
}

// The reader adds a section's entries in the reverse of their file order; the sort then
// decides, so only entries with equal keys come back reversed.
TEST(DatabaseFile, EqualActorKeysComeBackInReverseFileOrder) {
    FilmCollection films;
    ASSERT_TRUE(loadDatabase(films, kDataDir + "vf2_lenient.VDB"));
    const FilmRecord* film = films.findFilmByTitle("Zweiter Titel");
    ASSERT_NE(film, nullptr);
    ASSERT_EQ(film->actorCount(), 5u);
    EXPECT_EQ(film->actor(3).role, "Kellnerin");  // second in the file
    EXPECT_EQ(film->actor(4).role, "Zeugin");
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
