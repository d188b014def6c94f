/*
 * Exercises the three bulk changes of cassette numbers (closing gaps, making room for a number,
 * deleting a number) and the parsing of the number the user types. Each collection is built by
 * fill() from a plain list, changed in place by applyNumbering(), and read back by numbers() for
 * comparison. Calls that are refused or do nothing are checked by their result code and by the
 * unchanged contents.
 */
#include "assist/cassette_numbering.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

// Films titled "a", "b", ... with the given cassette numbers; numbers read back in title order.
void fill(FilmCollection& films, const std::vector<int>& numbers) {
    // Ascending one-letter titles make the title order equal the list order, so numbers() returns
    // film i at index i. Lists longer than 26 would run past 'z'.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        FilmRecord film;
        film.setText(TextField::Title, std::string(1, static_cast<char>('a' + i)));
        film.cassetteNumber = static_cast<std::int16_t>(numbers[i]);
        films.insertFilm(film);
    }
}

std::vector<int> numbers(const FilmCollection& films) {
    std::vector<int> out;
    for (std::size_t i = 0; i < films.size(); ++i) out.push_back(films.at(i).cassetteNumber);
    return out;
}

TEST(CassetteNumbering, TheThreeChanges) {
    struct Case {
        const char* what;
        std::vector<int> before;
        NumberingKind kind;
        int n;
        std::vector<int> after;
    } cases[] = {
        {"close gaps from 1", {1, 2, 5, 9}, NumberingKind::renumber, 1, {1, 2, 3, 4}},
        {"close gaps from 3", {1, 2, 5, 9}, NumberingKind::renumber, 3, {1, 2, 3, 4}},
        {"close gaps from 6", {1, 2, 5, 9}, NumberingKind::renumber, 6, {1, 2, 5, 6}},
        {"two films share a cassette", {5, 5, 7}, NumberingKind::renumber, 1, {1, 1, 2}},
        {"0 kept by renumbering", {0, 4}, NumberingKind::renumber, 1, {0, 1}},
        {"insert 3", {1, 3, 4}, NumberingKind::insert, 3, {1, 4, 5}},
        {"0 kept by inserting", {0, 1}, NumberingKind::insert, 1, {0, 2}},
        {"delete 3 with two films", {1, 3, 3, 4}, NumberingKind::remove, 3, {1, 3}},
        {"delete a free number", {1, 4}, NumberingKind::remove, 2, {1, 3}},
        {"0 kept by deleting", {0, 2}, NumberingKind::remove, 1, {0, 1}},
    };
    // Renumbering from n leaves smaller numbers alone: from 6, {1, 2, 5, 9} keeps 5 and only 9
    // moves, to 6. Deleting 3 from {1, 3, 3, 4} drops both films and moves 4 down to 3.
    for (const Case& c : cases) {
        FilmCollection films;
        fill(films, c.before);
        EXPECT_EQ(applyNumbering(films, c.kind, static_cast<std::int16_t>(c.n)),
                  NumberingResult::changed)
            << c.what;
        EXPECT_EQ(numbers(films), c.after) << c.what;
        EXPECT_EQ(films.count(), c.after.size()) << c.what;
    }
}

TEST(CassetteNumbering, InputThatIsNoPositiveNumberChangesNothing) {
    for (const char* text : {"", "   ", "abc", "-5", "0", "3x"}) {
        EXPECT_EQ(numberingInput(text), 0) << text;
        FilmCollection films;
        fill(films, {1, 3, 3});
        // numberingInput() reports unusable text as 0, so 0 has to be a no-op even for the kind
        // that deletes films.
        EXPECT_EQ(applyNumbering(films, NumberingKind::remove, numberingInput(text)),
                  NumberingResult::unchanged)
            << text;
        EXPECT_EQ(numbers(films), (std::vector<int>{1, 3, 3})) << text;
    }
    EXPECT_EQ(numberingInput(" 12 "), 12);
}

TEST(CassetteNumbering, InsertingIsRefusedWhenTheLargestNumberIsTaken) {
    FilmCollection films;
    fill(films, {1, 32766, 32767});
    // Making room at 2 would push 32767 to 32768, which an int16_t can't hold. The whole change is
    // refused, so 32766 stays too.
    EXPECT_EQ(applyNumbering(films, NumberingKind::insert, 2), NumberingResult::noRoom);
    EXPECT_EQ(numbers(films), (std::vector<int>{1, 32766, 32767}));

    FilmCollection roomy;
    fill(roomy, {1, 32766});
    EXPECT_EQ(applyNumbering(roomy, NumberingKind::insert, 2), NumberingResult::changed);
    EXPECT_EQ(numbers(roomy), (std::vector<int>{1, 32767}));
}

}  // namespace
}  // namespace spulora
