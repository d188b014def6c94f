/*
 * Checks how a film keeps its texts, plain lists, cast and crew while entries are added, renamed,
 * removed, copied and cleared. Cast and crew are held in sorted order, so the tests add entries
 * out of order, flatten the result with actorNames and crewLines, and compare plain string lists.
 * Adding many entries in one call is held against adding them singly, with the single adds as the
 * yardstick. Further tests pass a film's own texts back into it and repeat edits many times,
 * because new text can move the storage that earlier views point into. Each test builds its own
 * films, so none depends on another having run.
 */
#include "db/film_record.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spulora {
namespace {

// Input row of the ActorOrder table. The brace lists there fill the fields by position, so their
// order here must stay name, role, lead.
struct Actor {
    std::string name;
    std::string role;
    bool lead;
};

// Flattens the cast to "name|role|*", in stored order: a lead Ripley gives "Sigourney
// Weaver|Ripley|*", a supporting actor without a role "Tom Skerritt||". The strings own their
// bytes, so the result stays valid when the film is edited afterwards.
std::vector<std::string> actorNames(const FilmRecord& f) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < f.actorCount(); ++i) {
        ActorEntry a = f.actor(i);
        out.push_back(std::string(a.name) + "|" + std::string(a.role) + "|" +
                      (a.isLead ? "*" : ""));
    }
    return out;
}

// Same idea for the crew, as "profession:name". An entry without a profession keeps the colon, as
// in ":Paul Kern".
std::vector<std::string> crewLines(const FilmRecord& f) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < f.crewCount(); ++i) {
        CrewEntry c = f.crewMember(i);
        out.push_back(std::string(c.profession) + ":" + std::string(c.name));
    }
    return out;
}

// Sets every number and uses every kind of list, with the awkward values on purpose: an empty but
// present text, an actor without a role, an empty picture name and crew added out of order. Tests
// rely on the counts (three categories, two files, two pictures), so a change here shifts their
// indexes.
FilmRecord filledFilm() {
    FilmRecord f;
    f.cassetteNumber = 12;
    f.position = 2;
    f.year = 1979;
    f.runningTime = 117;
    f.setText(TextField::Title, "Alien");
    f.setText(TextField::Producer, "");  // present but empty
    f.setText(TextField::Country, "USA");
    for (auto c : {"Horror", "*Kult*", "Science-Fiction"}) f.addCategory(c);
    f.addActor("Sigourney Weaver", "Ripley", true);
    f.addActor("Tom Skerritt", "", false);
    f.addCrewMember("Musik", "Jerry Goldsmith");
    f.addCrewMember("Kamera", "Derek Vanlint");
    f.addFile("A.TXT");
    f.addFile("B.TXT");
    f.addPicture("A.BMP");
    f.addPicture("");
    return f;
}

// Order is lead flag, surname, first names, then time of adding; the role takes no part. If "Jr."
// counted as a surname, Karl Weber Jr. would land before Otto Lang, since J sorts before L. The
// byte order case rests on Z (0x5A) < z (0x7A) < 0x84.
TEST(FilmRecord, ActorOrder) {
    struct Case {
        const char* what;
        std::vector<Actor> added;
        std::vector<std::string> expected;
    } cases[] = {
        {"lead first, then surname, then first names, suffix is no surname",
         {{"Otto Lang", "", false},
          {"Eva Roth", "", true},
          {"Karl Weber Jr.", "", false},
          {"Anna Weber", "", false}},
         {"Eva Roth||*", "Otto Lang||", "Anna Weber||", "Karl Weber Jr.||"}},
        {"equal names keep the one added first in front",
         {{"Eva Roth", "Zeugin", false}, {"Eva Roth", "Kommissarin", false}},
         {"Eva Roth|Zeugin|", "Eva Roth|Kommissarin|"}},
        {"byte order: upper case before lower case and umlauts after z",
         {{"Hans \x84rger", "", false}, {"Hans zorn", "", false}, {"Hans Zorn", "", false}},
         {"Hans Zorn||", "Hans zorn||", "Hans \x84rger||"}},
        {"supporting roles never pass a lead",
         {{"Anna Adam", "", false}, {"Zoe Zander", "", true}, {"Bert Adam", "", true}},
         {"Bert Adam||*", "Zoe Zander||*", "Anna Adam||"}},
    };
    // Every row runs twice, through addActor and through one addActors call, against the same
    // expected list, so the two ways in cannot drift apart.
    for (const auto& c : cases) {
        FilmRecord one, many;
        std::vector<ActorLine> lines;
        for (const auto& a : c.added) {
            one.addActor(a.name, a.role, a.lead);
            lines.push_back(ActorLine{a.name, a.role, static_cast<std::uint8_t>(a.lead)});
        }
        many.addActors(lines);
        EXPECT_EQ(actorNames(one), c.expected) << c.what;
        EXPECT_EQ(actorNames(many), c.expected) << c.what << " (added at once)";
    }
}

