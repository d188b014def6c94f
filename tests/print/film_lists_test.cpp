#include "print/film_lists.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/cp850_literal.hpp"
#include "print/film_print_job.hpp"
#include "print/recording_spooler.hpp"

// The three film lists through the recording print system. Its A4 page with 10 mm strips and
// margins of 20 mm put the text area's top at device y 2670, its bottom at 100 (150 with page
// numbers), the left margin at device x 100 and the right one at 1800. Line pitches: 46 at
// scale 1.0, 65 at 1.4, 93 at 2.0; a separator takes the half step of 15.
namespace spulora {
namespace {

using namespace spulora::literals;

constexpr int kTop = 2670;
constexpr int kPitch = 46;

struct Film {
    const char* title;
    std::int16_t cassette = 0;
    std::int16_t position = 0;
    std::int16_t minutes = 0;
    bool longPlay = false;
};

// One thing drawn: a text ("" texts left out) or a separator ("----"), with its page.
struct Drawn {
    int page;
    int x;
    int y;
    std::string text;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{" << d.page << ", " << d.x << ", " << d.y << ", \"" << d.text << "\"}";
}
using Drawing = std::vector<Drawn>;

class FilmLists : public ::testing::Test {
protected:
    static std::shared_ptr<RecordingSpooler> oneQueue() {
        auto spooler = std::make_shared<RecordingSpooler>();
        spooler->queueList = {{"Q", "", "DRV.Model"}};
        spooler->defaultQueueValue = "Q";
        return spooler;
    }

    FilmLists() {
        device.selectDefaultQueue();
        // Only the layouts' own options are on unless a test says otherwise.
        settings.shortListTitle.clear();
        settings.occupancyTitle.clear();
        settings.longListTitle.clear();
        settings.shortListRunningTime = 0;
        settings.occupancyRunningTime = 0;
        settings.occupancySpace = 0;
    }

    void add(std::initializer_list<Film> films) {
        for (const Film& f : films) {
            FilmRecord film;
            if (f.title != nullptr) film.setText(TextField::Title, f.title);
            film.cassetteNumber = f.cassette;
            film.position = f.position;
            film.runningTime = f.minutes;
            if (f.longPlay) film.setText(TextField::RecordingMode, "lp");
            collection.insertFilm(film);
        }
    }
    // `count` films "<prefix> 1" ... on one cassette.
    void addCassette(std::int16_t cassette, int count, const std::string& prefix) {
        for (int i = 1; i <= count; ++i) {
            FilmRecord film;
            film.setText(TextField::Title, prefix + " " + std::to_string(100 + i));
            film.cassetteNumber = cassette;
            film.position = static_cast<std::int16_t>(i);
            collection.insertFilm(film);
        }
    }

    Drawing print(FilmListKind kind, int tapeLength = kDefaultTapeLength) {
        EXPECT_EQ(printFilmList(device, collection, kind, settings, tapeLength),
                  PrintOutcome::printed);
        EXPECT_EQ(spooler->jobs.size(), 1u);
        Drawing out;
        int page = 1;
        for (const PrintOp& op : spooler->lastJob().ops) {
            if (op.kind == PrintOp::Kind::NewFrame) ++page;
            if (op.kind == PrintOp::Kind::Text && !op.text.empty())
                out.push_back({page, op.x, op.y, op.text});
            if (op.kind == PrintOp::Kind::LineTo) out.push_back({page, op.x, op.y, "----"});
        }
        return out;
    }

