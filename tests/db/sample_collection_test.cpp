#include <gtest/gtest.h>

#include <string>

#include "db/database_file.hpp"
#include "support/film_dump.hpp"

namespace spulora {
namespace {

// The sample collection that scripts/run opens: it loads, and saving it unchanged writes
// exactly the same bytes.
TEST(SampleCollection, LoadsAndSavesUnchanged) {
    const std::string path = std::string(SPULORA_SAMPLE_DATA) + "/SAMMLUNG.VDB";
    FilmCollection films;
    ASSERT_TRUE(loadDatabase(films, path));
    EXPECT_GE(films.size(), 55u);
    EXPECT_GE(films.cassetteCount(), 20);
    EXPECT_EQ(databaseBytes(films), testsupport::readFileBytes(path));
    const FilmRecord* film = films.findFilmByTitle("Casablanca");
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->year, 1942);
    EXPECT_EQ(film->actor(0).name, "Ingrid Bergman");  // leads by surname: Bergman, Bogart
    EXPECT_TRUE(films.hasTitle("Zw\x94lf Uhr mittags"));  // code page 850
}

}  // namespace
}  // namespace spulora