// Profession decides first and an empty one sorts before all others; within a profession the
// surname and then the first names decide, as for actors. The two identical Anna Weber lines must
// both survive: adding does not merge duplicates.
TEST(FilmRecord, CrewOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> added;
        std::vector<std::string> expected;
    } cases[] = {
        {"by profession",
         {{"Musik", "Paul Kern"}, {"Kamera", "Eva Roth"}},
         {"Kamera:Eva Roth", "Musik:Paul Kern"}},
        {"no profession first",
         {{"Kamera", "Eva Roth"}, {"", "Paul Kern"}},
         {":Paul Kern", "Kamera:Eva Roth"}},
        {"same profession by name order, equal keys keep earlier first",
         {{"Musik", "Karl Weber"},
          {"Musik", "Anna Weber"},
          {"Musik", "Otto Lang"},
          {"Musik", "Anna Weber"}},
         {"Musik:Otto Lang", "Musik:Anna Weber", "Musik:Anna Weber", "Musik:Karl Weber"}},
    };
    for (const auto& c : cases) {
        FilmRecord one, many;
        std::vector<CrewLine> lines;
        for (const auto& [profession, name] : c.added) {
            one.addCrewMember(profession, name);
            lines.push_back(CrewLine{profession, name});
        }
        many.addCrewMembers(lines);
        EXPECT_EQ(crewLines(one), c.expected) << c.what;
        EXPECT_EQ(crewLines(many), c.expected) << c.what << " (added at once)";
    }
}

// Each CR, LF and 0x1A (the DOS end-of-file character) turns into one space and is not dropped, so
// lengths stay the same: the five bytes of "A\r\nB\x1A" become "A  B ". A line break kept in a
// text would split its line in the database file.
TEST(FilmRecord, TextsHoldNoLineBreaks) {
    FilmRecord f;
    f.setText(TextField::Title, "A\r\nB\x1A");
    f.addActor("Eva\nRoth", "Kommi\rssarin", true);
    f.addCrewMember("Ka\x1Amera", "Paul");
    EXPECT_EQ(f.title(), "A  B ");
    EXPECT_EQ(f.actor(0).name, "Eva Roth");
    EXPECT_EQ(f.actor(0).role, "Kommi ssarin");
    EXPECT_EQ(f.crewMember(0).profession, "Ka mera");
}

// Lists in a file are mostly sorted already (ascending, or descending as the reader adds
// them); every order must give what adding one by one gives.
TEST(FilmRecord, AddActorsInAnyOrderEqualsOneByOne) {
    // The third row guards against sorting by plain reversal: turning Eva A, Eva B, Anna around
    // would give Anna, Eva B, Eva A, while single adds keep A before B. The last two rows cover
    // one entry and none.
    std::vector<std::vector<ActorLine>> cases = {
        {{"Anna Adler", "", 1}, {"Bert Berg", "", 1}, {"Carl Cohn", "", 0}},
        {{"Carl Cohn", "", 0}, {"Bert Berg", "", 1}, {"Anna Adler", "", 1}},
        {{"Eva Roth", "A", 0}, {"Eva Roth", "B", 0}, {"Anna Adler", "", 0}},
        {{"Anna Adler", "", 0}, {"Eva Roth", "B", 0}, {"Eva Roth", "A", 0}},
        {{"Otto Lang", "", 0}},
        {},
    };
    for (const auto& lines : cases) {
        FilmRecord one, many;
        for (const auto& l : lines) one.addActor(l.name, l.role, l.isLead != 0);
        many.addActors(lines);
        EXPECT_EQ(actorNames(one), actorNames(many));
    }
}

TEST(FilmRecord, AddActorsAfterExistingEntriesEqualsOneByOne) {
    FilmRecord one, many;
    for (FilmRecord* f : {&one, &many}) {
        f->addActor("Eva Roth", "A", false);
        f->addActor("Otto Lang", "", true);
    }
    // Two of these tie with actors already present and must go behind them: "B" after "A" for Eva
    // Roth, "C" after the entry without a role for Otto Lang. Anna Roth goes in front of both Eva
    // Roths by first name.
    std::vector<ActorLine> lines = {
        {"Eva Roth", "B", 0}, {"Otto Lang", "C", 1}, {"Anna Roth", "", 0}};
    for (const auto& l : lines) one.addActor(l.name, l.role, l.isLead != 0);
    many.addActors(lines);
    EXPECT_EQ(actorNames(one), actorNames(many));
    EXPECT_EQ(actorNames(one),
              (std::vector<std::string>{"Otto Lang||*", "Otto Lang|C|*", "Anna Roth||",
                                        "Eva Roth|A|", "Eva Roth|B|"}));
}