    std::shared_ptr<RecordingSpooler> spooler = oneQueue();
    PrinterDevice device{spooler};
    FilmCollection collection;
    PrintSettings settings;
};

// A title too long for its line is cut before the running time (20 before it), or at the right
// margin without one; no text ends beyond the margin (device x 1800). A byte is 24.6875 wide.
TEST_F(FilmLists, LongTitlesAreCutBeforeTheRunningTimeAndAtTheMargin) {
    const std::string title(80, 'T');
    add({{title.c_str(), 3, 1, 132}, {(title + "2").c_str(), 4, 1, 0}});
    settings.shortListCassette = 1;
    settings.shortListRunningTime = 1;
    settings.occupancyCassette = 1;
    settings.occupancyRunningTime = 1;
    for (FilmListKind kind : {FilmListKind::shortList, FilmListKind::occupancy}) {
        spooler->jobs.clear();
        Drawing drawn;
        for (const Drawn& d : print(kind))
            if (d.text != "----") drawn.push_back(d);
        // "132 min." starts at 1800 - 197 = 1603: the title from 230 ends by 1583, so it keeps
        // (1583 - 230) / 24.6875 = 54 bytes; without a time it reaches the margin: 63 bytes.
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(drawn[1], (Drawn{1, 230, drawn[1].y, std::string(54, 'T')}));
        EXPECT_EQ(drawn[2], (Drawn{1, 1603, drawn[1].y, "132 min."}));
        EXPECT_EQ(drawn[4], (Drawn{1, 230, drawn[4].y, std::string(63, 'T')}));
    }
    // Without the cassette column the title starts at the left margin.
    settings.shortListCassette = 0;
    spooler->jobs.clear();
    const Drawing drawn = print(FilmListKind::shortList);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, std::string(60, 'T'));  // (1583 - 100) / 24.6875 = 60.07
    EXPECT_EQ(drawn[2].text, std::string(68, 'T'));  // (1800 - 100) / 24.6875 = 68.86
}

TEST_F(FilmLists, ShortListPrintsCassetteTitleAndTimeColumns) {
    add({{"Brazil", 4, 1, 132}, {"Alien", 0, 0, 0}, {nullptr, 2, 1, 90}});
    settings.shortListCassette = 1;
    settings.shortListRunningTime = 1;
    // A time of 0 prints nothing even with the column on; cassette 0 leaves its column empty;
    // the film without title comes first and prints an empty title. "132 min." is 8 bytes of
    // 24.6875.
    EXPECT_EQ(print(FilmListKind::shortList),
              (Drawing{{1, 100, kTop - kPitch, "2"},
                       {1, 1800 - 172, kTop - kPitch, "90 min."},
                       {1, 100 + 130, kTop - 2 * kPitch, "Alien"},
                       {1, 100, kTop - 3 * kPitch, "4"},
                       {1, 100 + 130, kTop - 3 * kPitch, "Brazil"},
                       {1, 1800 - 197, kTop - 3 * kPitch, "132 min."}}));
    EXPECT_TRUE(spooler->lastJob().finished);

    settings.shortListCassette = 0;
    settings.shortListRunningTime = 0;
    spooler->jobs.clear();
    EXPECT_EQ(print(FilmListKind::shortList), (Drawing{{1, 100, kTop - 2 * kPitch, "Alien"},
                                                       {1, 100, kTop - 3 * kPitch, "Brazil"}}));
}

TEST_F(FilmLists, HeadingsPutTitleAndSubtitleAtTheirScales) {
    add({{"Alien"}});
    struct Case {
        const char* title;
        const char* subtitle;
        std::vector<int> lines;  // y of title and subtitle as printed, then of the first film
    };
    // Title (93) + empty line (93); subtitle (65) + empty line (65); between both an empty
    // line at scale 1.0 (46).
    const Case cases[] = {
        {"", "", {kTop - 46}},
        {"Filme", "", {kTop - 93, kTop - 186 - 46}},
        {"", "Sommer", {kTop - 65, kTop - 130 - 46}},
        {"Filme", "Sommer", {kTop - 93, kTop - 93 - 46 - 65, kTop - 93 - 46 - 130 - 46}},
    };
    for (const Case& c : cases) {
        settings.shortListTitle = c.title;
        settings.shortListSubtitle = c.subtitle;
        spooler->jobs.clear();
        std::vector<int> lines;
        for (const Drawn& d : print(FilmListKind::shortList)) lines.push_back(d.y);
        EXPECT_EQ(lines, c.lines) << c.title << "/" << c.subtitle;
    }
    // The title and subtitle are centred, the title's font twice the size.
    spooler->jobs.clear();
    const Drawing drawn = print(FilmListKind::shortList);
    EXPECT_EQ(drawn[0].x, 100 + (1700 - 246) / 2);  // 5 bytes of 49.39
    EXPECT_EQ(drawn[1].x, 100 + (1700 - 207) / 2);  // 6 bytes of 34.57
}

TEST_F(FilmLists, OccupancyListGroupsCassettesBetweenSeparators) {
    // Title order is A, B, C, D; cassette 0 comes first with an empty cassette column.
    add({{"D", 3, 2}, {"C", 3, 1}, {"B", 0, 0}, {"A", 1, 1, 95}});
    settings.occupancyCassette = 1;
    settings.occupancyRunningTime = 1;
    EXPECT_EQ(print(FilmListKind::occupancy),
              (Drawing{{1, 1800, kTop - 15, "----"},
                       {1, 230, kTop - 15 - kPitch, "B"},
                       {1, 1800, kTop - 30 - kPitch, "----"},
                       {1, 100, kTop - 30 - 2 * kPitch, "1"},
                       {1, 230, kTop - 30 - 2 * kPitch, "A"},
                       {1, 1800 - 172, kTop - 30 - 2 * kPitch, "95 min."},
                       {1, 1800, kTop - 45 - 2 * kPitch, "----"},
                       {1, 100, kTop - 45 - 3 * kPitch, "3"},
                       {1, 230, kTop - 45 - 3 * kPitch, "C"},
                       {1, 100, kTop - 45 - 4 * kPitch, "3"},
                       {1, 230, kTop - 45 - 4 * kPitch, "D"},
                       {1, 1800, kTop - 60 - 4 * kPitch, "----"}}));
    // The collection keeps its title order.
    EXPECT_EQ(collection.at(0).title(), "A");
    EXPECT_EQ(collection.at(3).title(), "D");
}

// The figures stand in the separator above each numbered cassette's films, in half-size print
// (12.34375 a byte) ending 250 before the right margin, 6 below the rule, which leaves them a
// gap of 20 on either side.
TEST_F(FilmLists, OccupancyFiguresStandOnTheSeparatorAboveEachCassette) {
    add({{"D", 3, 2}, {"C", 3, 1, 91, true}, {"B", 0, 0, 120}, {"A", 1, 1, 230}, {"E", 1, 2, 15}});
    settings.occupancyCassette = 1;
    settings.occupancySpace = 1;
    const std::string one = "Kassette 1: 245 min belegt, -5 min frei (überbelegt)"_cp;
    const std::string three = "Kassette 3: 46 min belegt, 194 min frei, 1 Film ohne Laufzeit";
    auto width = [](const std::string& text) {
        return static_cast<int>(static_cast<double>(text.size()) * 12.34375);
    };
    EXPECT_EQ(print(FilmListKind::occupancy),
              (Drawing{{1, 1800, kTop - 15, "----"},  // cassette 0: no figures
                       {1, 230, kTop - 15 - kPitch, "B"},
                       {1, 1550 - width(one) - 20, kTop - 30 - kPitch, "----"},
                       {1, 1800, kTop - 30 - kPitch, "----"},
                       {1, 1550 - width(one), kTop - 36 - kPitch, one},
                       {1, 100, kTop - 30 - 2 * kPitch, "1"},
                       {1, 230, kTop - 30 - 2 * kPitch, "A"},
                       {1, 100, kTop - 30 - 3 * kPitch, "1"},
                       {1, 230, kTop - 30 - 3 * kPitch, "E"},
                       {1, 1550 - width(three) - 20, kTop - 45 - 3 * kPitch, "----"},
                       {1, 1800, kTop - 45 - 3 * kPitch, "----"},
                       {1, 1550 - width(three), kTop - 51 - 3 * kPitch, three},
                       {1, 100, kTop - 45 - 4 * kPitch, "3"},
                       {1, 230, kTop - 45 - 4 * kPitch, "C"},
                       {1, 100, kTop - 45 - 5 * kPitch, "3"},
                       {1, 230, kTop - 45 - 5 * kPitch, "D"},
                       {1, 1800, kTop - 60 - 5 * kPitch, "----"}}));
    // The figures are printed in the half-size font, the films in the full one.
    double filmHeight = 0;
    double figuresHeight = 0;
    double current = 0;
    for (const PrintOp& op : spooler->lastJob().ops) {
        if (op.kind == PrintOp::Kind::CreateFont) current = op.boxHeight;
        if (op.kind == PrintOp::Kind::Text && op.text == "A") filmHeight = current;
        if (op.kind == PrintOp::Kind::Text && op.text == one) figuresHeight = current;
    }
    EXPECT_GT(filmHeight, 0);
    EXPECT_DOUBLE_EQ(figuresHeight, filmHeight / 2);

    // The tape length decides what is free; switched off, the list prints as it always did.
    spooler->jobs.clear();
    EXPECT_EQ(print(FilmListKind::occupancy, 300)[4].text,
              "Kassette 1: 245 min belegt, 55 min frei");
    settings.occupancySpace = 0;
    spooler->jobs.clear();
    for (const Drawn& d : print(FilmListKind::occupancy)) {
        EXPECT_EQ(d.text.find("Kassette"), std::string::npos) << d;
        if (d.text == "----") {
            EXPECT_EQ(d.x, 1800);
        }
    }
}

// With the figures the lists keep every line, rule height and page of the list without them,
// also where a cassette moves to the next page; each numbered cassette has its figures once,
// on the page of its first film, directly above it.
TEST_F(FilmLists, OccupancyFiguresMoveNoLine) {
    struct Case {
        int filler;
        int groupSize;
        bool filmWithoutCassette = false;  // one more line and one more separator first
    };
    // With a film without cassette first and 54 filler lines the last one sits at 110: the
    // half step of the separator would leave the text area, so cassette 2 starts the next
    // page without a rule.
    const Case cases[] = {{53, 3},  {52, 3}, {51, 3}, {52, 10},
                          {51, 10}, {52, 2}, {53, 1}, {54, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("filler " + std::to_string(c.filler) + ", group " +
                     std::to_string(c.groupSize));
        collection.clear();
        if (c.filmWithoutCassette) addCassette(0, 1, "Z");
        addCassette(1, c.filler, "A");
        addCassette(2, c.groupSize, "B");
        addCassette(3, 2, "C");
        settings.occupancySpace = 0;
        spooler->jobs.clear();
        const Drawing plain = print(FilmListKind::occupancy);
        settings.occupancySpace = 1;
        spooler->jobs.clear();
        const Drawing withFigures = print(FilmListKind::occupancy);

        Drawing withoutFigures;
        std::vector<Drawn> figures;
        for (std::size_t i = 0; i < withFigures.size(); ++i) {
            Drawn d = withFigures[i];
            if (d.text.starts_with("Kassette ")) {
                figures.push_back(d);
                // The next thing drawn is the cassette's first film, one line lower.
                ASSERT_LT(i + 1, withFigures.size());
                EXPECT_EQ(withFigures[i + 1].page, d.page);
                EXPECT_EQ(withFigures[i + 1].y, d.y + 6 - kPitch);
                continue;
            }
            if (d.text == "----" && d.x != 1800) continue;  // the rule's part left of the gap
            withoutFigures.push_back(d);
        }
        EXPECT_EQ(withoutFigures, plain);
        ASSERT_EQ(figures.size(), 3u);
        EXPECT_TRUE(figures[0].text.starts_with("Kassette 1: 0 min belegt, 240 min frei, "));
        EXPECT_TRUE(figures[1].text.starts_with("Kassette 2: "));
        EXPECT_TRUE(figures[2].text.starts_with("Kassette 3: "));
        if (c.filmWithoutCassette) {
            EXPECT_EQ(figures[1], (Drawn{2, figures[1].x, kTop - 6, figures[1].text}));
        }
    }
}

// After the first separator and `filler` lines of cassette 1 and its closing separator, the
// current line sits at 2640 - 46 * filler; the text area ends at 100. With 51 filler lines
// four more lines fit, with 52 three lines but not the separator after them, with 53 two.
TEST_F(FilmLists, ACassetteStartsOnANewPageUnlessItsFirstLinesFit) {
    struct Case {
        int filler;
        int groupSize;
        bool moves;
    };
    const Case cases[] = {
        {53, 3, true},  {52, 3, true},  {51, 3, false}, {52, 10, true},
        {51, 10, false}, {52, 2, false}, {53, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("filler " + std::to_string(c.filler) + ", group " +
                     std::to_string(c.groupSize));
        collection.clear();
        spooler->jobs.clear();
        addCassette(1, c.filler, "A");
        addCassette(2, c.groupSize, "B");
        const Drawing drawn = print(FilmListKind::occupancy);
        const auto first = std::find_if(drawn.begin(), drawn.end(),
                                        [](const Drawn& d) { return d.text == "B 101"; });
        ASSERT_NE(first, drawn.end());
        const Drawn& before = *(first - 1);
        EXPECT_EQ(before.text, "----");
        if (c.moves) {
            // The old page ends with cassette 1's separator, the new one starts with one.
            EXPECT_EQ(first->page, 2);
            EXPECT_EQ(before.page, 2);
            EXPECT_EQ(before.y, kTop - 15);
            EXPECT_EQ((first - 2)->text, "----");
            EXPECT_EQ((first - 2)->page, 1);
        } else {
            EXPECT_EQ(first->page, 1);
        }
        EXPECT_EQ(drawn.back().text, "----");
    }
}

TEST_F(FilmLists, PageNumbersSitInTheLargerBottomMargin) {
    addCassette(1, 60, "A");
    settings.occupancyPageNumbers = 1;
    const Drawing drawn = print(FilmListKind::occupancy);
    // The text area ends at 150: 54 lines below the separator on the first page.
    EXPECT_EQ(drawn[54].text, "A 154");
    EXPECT_EQ(drawn[55].text, "1");
    EXPECT_EQ(drawn[55].y, 150);
    EXPECT_EQ(drawn[56], (Drawn{2, 100, kTop - kPitch, "A 155"}));
    EXPECT_EQ(drawn.back().text, "2");
    EXPECT_EQ(drawn.back().page, 2);
    EXPECT_EQ(drawn.back().y, 150);
}

TEST_F(FilmLists, LongListPrintsEachSheetWithTheFilmDataSwitches) {
    add({{"Brazil", 4, 2, 132}, {"Alien", 1, 1, 117}});
    settings.longListTitle = "Alle Filme";
    settings.setPrints(FilmDataField::Position, false);
    settings.setPrints(FilmDataField::RunningTime, false);
    std::vector<std::string> texts;
    for (const Drawn& d : print(FilmListKind::longList)) texts.push_back(d.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Alle Filme", "Kassetten-Nummer:", "1",
                                               "Filmtitel:", "Alien", "Kassetten-Nummer:", "4",
                                               "Filmtitel:", "Brazil"}));
}

TEST_F(FilmLists, NothingIsPrintedForAnEmptyCollectionOrWithoutPrinter) {
    EXPECT_EQ(printFilmList(device, collection, FilmListKind::occupancy, settings),
              PrintOutcome::printed);
    EXPECT_TRUE(spooler->jobs.empty());

    add({{"B", 2}, {"A", 1}});
    spooler->openFails = true;
    EXPECT_EQ(printFilmList(device, collection, FilmListKind::occupancy, settings),
              PrintOutcome::failed);
    spooler->openFails = false;
    spooler->openCancelled = true;
    EXPECT_EQ(printFilmList(device, collection, FilmListKind::shortList, settings),
              PrintOutcome::cancelled);
    PrinterDevice none{std::make_shared<RecordingSpooler>()};
    EXPECT_EQ(printFilmList(none, collection, FilmListKind::longList, settings),
              PrintOutcome::failed);
    EXPECT_EQ(collection.at(0).title(), "A");
}

}  // namespace
}  // namespace spulora
