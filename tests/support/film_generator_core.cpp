/*
 * Builds film collections from a seed by drawing words, names and numbers from fixed tables.
 * generateFilms owns one Random and passes it to makeFilm for one film after another, so a film
 * depends on the draws made before it. fillCollection sorts the films into a collection, and
 * generateDatabaseBytes turns such a collection into file bytes. Adding, removing or reordering a
 * draw, or changing the length of a table, changes the generated films and whatever was recorded
 * from them.
 */
#include "support/film_generator.hpp"

#include <string_view>
#include <unordered_map>

#include "db/database_file.hpp"

namespace spulora::testsupport {
namespace {

// splitmix64: small, fast and the same on every platform (unlike std distributions).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // The state moves on by a fixed odd step, and the shifts and multiplications mix a copy of it
    // into the returned number. The arithmetic is unsigned, so overflow simply wraps around at 64
    // bits.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // Both ends can occur: between(1, 4) adds 0 to 3 to the 1. high must not be less than low,
    // since high = low - 1 would already make the divisor in below zero.
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    // below(100) gives 0 to 99, so chance(70) holds for 0 to 69. It uses up one draw whatever the
    // outcome.
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        // Entries have equal weight, so a table makes a value more likely by listing it more than
        // once.
        return items[below(N)];
    }

private:
    // The only state of the generator; two objects with the same seed give the same sequence.
    std::uint64_t state_;
};

// Code page 850: \x84 ä, \x94 ö, \x81 ü, \x8E Ä, \x99 Ö, \x9A Ü, \xE1 ß, \x82 é.
constexpr std::string_view kArticles[] = {"Der ", "Die ", "Das ", "", "", "The ", "Ein "};
// The words bring their own trailing space, so an empty entry leaves no double space. Three of the
// 16 are empty, for titles without an adjective. A literal is split where a letter from a to f
// follows a \x escape, as in "gro\xE1" "e ", because the compiler would take that letter as a
// further hex digit.
constexpr std::string_view kAdjectives[] = {"letzte ",
                                            "gro\xE1"
                                            "e ",
                                            "dunkle ",
                                            "schwarze ",
                                            "gr\x81ne ",
                                            "verlorene ",
                                            "wilde ",
                                            "stille ",
                                            "",
                                            "",
                                            "",
                                            "m\x94rderische ",
                                            "sch\x94ne ",
                                            "Long ",
                                            "Dark ",
                                            "Last "};
constexpr std::string_view kNouns[] = {"Reise",
                                       "Stadt",
                                       "Mann",
                                       "Fluss",
                                       "Nacht",
                                       "Sommer",
                                       "Zug",
                                       "Insel",
                                       "Spur",
                                       "R\x81"
                                       "ckkehr",
                                       "K\x94nigin",
                                       "Stra\xE1"
                                       "e",
                                       "Br\x81"
                                       "cke",
                                       "Tag",
                                       "Himmel",
                                       "Schatten",
                                       "Falke",
                                       "Horizon",
                                       "River",
                                       "Station",
                                       "\x8E"
                                       "rger",
                                       "\x9A"
                                       "berfall",
                                       "Ozean",
                                       "Gesetz",
                                       "Weg",
                                       "Traum",
                                       "Spiel",
                                       "Wolf",
                                       "Berg",
                                       "Hafen"};
// These bring their own leading space or colon. Four of the 12 are empty, so about a third of the
// titles end with the noun. No entry ends in a digit, which keeps the sequel numbers of makeFilm
// from running into another title.
constexpr std::string_view kTails[] = {"",
                                       "",
                                       "",
                                       "",
                                       " II",
                                       " III",
                                       " im Westen",
                                       " der Wahrheit",
                                       " von Rom",
                                       " am Meer",
                                       " bei Nacht",
                                       ": Die R\x81"
                                       "ckkehr"};
constexpr std::string_view kFirstNames[] = {
    "Anna",  "Karl",   "Eva",   "Otto",   "J\x81rgen", "Sabine", "Michael", "Ren\x82",
    "Maria", "Thomas", "Heinz", "Ursula", "John",      "Grace",  "James",   "Sophia",
    "Peter", "Gert",   "Romy",  "Klaus",  "Hildegard", "Mario",  "Jean",    "Liv"};