// Finding needs name, role and lead flag to match exactly and yields the index in sorted order. An
// empty role is a value, not a wildcard; otherwise the first search would stop at index 0.
TEST(FilmRecord, FindAndRemoveEntries) {
    FilmRecord f;
    f.addActor("Eva Roth", "Kommissarin", true);
    f.addActor("Eva Roth", "", true);
    f.addCrewMember("Kamera", "Paul Kern");
    EXPECT_EQ(f.findActor("Eva Roth", "", true), std::optional<std::size_t>(1));
    EXPECT_EQ(f.findActor("Eva Roth", "Kommissarin", false), std::nullopt);
    EXPECT_EQ(f.findCrewMember("Kamera", "Paul Kern"), std::optional<std::size_t>(0));
    // An empty profession does not match "Kamera" either.
    EXPECT_EQ(f.findCrewMember("", "Paul Kern"), std::nullopt);
    f.removeActor(7);  // not in the list: nothing happens
    f.removeActor(0);
    EXPECT_EQ(actorNames(f), std::vector<std::string>{"Eva Roth||*"});
    f.removeCrewMember(0);
    EXPECT_EQ(f.crewCount(), 0u);
}

// A rename changes every entry of that name, whatever its role or lead flag, and sorts each one in
// again. Anna's supporting entry moves from the middle to behind Bert Berg, while her lead entry
// stays in front because the flag outranks the name.
TEST(FilmRecord, RenameMovesEntriesToTheirNewPlaceOnce) {
    FilmRecord f;
    f.addActor("Anna Adam", "Zeugin", false);
    f.addActor("Bert Berg", "", false);
    f.addActor("Anna Adam", "", true);
    f.renameActor("Anna Adam", "Zoe Zander");
    EXPECT_EQ(actorNames(f),
              (std::vector<std::string>{"Zoe Zander||*", "Bert Berg||", "Zoe Zander|Zeugin|"}));
    // Renaming to the same name must neither lose nor double entries.
    f.renameActor("Zoe Zander", "Zoe Zander");
    EXPECT_EQ(f.actorCount(), 3u);

    f.addCrewMember("Kamera", "Paul Kern");
    f.addCrewMember("Musik", "Paul Kern");
    f.addCrewMember("Musik", "Eva Roth");
    f.renameCrewName("Paul Kern", "Anna Adam");
    EXPECT_EQ(crewLines(f),
              (std::vector<std::string>{"Kamera:Anna Adam", "Musik:Anna Adam", "Musik:Eva Roth"}));
    // Changing the profession changes the first sort key, so the former Kamera entry moves from
    // the front to behind both Musik entries.
    f.renameProfession("Kamera", "Ton");
    EXPECT_EQ(crewLines(f),
              (std::vector<std::string>{"Musik:Anna Adam", "Musik:Eva Roth", "Ton:Anna Adam"}));
}

