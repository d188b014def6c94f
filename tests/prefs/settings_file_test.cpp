/*
 * Pins down the text format in which the program settings are kept, how a reader copes with
 * damaged or older files, and how the file gets onto the disk. The byte tests turn settings into
 * text with settingsBytes, read text back through readSettingsBytes and compare whole
 * ProgramSettings values. A read changes the settings it is given, so whatever the bytes do not
 * name keeps the value it had before. The disk tests use temporary folders with missing, blocked
 * or write-protected files, and one of them gives up root rights in a child process.
 */
#include "prefs/settings_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/film_dump.hpp"
#include "support/temp_dir.hpp"

namespace spulora {

// Failures show the settings as the file would hold them.
void PrintTo(const ProgramSettings& settings, std::ostream* out) {
    *out << ::testing::PrintToString(settingsBytes(settings));
}

namespace {

using testsupport::readFileBytes;
using testsupport::TempDir;
using testsupport::writeFileBytes;

// The file of a first run: every setting at its default, the frame where the window layer put
// it.
constexpr std::string_view kDefaultFile =
    "*WF1*\r\n"
    "*WP*\r\n0\r\n0\r\n600\r\n800\r\n"
    "*TB*\r\n0111\r\n0011100\r\n100100\r\n11111\r\n1\r\n"
    "*ADF*\r\n111111111111\r\n"
    "*NADL*\r\nFilmliste\r\n\r\n010\r\nFilmliste\r\n\r\n0\r\nBelegungsliste\r\n\r\n010\r\n"
    "*NTAB*\r\n11111111111\r\n3\r\n"
    "\r\n1\r\n\r\n1\r\n"  // cassette number and position: no case line
    "\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1"
    "\r\n"
    "\r\n1\r\n\r\n1\r\n"  // year and running time
    "*END*\r\n";

// The frame's four numbers stand in file order, so 600 is the height and 800 the width.
ProgramSettings firstRun() {
    ProgramSettings settings;
    settings.frame = FramePosition{0, 0, 600, 800};
    return settings;
}

// One change of every kind of setting the file holds.
ProgramSettings everythingChanged() {
    // Starts from the defaults and moves values away from them, so that a setting lost on the way
    // through the file shows up as a difference. A new setting belongs here too, or the round trip
    // says nothing about it.
    ProgramSettings s;
    s.frame = FramePosition{-4, 17, 480, 1024};
    s.autoMode = true;
    s.backupMode = true;
    // The byte \x84 lies outside ASCII and must pass through unchanged. The escape ends before the
    // M because M is no hex digit; a letter from A to F there would be swallowed into it.
    s.lastFileName = "/home/anna/Filme/S\x84MTLICH.VDB";
    // The repeated entry has to survive: the lists keep order and duplicates.
    s.defaults.soundTypes.entries = {"Stereo", "Mono", "Stereo"};
    s.defaults.pictureFormats.entries = {"16:9"};
    // An empty entry in the middle is an item like the others and must not end the list.
    s.defaults.countries.entries = {"D", "", "GB"};
    // Each call flips a default: group 0 starts as 0111, so its button 0 goes on; group 2 starts
    // as 100100, so its button 3 goes off; group 4 is the single 1 that goes off.
    s.toolbar.setShown(0, 0, true);
    s.toolbar.setShown(2, 3, false);
    s.toolbar.setShown(4, 0, false);
    s.print.setPrints(FilmDataField::Crew, false);
    s.print.shortListTitle = "*END*";  // a value, not the end of the file
    s.print.shortListSubtitle = "*AM*";
    s.print.shortListCassette = 1;
    s.print.longListTitle = "";
    s.print.longListPageNumbers = 1;
    s.print.occupancySubtitle = "Stand M\x84rz";
    s.print.occupancyRunningTime = 0;
    s.print.occupancySpace = 0;
    s.tapeLength = 300;
    s.table.columnShown[0] = 0;
    s.table.sortKey = SortKey::byYear;
    s.table.filter(TableColumn::Title).text = "Alien";
    s.table.filter(TableColumn::Title).caseSensitive = 1;
    s.table.filter(TableColumn::Year).text = "1980-1990";
    s.table.filter(TableColumn::Year).include = 0;
    s.table.filter(TableColumn::Country).text = "*END*";
    // Reading builds query objects of its own, so settings that come back equal these only when
    // queries are compared by content and not by pointer.
    auto query = std::make_shared<QueryDefinition>();
    query->name = "Achtziger";
    query->yearText = "1980-1989";
    query->setTextOrAbsent(TextField::Title, "*END*");
    // Slots count from 0 but sections from 1: slot 1 is written as *AB2* and slot 3 as *AB4*.
    s.queries[1] = query;
    // A new object is needed here. Changing the old one would also change slot 1, which shares it.
    query = std::make_shared<QueryDefinition>();
    query->setTextOrAbsent(TextField::Country, "USA");
    s.queries[3] = query;
    return s;
}

// The second argument is the state before the read. It is taken by value, so the caller's settings
// stay as they were for a later comparison.
ProgramSettings read(std::string_view bytes, ProgramSettings settings = {}) {
    readSettingsBytes(bytes, settings);
    return settings;
}

TEST(SettingsFile, AFirstRunWritesEverySectionThatIsAlwaysWrittenWithTheDefaults) {
    EXPECT_EQ(settingsBytes(firstRun()), kDefaultFile);
    EXPECT_EQ(read(kDefaultFile), firstRun());
}

TEST(SettingsFile, EveryChangedSettingComesBack) {
    const ProgramSettings changed = everythingChanged();
    std::string bytes = settingsBytes(changed);
    EXPECT_EQ(read(bytes), changed);
    // The optional sections stand in their fixed order.
    std::size_t at = 0;
    // Each search starts where the previous tag was found, so a section standing before its
    // predecessor is not found and the test fails. The subtitle *AM* does no harm, because the
    // section of that name comes earlier in the file.
    for (std::string_view tag : {"*WF1*", "*WP*", "*AM*", "*DN*", "*BAK*", "*VT*", "*VB*", "*VL*",
                                 "*TB*", "*ADF*", "*NADL*", "*BAND*", "*NTAB*", "*AB2*", "*AB4*"}) {
        std::size_t found = bytes.find(std::string(tag) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << tag;
        at = found;
    }
    EXPECT_TRUE(bytes.ends_with("*END*\r\n*END*\r\n"));  // the last query's film, the file
}

// Every case is read into default settings and compared with defaults that its function has
// changed. An empty function therefore means that the file had no effect.
TEST(SettingsFile, ReadingIsTolerant) {
    struct Case {
        const char* name;
        std::string file;
        std::function<void(ProgramSettings&)> expected;  // applied to the defaults
    };
    const Case cases[] = {
        {"height before width", "*WF1*\r\n*WP*\r\n1\r\n2\r\n300\r\n400\r\n*END*\r\n",
         [](ProgramSettings& s) {
             s.frame = FramePosition{1, 2, 300, 400};
         }},
        {"a frame number that is no number keeps the window layer's placement",
         "*WF1*\r\n*WP*\r\n1\r\nzwei\r\n300\r\n400\r\n*END*\r\n", [](ProgramSettings&) {}},
        {"the last file without automatic mode is only kept",
         "*WF1*\r\n*DN*\r\nC:\\FILME.VDB\r\n*END*\r\n",
         [](ProgramSettings& s) { s.lastFileName = "C:\\FILME.VDB"; }},
        {"a first tag other than the format marker is not processed", "*AM*\r\n*BAK*\r\n",
         [](ProgramSettings& s) { s.backupMode = true; }},
        {"unknown tags and stray lines are skipped",
         "*WF1*\r\nirgendwas\r\n*XYZ*\r\n*AM*\r\n\r\n*END*\r\n*BAK*\r\n",
         [](ProgramSettings& s) { s.autoMode = true; }},
        {"an item shaped like a tag ends the list and is read as a tag",
         "*WF1*\r\n*VT*\r\nStereo\r\n*\r\nMono\r\n*VL*\r\nD\r\n*END*\r\n",
         [](ProgramSettings& s) {
             // The lone * closes the list, which leaves Mono as a stray line outside any section.
             // The *VL* after it is still recognised.
             s.defaults.soundTypes.entries = {"Stereo"};
             s.defaults.countries.entries = {"D"};
         }},
        {"a list that runs to the end of the file", "*WF1*\r\n*VB*\r\n4:3\r\n16:9",
         [](ProgramSettings& s) {
             // The last item counts although no line end follows it.
             s.defaults.pictureFormats.entries = {"4:3", "16:9"};
         }},
        {"a toolbar line of the wrong length keeps its group",
         "*WF1*\r\n*TB*\r\n10\r\n1111111\r\n000000\r\n00000\r\n0x\r\n*END*\r\n",
         [](ProgramSettings& s) {
             // Group 0 needs four characters and group 4 needs one, but both get two and keep
             // their defaults. A bad line still uses up its place, so the lines between reach
             // groups 1 to 3.
             s.toolbar.groups[1] = {1, 1, 1, 1, 1, 1, 1};
             s.toolbar.groups[2] = {};
             s.toolbar.groups[3] = {};
         }},
        {"a film data line of the wrong length keeps the fields", "*WF1*\r\n*ADF*\r\n0000\r\n",
         [](ProgramSettings&) {}},
        {"any character but 1 is off", "*WF1*\r\n*ADF*\r\n1x1 1-1?1_1o\r\n",
         [](ProgramSettings& s) { s.print.filmDataFields = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}; }},
        {"list print flags of the wrong length keep theirs, the long list numbering goes off",
         "*WF1*\r\n*NADL*\r\nA\r\nB\r\n11\r\nC\r\nD\r\nja\r\nE\r\nF\r\n111\r\n*END*\r\n",
         [](ProgramSettings& s) {
             // The short list's flag line has two characters instead of three, so its default 010
             // stays. For the long list ja is not 1 and gives 0, which is the default anyway, so
             // neither needs a line here.
             s.print.shortListTitle = "A";
             s.print.shortListSubtitle = "B";
             s.print.longListTitle = "C";
             s.print.longListSubtitle = "D";
             s.print.occupancyTitle = "E";
             s.print.occupancySubtitle = "F";
             // The three flags are cassette, running time and page numbers. Running time is on by
             // default, so 111 changes only the other two.
             s.print.occupancyCassette = 1;
             s.print.occupancyPageNumbers = 1;
         }},
        {"the older list print section keeps the cassette flags",
         "*WF1*\r\n*ADL*\r\nA\r\n\r\n01\r\nC\r\n\r\n1\r\nE\r\n\r\n111\r\n*END*\r\n",
         [](ProgramSettings& s) {
             s.print.shortListTitle = "A";
             // This section has two flags per line, running time and page numbers, so 01 turns the
             // first off and the second on.
             s.print.shortListRunningTime = 0;
             s.print.shortListPageNumbers = 1;
             s.print.longListTitle = "C";
             s.print.longListPageNumbers = 1;
             // With two flags expected, 111 has the wrong length and the occupancy flags keep
             // their defaults.
             s.print.occupancyTitle = "E";
         }},
        {"lines end in LF or CR alone and are cut to 255 bytes",
         "*WF1*\n*VL*\r" + std::string(300, 'x') + "\n*END*\n",
         [](ProgramSettings& s) { s.defaults.countries.entries = {std::string(255, 'x')}; }},
        {"the older table section holds only the column flags",
         "*WF1*\r\n*TAB*\r\n01111111110\r\n5\r\n*END*\r\n",
         [](ProgramSettings& s) {
             // Only the first and the last of the eleven flags are 0. The 5 that follows is not
             // taken as a sort key but skipped.
             s.table.columnShown[0] = 0;
             s.table.columnShown[10] = 0;
         }},
        {"a table sort key that is no sort key, and column flags of the wrong length",
         "*WF1*\r\n*NTAB*\r\n0000\r\n10\r\n"
         "1\r\nja\r\n"          // cassette number: text, include
         "2\r\n1\r\n"           // position
         "Alien\r\n1\r\n0\r\n"  // title: text, case, include
         "\r\n1\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n\r\n0\r\n1\r\n"
         "\r\n1\r\n\r\n1\r\n*END*\r\n",
         [](ProgramSettings& s) {
             // Four column flags instead of eleven and the sort key 10 are both ignored, yet each
             // uses up its line, so the filters are still read from the right place.
             s.table.filters[0].text = "1";
             s.table.filters[0].include = 0;
             s.table.filters[1].text = "2";
             s.table.filter(TableColumn::Title).text = "Alien";
             s.table.filter(TableColumn::Title).caseSensitive = 1;
             s.table.filter(TableColumn::Title).include = 0;
             // The lines after the title's are an empty text, 1 and 1: case matters and matches
             // are included. The second is the default, so only the first shows.
             s.table.filter(TableColumn::Producer).caseSensitive = 1;
         }},
        {"a later query for a slot replaces the earlier, one without criteria is none",
         "*WF1*\r\n*AB1*\r\n*SJA*\r\n1990-\r\n*SEND*\r\n*END*\r\n"
         "*AB3*\r\n*SEND*\r\n*END*\r\n"
         "*AB1*\r\n*SNR*\r\n5\r\n*SEND*\r\n*END*\r\n*BAK*\r\n*END*\r\n",
         [](ProgramSettings& s) {
             // A new object without a year text: the later *AB1* discards the earlier 1990-
             // instead of merging with it. Slot 2 stays empty because its query has no criteria.
             s.queries[0] = std::make_shared<QueryDefinition>();
             s.queries[0]->cassetteNumberText = "5";
             // *BAK* stands after a query's own *END*, so this flag shows that such an *END*
             // closes the query and not the file.
             s.backupMode = true;
         }},
        {"a query cut short keeps what was read", "*WF1*\r\n*AB4*\r\n*AN*\r\nx\r\n*SLZ*\r\n90",
         [](ProgramSettings& s) {
             // Neither *SEND* nor *END* follows, and the last line has no line end; name and
             // running time still count.
             s.queries[3] = std::make_shared<QueryDefinition>();
             s.queries[3]->name = "x";
             s.queries[3]->runningTimeText = "90";
         }},
        {"the tape length and the occupancy figures",
         "*WF1*\r\n*BAND*\r\n180\r\n0\r\n*END*\r\n",
         [](ProgramSettings& s) {
             s.tapeLength = 180;
             s.print.occupancySpace = 0;
         }},
        {"a tape length out of range or no number, a figures flag other than 0 or 1",
         "*WF1*\r\n*BAND*\r\n0\r\nja\r\n*BAND*\r\n10000\r\n\r\n"
         "*BAND*\r\n-5\r\n00\r\n*BAND*\r\n240 min\r\n*END*\r\n",
         [](ProgramSettings&) {}},
        {"a tape section cut short leaves the next tag to its section",
         "*WF1*\r\n*BAND*\r\n*BAK*\r\n*BAND*\r\n9999\r\n*AM*\r\n*BAND*\r\n60",
         [](ProgramSettings& s) {
             // *BAK* stands where the length is due and *AM* where the flag is due. Both must act
             // as tags and not be used up as values.
             s.backupMode = true;
             s.autoMode = true;
             // The last section wins: its 60 replaces what the section before it set. The missing
             // flag leaves the occupancy figures at their default.
             s.tapeLength = 60;
         }},
        {"an empty file", "", [](ProgramSettings&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSettings expected;
        c.expected(expected);
        ProgramSettings got = read(c.file);
        // Comparing the bytes first makes a failure readable as file text.
        EXPECT_EQ(settingsBytes(got), settingsBytes(expected));
        // Equality also covers what the bytes leave out, such as a last file name without
        // automatic mode.
        EXPECT_TRUE(got == expected);
    }
}

// The free-tape settings sit in a section of their own: a first run's file keeps its bytes,
// a file from before the section gives their defaults, and a reader that does not know the
// section (an older program) reads every other setting as before.
TEST(SettingsFile, TheTapeSectionIsOnlyWrittenWhenChangedAndSkippedByOlderReaders) {
    const ProgramSettings defaults;
    // This text has no *BAND* section, as in a file from before it existed.
    const ProgramSettings older = read(kDefaultFile);
    EXPECT_EQ(older.tapeLength, kDefaultTapeLength);
    EXPECT_EQ(older.print.occupancySpace, 1);
    EXPECT_EQ(settingsBytes(firstRun()).find("*BAND*"), std::string::npos);

    ProgramSettings changed = firstRun();
    // Changing one of the two values is enough to write the section with both lines, here 195 and
    // the default 1.
    changed.tapeLength = 195;
    std::string bytes = settingsBytes(changed);
    // The long search text fixes the section's place, directly between *NADL* and *NTAB*.
    EXPECT_NE(bytes.find("*NADL*\r\nFilmliste\r\n\r\n010\r\nFilmliste\r\n\r\n0\r\n"
                         "Belegungsliste\r\n\r\n010\r\n*BAND*\r\n195\r\n1\r\n*NTAB*"),
              std::string::npos);
    EXPECT_EQ(read(bytes), changed);

    changed = everythingChanged();
    bytes = settingsBytes(changed);
    const std::size_t tag = bytes.find("*BAND*");
    ASSERT_NE(tag, std::string::npos);
    bytes.replace(tag, 6, "*UNBEKANNT*");
    ProgramSettings expected = changed;
    expected.tapeLength = defaults.tapeLength;
    expected.print.occupancySpace = defaults.print.occupancySpace;
    EXPECT_EQ(read(bytes), expected);
}

// Three sound types become the single Dolby, so a list is replaced and not added to. The frame,
// the queries and the other lists are not in the text and must stay.
TEST(SettingsFile, ReadingReplacesAListAndKeepsWhatTheFileDoesNotName) {
    ProgramSettings before = everythingChanged();
    ProgramSettings after = read("*WF1*\r\n*VT*\r\nDolby\r\n*END*\r\n", before);
    before.defaults.soundTypes.entries = {"Dolby"};
    EXPECT_EQ(after, before);
}

TEST(SettingsFile, TheLastFileIsWrittenOnlyInAutomaticModeAndEmptyListsNotAtAll) {
    ProgramSettings s;
    s.lastFileName = "FILME.VDB";
    s.defaults.countries.entries = {"D"};
    std::string bytes = settingsBytes(s);
    EXPECT_EQ(bytes.find("*DN*"), std::string::npos);
    EXPECT_EQ(bytes.find("*VT*"), std::string::npos);
    // *TB* follows at once because the backup flag is off; empty lists and switched-off flags
    // leave no tag behind.
    EXPECT_NE(bytes.find("*VL*\r\nD\r\n*TB*"), std::string::npos);
    s.autoMode = true;
    EXPECT_NE(settingsBytes(s).find("*AM*\r\n*DN*\r\nFILME.VDB\r\n*VL*"), std::string::npos);
}

TEST(SettingsFile, AFileThatCannotBeReadLeavesEverythingAsItWas) {
    TempDir dir;
    // A folder under the file's name: the name exists, but there is nothing to read as a file.
    std::filesystem::create_directory(dir.file("Spulora.INI"));
    // Settings far from the defaults, so that a failed read that resets them would be noticed.
    const ProgramSettings before = everythingChanged();
    for (std::string name : {dir.file("FEHLT.INI"), dir.file("Spulora.INI")}) {
        ProgramSettings settings = before;
        EXPECT_FALSE(readSettingsFile(name, settings)) << name;
        EXPECT_EQ(settings, before);
    }
}

TEST(SettingsFile, WritingReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    std::string name = dir.file("Spulora.INI");
    // The old file switches automatic mode on, and the new settings have it off. The exact byte
    // comparison below shows that nothing of the old text remains.
    writeFileBytes(name, "*WF1*\r\n*AM*\r\n*END*\r\n");
    ASSERT_TRUE(writeSettingsFile(name, firstRun()));
    EXPECT_EQ(readFileBytes(name), kDefaultFile);
    // The folder must hold the settings file and nothing else, so a leftover from writing would
    // show here.
    EXPECT_EQ(dir.listing(), "Spulora.INI\n");
    ProgramSettings settings;
    ASSERT_TRUE(readSettingsFile(name, settings));
    EXPECT_EQ(settings, firstRun());
}

TEST(SettingsFile, AFileThatCannotBeWrittenKeepsThePreviousOne) {
    TempDir dir;
    // A folder in the file's place, and a folder that may not be written with a file that may
    // not be written either.
    std::filesystem::create_directories(dir.file("a/Spulora.INI"));
    std::filesystem::create_directories(dir.file("b"));
    writeFileBytes(dir.file("b/Spulora.INI"), "alt");
    ::chmod(dir.file("b/Spulora.INI").c_str(), 0444);
    ::chmod(dir.file("b").c_str(), 0555);
    // The target is a folder, which must still be there afterwards.
    EXPECT_FALSE(writeSettingsFile(dir.file("a/Spulora.INI"), firstRun()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/Spulora.INI")));
    if (::access(dir.file("b").c_str(), W_OK) != 0) {  // root may write anywhere
        // Both ways of writing are closed here: the folder takes no new file and the old file
        // cannot be written in place.
        EXPECT_FALSE(writeSettingsFile(dir.file("b/Spulora.INI"), firstRun()));
        EXPECT_EQ(readFileBytes(dir.file("b/Spulora.INI")), "alt");
    }
    // The parent folder does not exist, which must be reported as a failure too.
    EXPECT_FALSE(writeSettingsFile(dir.file("fehlt/Spulora.INI"), firstRun()));
}

// A default value "*END*" typed into the file by hand is an item of its list: everything the
// file holds after it is still read.
TEST(SettingsFile, AHandTypedEndInADefaultListLosesNothingAfterIt) {
    ProgramSettings changed = everythingChanged();
    // Outside a list *END* stops the reading. Here GB and further sections follow it, which makes
    // it an item.
    changed.defaults.countries.entries = {"D", "*END*", "GB"};
    EXPECT_EQ(read(settingsBytes(changed)), changed);
    // As the only item it is followed directly by the next section's tag and must still be kept.
    changed.defaults.countries.entries = {"*END*"};
    EXPECT_EQ(read(settingsBytes(changed)), changed);
    // As the file's last line it still ends the list and the file.
    ProgramSettings s = read("*WF1*\r\n*VT*\r\nMono\r\n*END*\r\n\r\n");
    // Only an empty line follows *END*, so it is the end of the file; neither line may land in the
    // list.
    EXPECT_EQ(s.defaults.soundTypes.entries, std::vector<String255>{"Mono"});
}

// A folder that takes no new file, but a settings file that may be written: the settings are
// written into the file itself. Run as an ordinary user (root may write any folder).
TEST(SettingsFile, AFolderWithoutRoomForANewFileGetsTheFileWrittenInPlace) {
    TempDir dir;
    std::string name = dir.file("Spulora.INI");
    writeFileBytes(name, std::string(5000, 'x'));  // longer than the settings: cut to them
    // The file must be writable for everyone, since a child that has given up root rights is no
    // longer its owner.
    ASSERT_EQ(::chmod(name.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    const ProgramSettings changed = everythingChanged();
    // Rights are dropped in a child only, so the parent can still restore the folder and read the
    // result. The exit code carries the outcome back: 0 written, 1 not written, 3 rights not
    // dropped, 4 folder still writable.
    pid_t pid = ::fork();
    if (pid == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        // _exit skips the exit handlers and buffered output inherited from the parent.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        if (::access(dir.path().c_str(), W_OK) == 0) ::_exit(4);
        ::_exit(writeSettingsFile(name, changed) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(dir.path().c_str(), 0777);
    // The checks come after the folder's rights are restored, because a failing ASSERT leaves the
    // test at once.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "cannot drop root rights";
    ASSERT_NE(WEXITSTATUS(status), 4) << "the folder can be written";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the settings were not written";
    EXPECT_EQ(readFileBytes(name), settingsBytes(changed));
    EXPECT_EQ(dir.listing(), "Spulora.INI\n");
}

}  // namespace
}  // namespace spulora