constexpr std::string_view kSurnames[] = {"Weber",
                                          "Roth",
                                          "Lang",
                                          "M\x81ller",
                                          "Schr\x94"
                                          "der",
                                          "Kern",
                                          "Fischer",
                                          "Hoffmann",
                                          "Wagner",
                                          "Becker",
                                          "Sch\x84"
                                          "fer",
                                          "Krause",
                                          "Stewart",
                                          "Kelly",
                                          "Brandt",
                                          "Fr\x94"
                                          "be",
                                          "Moreau",
                                          "Rossi",
                                          "Hansen",
                                          "Ullmann",
                                          "Gro\xE1",
                                          "Neumann",
                                          "Baumann",
                                          "Zimmermann"};
// Eight of ten are empty, so about one name in five gets a suffix.
constexpr std::string_view kSuffixes[] = {"", "", "", "", "", "", "", "", " Jr.", " Sr."};
constexpr std::string_view kRoles[] = {"Kommissarin",
                                       "Zeuge",
                                       "Detektiv",
                                       "Mutter",
                                       "Bankr\x84uber",
                                       "Kapit\x84n",
                                       "Richter",
                                       "Pfarrer",
                                       "Sheriff",
                                       "Lehrerin",
                                       "Barkeeper",
                                       "Gr\x84"
                                       "fin",
                                       "Arzt",
                                       "Diener"};
constexpr std::string_view kProfessions[] = {
    "Kamera", "Musik", "Drehbuch", "Schnitt", "Ausstattung", "Kost\x81me", "Regie-Assistenz"};
constexpr std::string_view kCategories[] = {"Krimi",
                                            "Western",
                                            "Kom\x94"
                                            "die",
                                            "Drama",
                                            "Abenteuer",
                                            "Science-Fiction",
                                            "Thriller",
                                            "Musical",
                                            "Kriegsfilm",
                                            "*Klassiker*"};
constexpr std::string_view kSounds[] = {"Stereo", "Mono", "Dolby Surround", "Hi-Fi Stereo"};
constexpr std::string_view kPictures[] = {"4:3", "16:9", "Cinemascope"};
// Listing sp twice makes it about twice as frequent as lp.
constexpr std::string_view kModes[] = {"sp", "sp", "lp"};
constexpr std::string_view kCountries[] = {"USA",
                                           "Deutschland",
                                           "Frankreich",
                                           "Gro\xE1"
                                           "britannien",
                                           "Italien",
                                           "\x99"
                                           "sterreich",
                                           "Schweden",
                                           "BRD"};

// Equal in the person-name order (Karl Weber and Karl Weber Jr. are).
bool sameKey(std::string_view a, std::string_view b) {
    // The order offers only "less or equal", so two names are equal in it when that holds both
    // ways.
    return nameLessOrEqual(a, b) && nameLessOrEqual(b, a);
}

// Takes three draws in separate statements. Joined into one expression with +, the order of the
// draws would be up to the compiler, and the same seed could give other names elsewhere.
std::string person(Random& r) {
    std::string name(r.pick(kFirstNames));
    name += ' ';
    name += r.pick(kSurnames);
    name += r.pick(kSuffixes);
    return name;
}