// Texts handed out by a film may be passed back into the same film: the result equals the
// same edits made with copies of those texts.
TEST(FilmRecord, OwnTextsCanBePassedBack) {
    auto edit = [](FilmRecord& f, bool copies) {
        // Gives back either the view into the film itself or a view of a copy, so one edit script
        // can run both ways.
        auto pass = [copies](std::string_view v) -> std::string_view {
            // Two slots used in turn, because some calls below pass two texts at once; with a
            // single slot the second copy would overwrite the first before the call. A returned
            // view holds only until the second pass after it.
            static std::string keep[2];
            static int next = 0;
            if (!copies) return v;
            std::string& slot = keep[next++ % 2];
            slot = v;
            return slot;
        };
        std::string longName(200, 'x');
        f.setText(TextField::Title, "Alien");
        for (int i = 0; i < 40; ++i) {
            f.addActor(longName + std::to_string(i), "Rolle", false);
            f.addCrewMember("Kamera", longName + std::to_string(i));
        }
        // Repeated, so that the pool grows and is compacted in between; shrinkToFit makes
        // the next text that is added move the pool.
        for (int i = 0; i < 100; ++i) {
            f.shrinkToFit();
            f.setText(TextField::Producer, pass(f.actor(i % 7).name));
            f.shrinkToFit();
            f.setText(TextField::Director, pass(f.text(TextField::Producer)));
            f.shrinkToFit();
            f.addActor(pass(f.actor(0).name), pass(f.actor(1).name), true);
            f.shrinkToFit();
            f.addActor("Neu", pass(f.actor(2).name), false);
            f.shrinkToFit();
            f.addCrewMember(pass(f.crewMember(3).name), pass(f.crewMember(4).name));
            // Each round adds two actors and removes one, so the cast grows from 40 to 140 and
            // removed texts pile up between the additions.
            f.removeActor(5);
        }
        f.setText(TextField::Producer, pass(f.title()));
        // The name searched for belongs to an entry that the rename itself rewrites. "Z" sorts
        // before the x names, so a renamed entry leaves the last place and the next turn picks
        // another while such names remain.
        for (int i = 0; i < 40; ++i) f.renameActor(pass(f.actor(f.actorCount() - 1).name), "Z");
        // Both arguments are views into the film here. The title goes to the producer above and
        // comes back below, which is why it must still read "Alien" at the end.
        f.renameCrewName(pass(f.crewMember(0).name), pass(f.title()));
        f.setText(TextField::Title, pass(f.text(TextField::Producer)));
    };
    FilmRecord aliased, copied;
    edit(aliased, false);
    edit(copied, true);
    EXPECT_EQ(aliased, copied);
    EXPECT_EQ(aliased.title(), "Alien");
    EXPECT_EQ(aliased.crewMember(0).name, "Alien");
}

// Texts are cut to 255 bytes, list entries to what their line of a database file holds.
TEST(FilmRecord, TextsAreCutTo255BytesAndListEntriesToTheirFileLine) {
    FilmRecord f;
    // 300 bytes exceed every limit. The name or profession claims the line first and the role or
    // crew name gets what is left, here nothing. The sizes follow from 255 less the fixed
    // characters: 255 - 1 = 254 for a category, 255 - 3 = 252 for an actor's name or a profession.
    std::string text(300, 'a');
    f.setText(TextField::Title, text);
    f.addCategory(text);
    f.addActor(text, text, true);
    f.addCrewMember(text, text);
    EXPECT_EQ(f.title().size(), 255u);
    EXPECT_EQ(f.listEntry(ListField::Categories, 0).size(), 254u);  // " " value
    EXPECT_EQ(f.actor(0).role, "");                                 // the end of the line
    EXPECT_EQ(f.actor(0).name.size(), 252u);                        // " " name " *"
    EXPECT_EQ(f.crewMember(0).name, "");
    EXPECT_EQ(f.crewMember(0).profession.size(), 252u);  // " " profession ": "
}

// Editing one plain list keeps its order and leaves the other lists, the cast and the crew
// (which share the film's entry array) alone.
TEST(FilmRecord, PlainListEntriesAreReplacedAndRemovedInPlace) {
    auto entries = [](const FilmRecord& f, ListField list) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < f.listSize(list); ++i) out.emplace_back(f.listEntry(list, i));
        return out;
    };
    FilmRecord f = filledFilm();
    // A second, unedited film supplies the expected values for everything the edits must leave
    // alone.
    FilmRecord untouched = filledFilm();
    f.setListEntry(ListField::Files, 0, "NEU.TXT");
    // Entry 0 is written over entry 2 and entry 1 is then removed, which leaves the text of entry
    // 0 twice.
    f.setListEntry(ListField::Categories, 2, f.listEntry(ListField::Categories, 0));  // own text
    f.removeListEntry(ListField::Categories, 1);
    f.removeListEntry(ListField::Pictures, 7);    // beyond the list: nothing
    // Index 2 is just past the two pictures: setting there does not append.
    f.setListEntry(ListField::Pictures, 2, "X");  // beyond the list: nothing
    f.setListEntry(ListField::Pictures, 1, std::string(300, 'b'));
    EXPECT_EQ(entries(f, ListField::Categories),
              (std::vector<std::string>{entries(untouched, ListField::Categories)[0],
                                        entries(untouched, ListField::Categories)[0]}));
    EXPECT_EQ(entries(f, ListField::Files),
              (std::vector<std::string>{"NEU.TXT", entries(untouched, ListField::Files)[1]}));
    EXPECT_EQ(f.listEntry(ListField::Pictures, 0), untouched.listEntry(ListField::Pictures, 0));
    EXPECT_EQ(f.listEntry(ListField::Pictures, 1), std::string(254, 'b'));  // " " value
    EXPECT_EQ(actorNames(f), actorNames(untouched));
    EXPECT_EQ(crewLines(f), crewLines(untouched));
    // Only two files exist, so the third removal meets an empty list and must not eat into the
    // pictures.
    for (int i = 0; i < 3; ++i) f.removeListEntry(ListField::Files, 0);
    EXPECT_EQ(f.listSize(ListField::Files), 0u);
    EXPECT_EQ(f.listSize(ListField::Pictures), 2u);
}

