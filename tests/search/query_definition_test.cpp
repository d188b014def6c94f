/*
 * Tests the text form of a stored query: what is written, what is read back and where reading
 * stops. The query's own criteria come first, up to "*SEND*", and the film part follows up to
 * "*END*". Helpers build a query with many fields set, turn it into text and compare two queries.
 * The last test does the same for a set of slots, each introduced by its own "*ABn*" line.
 */
#include "search/query_definition.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace spulora {
namespace {

// Fills the name, the four number texts and several film fields, so that a round trip covers both
// parts of the text form.
QueryDefinition fullQuery() {
    QueryDefinition q = createQuery();
    q.name = "Lieblinge";
    q.cassetteNumberText = "10-";
    q.positionText = "-3";
    q.yearText = "1990-1999";
    q.runningTimeText = "90";
    q.setTextOrAbsent(TextField::Title, "Ring");
    q.setTextOrAbsent(TextField::Country, "USA");
    q.addCategory("Krimi");
    q.addActor("Meier", "", true);
    q.addActor("Schulz", "", false);
    q.addCrewMember("", "Berg");
    return q;
}

std::string textOf(const QueryDefinition& q) {
    std::string out;
    writeQuery(out, q);
    return out;
}

void expectSameQuery(const QueryDefinition& read, const QueryDefinition& written) {
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.cassetteNumberText, written.cassetteNumberText);
    EXPECT_EQ(read.positionText, written.positionText);
    EXPECT_EQ(read.yearText, written.yearText);
    EXPECT_EQ(read.runningTimeText, written.runningTimeText);
    // The cast limits this comparison to the film part, which is why the query's own texts are
    // compared one by one above.
    EXPECT_EQ(static_cast<const FilmRecord&>(read), static_cast<const FilmRecord&>(written));
}

TEST(QueryDefinition, OnlyAYearTextHasItsExactTextForm) {
    QueryDefinition q = createQuery();
    q.yearText = "1990-";
    EXPECT_EQ(textOf(q), "*SJA*\r\n1990-\r\n*SEND*\r\n*END*\r\n");
}

TEST(QueryDefinition, TextFormReadsBackWhatWasWrittenAndStopsAfterItsEnd) {
    QueryDefinition q = fullQuery();
    // The line after the query stands for the next slot and must still be unread at the end.
    std::string text = textOf(q) + "*AB2*\r\n";
    const std::string ownLines =
        "*AN*\r\nLieblinge\r\n*SNR*\r\n10-\r\n*SRF*\r\n-3\r\n*SJA*\r\n1990-1999\r\n"
        "*SLZ*\r\n90\r\n*SEND*\r\n";
    // Only the query's own lines are compared literally; the film part behind them is covered by
    // reading it back.
    EXPECT_EQ(text.substr(0, ownLines.size()), ownLines);

    LineReader in(text);
    QueryDefinition read = createQuery();
    EXPECT_TRUE(readQuery(in, read));
    expectSameQuery(read, q);
    EXPECT_EQ(read.actor(0).name, "Meier");
    EXPECT_EQ(read.actor(0).isLead, 1);
    // Reading must consume "*END*" and nothing more, or the next query would lose its slot line.
    EXPECT_EQ(in.next(), "*AB2*");
}

TEST(QueryDefinition, AssignQueryCopiesCriteriaAndName) {
    QueryDefinition q = fullQuery();
    QueryDefinition copy = createQuery();
    copy.assignQuery(q);
    expectSameQuery(copy, q);
}

TEST(QueryDefinition, ATextFormThatEndsEarlyKeepsWhatWasRead) {
    struct Case {
        const char* text;
        const char* year;
        const char* title;
    } cases[] = {
        {"*SNR*\r\n5\r\n*SJA*\r\n1990-", "1990-", ""},                      // before "*SEND*"
        {"*SJA*\r\n1990-\r\n*SEND*\r\n*FT*\r\nRing\r\n", "1990-", "Ring"},  // in the film
        {"*SJA*", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LineReader in(c.text);
        QueryDefinition read = createQuery();
        // The result tells that "*END*" was not reached, yet values read so far stay. A last line
        // without a line break still counts, while a marker with no line after it leaves its value
        // empty.
        EXPECT_FALSE(readQuery(in, read));
        EXPECT_EQ(read.yearText, c.year);
        EXPECT_EQ(read.title(), c.title);
    }
}

TEST(QueryDefinition, UnknownLinesBeforeTheEndAreSkipped) {
    // "*FT*" means the film title only after "*SEND*". The earlier one is skipped together with
    // its "nicht", so the title becomes "Ring".
    LineReader in(
        "Unsinn\r\n*XY*\r\n*SLZ*\r\n-100\r\n*FT*\r\nnicht\r\n*SEND*\r\n*FT*\r\nRing\r\n"
        "*END*\r\n");
    QueryDefinition read = createQuery();
    EXPECT_TRUE(readQuery(in, read));
    EXPECT_EQ(read.runningTimeText, "-100");
    EXPECT_EQ(read.title(), "Ring");
    EXPECT_TRUE(read.name.empty());
}

TEST(QueryDefinition, ValuesNeverSpanLines) {
    QueryDefinition q = createQuery();
    q.name = "a\r\nb";
    q.yearText = "1\n2";
    // Each carriage return and each line feed becomes one blank, so "a\r\nb" gets two and "1\n2"
    // one. A break left in a value would put its rest on a line of its own, where a marker is
    // expected.
    EXPECT_EQ(textOf(q), "*AN*\r\na  b\r\n*SJA*\r\n1 2\r\n*SEND*\r\n*END*\r\n");
}

TEST(QueryDefinition, SlotsAreWrittenInOrderAndFoundByTheirLine) {
    QuerySlots slots;
    slots[1] = std::make_shared<QueryDefinition>();
    slots[1]->yearText = "1990-";
    slots[3] = std::make_shared<QueryDefinition>(fullQuery());
    std::string out;
    writeQuerySlots(out, slots);

    LineReader in(out);
    QuerySlots read;
    // `readQuery` stops behind "*END*", so each round starts at a slot line again.
    while (!in.atEnd()) {
        int slot = querySlotOf(in.next());
        // Stops the test before a -1 could be used as an index.
        ASSERT_GE(slot, 0);
        read[slot] = std::make_shared<QueryDefinition>();
        EXPECT_TRUE(readQuery(in, *read[slot]));
    }
    // Empty slots are not written at all, so they stay null after reading.
    EXPECT_FALSE(read[0]);
    EXPECT_FALSE(read[2]);
    ASSERT_TRUE(read[1] && read[3]);
    expectSameQuery(*read[1], *slots[1]);
    expectSameQuery(*read[3], *slots[3]);
    // The number in the text is one higher than the index: slot 1 is written as "*AB2*".
    EXPECT_TRUE(out.starts_with("*AB2*\r\n*SJA*\r\n"));

    struct Line {
        const char* text;
        int slot;
    } lines[] = {{"*AB1*", 0}, {"*AB4*", 3},   {"*AB0*", -1}, {"*AB5*", -1},
                 {"*AB1", -1}, {"*AB12*", -1}, {"", -1}};
    // The whole line has to match: 0, 5, a second digit or a missing closing star all give -1.
    for (const Line& l : lines) EXPECT_EQ(querySlotOf(l.text), l.slot) << l.text;
}

}  // namespace
}  // namespace spulora
