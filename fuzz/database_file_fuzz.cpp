// Database files are outside input: any bytes, in any of the three formats, must load
// without a crash, a hang or a leak. What loaded saves and loads again as the same films,
// and saving those writes the same bytes. (A film of an older format may change once on its
// way into the current one, an actor name with "(" for instance: the check starts there.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/database_file.hpp"

using namespace spulora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks a header, so that the fuzzer need not find one by itself.
    static constexpr std::string_view kHeaders[] = {"", "*VF2*\r\n", "*VF1*\r\n", "*VFT*\r\n"};
    std::string bytes(kHeaders[data[0] % 4]);
    bytes.append(reinterpret_cast<const char*>(data) + 1, size - 1);

    FilmCollection films;
    LoadResult result = loadDatabaseBytes(films, bytes);
    if (result != LoadResult::Loaded) {
        if (!films.isEmpty()) __builtin_trap();
        return 0;
    }
    if (films.size() > FilmCollection::kMaxFilms) __builtin_trap();

    std::string saved = databaseBytes(films);
    if (data[0] % 4 != 1) {
        if (loadDatabaseBytes(films, saved) != LoadResult::Loaded) __builtin_trap();
        saved = databaseBytes(films);
    }
    FilmCollection again;
    if (loadDatabaseBytes(again, saved) != LoadResult::Loaded) __builtin_trap();
    if (again.size() != films.size()) __builtin_trap();
    for (std::size_t i = 0; i < films.size(); ++i)
        if (!(again.at(i) == films.at(i))) __builtin_trap();
    if (databaseBytes(again) != saved) __builtin_trap();
    return 0;
}