TEST(FilmRecord, DeepCopyAssignClearAndIsEmpty) {
    FilmRecord source = filledFilm();
    FilmRecord copy;
    copy.setText(TextField::Director, "Alt");
    copy.assign(source);
    EXPECT_FALSE(copy.isPresent(TextField::Director));  // cleared first
    EXPECT_FALSE(copy.isPresent(TextField::Producer));  // present but empty becomes absent
    EXPECT_TRUE(source.isPresent(TextField::Producer));
    // Equality tells an empty text from an absent one, so the copy matches its source only once
    // the empty producer is put back.
    copy.setText(TextField::Producer, "");
    EXPECT_EQ(copy, source);

    // Clearing the source must not reach the copy, whose entries are all read again below.
    source.clear();
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(source, FilmRecord());
    EXPECT_EQ(copy.listSize(ListField::Categories), 3u);
    EXPECT_EQ(copy.listEntry(ListField::Categories, 1), "*Kult*");
    EXPECT_EQ(copy.listEntry(ListField::Files, 1), "B.TXT");
    EXPECT_EQ(copy.listSize(ListField::Pictures), 2u);
    EXPECT_EQ(actorNames(copy),
              (std::vector<std::string>{"Sigourney Weaver|Ripley|*", "Tom Skerritt||"}));
    EXPECT_EQ(crewLines(copy),
              (std::vector<std::string>{"Kamera:Derek Vanlint", "Musik:Jerry Goldsmith"}));

    FilmRecord other = filledFilm();
    copy.clear();
    EXPECT_EQ(other, filledFilm());
    // Assigning clears the target first, yet a film assigned to itself must keep its contents. The
    // empty producer still becomes absent, as in any other assign.
    other.assign(other);
    EXPECT_FALSE(other.isPresent(TextField::Producer));
    EXPECT_EQ(other.title(), "Alien");
}

// Each change touches one field of a fresh film, so a field that isEmpty or clear overlooks shows
// up by its index. Empty strings count as content here: a present text or a list entry makes the
// film non-empty even with no characters in it.
TEST(FilmRecord, IsEmptyLooksAtEveryField) {
    using Change = void (*)(FilmRecord&);
    Change changes[] = {
        [](FilmRecord& f) { f.cassetteNumber = 1; },
        [](FilmRecord& f) { f.position = -1; },
        [](FilmRecord& f) { f.year = 1; },
        [](FilmRecord& f) { f.runningTime = 1; },
        [](FilmRecord& f) { f.setText(TextField::Country, ""); },
        [](FilmRecord& f) { f.addPicture(""); },
        [](FilmRecord& f) { f.addFile(""); },
        [](FilmRecord& f) { f.addCategory(""); },
        [](FilmRecord& f) { f.addActor("", "", false); },
        [](FilmRecord& f) { f.addCrewMember("", ""); },
    };
    EXPECT_TRUE(FilmRecord().isEmpty());
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        FilmRecord f;
        changes[i](f);
        EXPECT_FALSE(f.isEmpty()) << i;
        f.clear();
        EXPECT_TRUE(f.isEmpty()) << i;
    }
    FilmRecord f;
    // Unlike setText, this call leaves the field absent when given an empty string.
    f.setTextOrAbsent(TextField::Title, "");
    EXPECT_TRUE(f.isEmpty());
}

// Every round ends with no actors and one title, so all other text written on the way is left over
// from replaced or removed entries.
TEST(FilmRecord, RepeatedEditsDoNotGrowWithoutBound) {
    FilmRecord f;
    std::string text(250, 'y');
    for (int i = 0; i < 10000; ++i) {
        // 251 bytes stay below the cut at 255, so the final digit survives; the last round gives
        // 9999 % 10 = 9.
        f.setText(TextField::Title, text + std::to_string(i % 10));
        // No actor is present at this point, so this rename must find nothing and change nothing.
        f.renameActor("a", "b");
        f.addActor("a", text, false);
        f.renameActor("a", "c");
        f.removeActor(0);
    }
    f.shrinkToFit();
    EXPECT_EQ(f.actorCount(), 0u);
    EXPECT_EQ(f.title(), text + "9");
}

}  // namespace
}  // namespace spulora
