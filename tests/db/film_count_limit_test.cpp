#include <gtest/gtest.h>

#include <string>

#include "db/database_file.hpp"
#include "support/film_dump.hpp"
#include "support/temp_dir.hpp"

// The collection counts its films in 16 bits: a file with more complete films than that is
// refused as a whole rather than loaded in part or wrapped around.
namespace spulora {
namespace {

std::string fileOfEmptyFilms(std::size_t films, const std::string& tail = {}) {
    std::string bytes = "*VF2*\r\n";
    bytes.reserve(bytes.size() + films * 7 + tail.size());
    for (std::size_t i = 0; i < films; ++i) bytes += "*END*\r\n";
    return bytes + tail;
}

TEST(FilmCountLimit, LoadRefusesMoreThan65535Films) {
    testsupport::TempDir dir;
    const std::string path = dir.file("ZUVIEL.VDB");
    const std::string bytes = fileOfEmptyFilms(65535, "*FT*\r\nEiner zu viel\r\n*END*\r\n");
    testsupport::writeFileBytes(path, bytes);

    FilmCollection films;
    films.insertFilm(FilmRecord());
    EXPECT_EQ(loadDatabaseFile(films, path), LoadResult::TooManyFilms);
    EXPECT_TRUE(films.isEmpty());
    EXPECT_FALSE(loadDatabase(films, path));
    EXPECT_EQ(testsupport::readFileBytes(path), bytes);  // the file is untouched
}

TEST(FilmCountLimit, ExactlyFullLoadsAndTakesNoMore) {
    testsupport::TempDir dir;
    const std::string path = dir.file("VOLL.VDB");
    // An incomplete film after the last complete one does not count.
    testsupport::writeFileBytes(path, fileOfEmptyFilms(65535, "*FT*\r\nunvollst\x84ndig\r\n"));

    FilmCollection films;
    ASSERT_TRUE(loadDatabase(films, path));
    EXPECT_EQ(films.size(), 65535u);
    EXPECT_EQ(films.count(), 65535);
    EXPECT_TRUE(films.isFull());
    FilmRecord one;
    one.setText(TextField::Title, "Noch einer");
    EXPECT_EQ(films.insertFilm(one), nullptr);
    EXPECT_EQ(films.size(), 65535u);
    EXPECT_FALSE(films.hasTitle("Noch einer"));
}

}  // namespace
}  // namespace spulora