// Titles are unique (a repeated one gets a sequel number): the loader gives films with
// equal titles back in the reverse of their file order, and the generated collections
// should survive a round trip as they are.
FilmRecord makeFilm(Random& r, std::int16_t cassette, std::int16_t position,
                    std::unordered_map<std::string, int>& titles) {
    // Fills the record in a fixed order of draws. Some draws happen only if an earlier one
    // succeeded, so films use up different numbers of them.
    FilmRecord f;
    f.cassetteNumber = cassette;
    f.position = position;
    std::string title(r.pick(kArticles));
    title += r.pick(kAdjectives);
    title += r.pick(kNouns);
    title += r.pick(kTails);
    // A title not met before is entered with 0, so seen is the number of earlier uses. The first
    // "Der Mann" stays as it is, the second finds 1 and becomes "Der Mann 2", the third "Der Mann
    // 3". The map counts the title without its number.
    int seen = titles[title]++;
    if (seen > 0) title += " " + std::to_string(seen + 1);
    f.setText(TextField::Title, title);
    if (r.chance(60)) f.setText(TextField::Producer, person(r));
    f.setText(TextField::Director, person(r));
    // The count is drawn once, when the loop starts, and not again on each pass.
    for (int n = r.between(0, 2); n > 0; --n) f.addCategory(r.pick(kCategories));
    // No two entries of a film share a name, for the same reason: equal keys come back
    // reversed.
    int actors = r.between(3, 7);
    for (int i = 0; i < actors; ++i) {
        // Only the first two passes draw for a lead mark, so a film has at most two leads.
        bool lead = i < 2 && r.chance(70);
        std::string name = person(r);
        // A bit more than half of the actors have an empty role, so that the empty text is covered
        // as well.
        std::string_view role = r.chance(45) ? r.pick(kRoles) : std::string_view{};
        bool taken = false;
        // Goes through the actors added so far; with seven at most, a plain loop is enough. Karl
        // Weber Jr. is skipped when Karl Weber is already there.
        for (std::size_t k = 0; k < f.actorCount(); ++k)
            taken = taken || sameKey(f.actor(k).name, name);
        // A skipped name is not drawn again, so a film can end up with fewer actors than the
        // number drawn above.
        if (!taken) f.addActor(name, role, lead);
    }
    for (int n = r.between(0, 3); n > 0; --n) {
        std::string name = person(r);
        std::string_view profession = r.pick(kProfessions);
        bool taken = false;
        // Here profession and name must both agree: one person may do Kamera and Musik in the same
        // film, but not Kamera twice.
        for (std::size_t k = 0; k < f.crewCount(); ++k)
            taken = taken || (f.crewMember(k).profession == profession &&
                              sameKey(f.crewMember(k).name, name));
        if (!taken) f.addCrewMember(profession, name);
    }
    f.setText(TextField::SoundType, r.pick(kSounds));
    f.setText(TextField::PictureFormat, r.pick(kPictures));
    f.setText(TextField::RecordingMode, r.pick(kModes));
    if (r.chance(85)) f.setText(TextField::Country, r.pick(kCountries));
    // In about 5 films of 100 the year keeps the default of the record, and the running time does
    // so independently.
    if (r.chance(95)) f.year = static_cast<std::int16_t>(r.between(1930, 1999));
    if (r.chance(95)) f.runningTime = static_cast<std::int16_t>(r.between(72, 195));
    // The doubled backslashes give single ones in the text, as in C:\FILME\F12.TXT. About 3 films
    // in 100 have such a reference.
    if (r.chance(3)) f.addFile("C:\\FILME\\F" + std::to_string(r.between(1, 9999)) + ".TXT");
    if (r.chance(3)) f.addPicture("C:\\BILDER\\B" + std::to_string(r.between(1, 9999)) + ".BMP");
    return f;
}

}  // namespace

// count only decides where the loop stops, so a shorter run gives the first films of a longer one
// with the same seed.
std::vector<FilmRecord> generateFilms(std::size_t count, std::uint64_t seed) {
    Random r(seed);
    std::vector<FilmRecord> films;
    films.reserve(count);
    std::int16_t cassette = 0;
    // Films still to come on the current cassette. Starting at 0 makes the first pass open
    // cassette 1.
    int left = 0;
    std::int16_t position = 0;
    // Shared by the whole run, because titles have to be unique across all films and not just on
    // one cassette.
    std::unordered_map<std::string, int> titles;
    for (std::size_t i = 0; i < count; ++i) {
        if (left == 0) {
            // After 32767, the largest value the type can hold, numbering goes back to 1, since
            // one more would not fit. At 2.5 films per cassette on average, 65,535 films need
            // about 26,000 cassettes and stay below that.
            cassette = static_cast<std::int16_t>(cassette == 32767 ? 1 : cassette + 1);
            left = r.between(1, 4);
            position = 0;
        }
        --left;
        // Raised before use, so a cassette with left = 3 gets positions 1, 2 and 3. The last
        // cassette may stay partly filled when count is reached.
        ++position;
        films.push_back(makeFilm(r, cassette, position, titles));
    }
    return films;
}

void fillCollection(FilmCollection& films, std::size_t count, std::uint64_t seed) {
    // Whatever the collection held before is dropped, so the content depends on count and seed
    // alone.
    films.clear();
    films.insertFilms(generateFilms(count, seed));
}

std::string generateDatabaseBytes(std::size_t count, std::uint64_t seed) {
    FilmCollection films;
    // Going through a collection means that the bytes hold the films in title order and not in the
    // order they were generated.
    fillCollection(films, count, seed);
    return databaseBytes(films);
}

}  // namespace spulora::testsupport
