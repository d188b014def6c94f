/*
 * Parses help texts given as strings or files and checks the resulting panels, contents, index and
 * list of problems. The parser is expected to go on after bad input: it skips what it cannot use,
 * notes the line and keeps the rest. Loading adds a status for files that are missing, unreadable
 * or too large. The last test applies the same loader to the help file shipped with the program
 * and looks up the panel ids it needs there.
 */
#include "window/help_file.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.hpp"

namespace spulora {
namespace {

// Flattens a block into one string per span, so a whole block can be compared at once. Plain text
// stays as it is; a link to panel 6035 becomes "->6035:" followed by its visible text. Link 0
// means no link.
std::vector<std::string> texts(const HelpBlock& block) {
    std::vector<std::string> out;
    for (const auto& span : block.spans) {
        out.push_back(span.link == 0 ? span.text
                                     : "->" + std::to_string(span.link) + ":" + span.text);
    }
    return out;
}

TEST(HelpFile, ReadsPanelsWithParagraphsListsHeadingsAndLinks) {
    // The input mixes several forms on purpose: a UTF-8 byte order mark before the comment sign,
    // CRLF and LF line ends, and a link to a panel that is defined further down.
    HelpFile file = parseHelpFile(
        "\xEF\xBB\xBF# comment\r\n"
        ".panel 1000 Spulora\r\n"
        ".contents 1\n"
        ".index Überblick\n"
        "Erste Zeile\n"
        "zweite Zeile.\n"
        "\n"
        ".heading Menüs\n"
        "- Punkt eins\n"
        "  geht weiter\n"
        "- Punkt [[6035]] und [[6001|das Programm]]\n"
        "Siehe [[42]].\n"
        ".VDB-Dateien: a dot before an upper-case word starts no directive\n"
        ".panel 6035 Datei nicht geladen\n"
        ".contents 2\n"
        "Text.\n");
    EXPECT_TRUE(file.problems.empty());
    ASSERT_EQ(file.panels.size(), 2u);
    const HelpPanel& panel = file.panels[0];
    EXPECT_EQ(panel.id, 1000);
    EXPECT_EQ(panel.title, "Spulora");
    // Paragraph, heading and two list items. Lines that follow an item without a blank line belong
    // to it, so "Siehe [[42]]." and the line starting with ".VDB-Dateien" end up in the second
    // item and make no block of their own.
    ASSERT_EQ(panel.blocks.size(), 4u);
    EXPECT_EQ(panel.blocks[0].kind, HelpBlock::Kind::paragraph);
    EXPECT_EQ(texts(panel.blocks[0]), std::vector<std::string>{"Erste Zeile zweite Zeile."});
    EXPECT_EQ(panel.blocks[1].kind, HelpBlock::Kind::heading);
    EXPECT_EQ(panel.blocks[2].kind, HelpBlock::Kind::listItem);
    EXPECT_EQ(texts(panel.blocks[2]), std::vector<std::string>{"Punkt eins geht weiter"});
    // A link without text shows the target's title; one to a missing panel its number.
    EXPECT_EQ(texts(panel.blocks[3]),
              (std::vector<std::string>{"Punkt ", "->6035:Datei nicht geladen", " und ",
                                        "->6001:das Programm", " Siehe ", "->42:42",
                                        ". .VDB-Dateien: a dot before an upper-case word starts "
                                        "no directive"}));
    // One entry for each .contents directive, in file order, with the level given there and the id
    // of the panel it stands in.
    ASSERT_EQ(file.contents.size(), 2u);
    EXPECT_EQ(file.contents[1].level, 2);
    EXPECT_EQ(file.contents[1].panel, 6035);
    ASSERT_EQ(file.index.size(), 1u);
    EXPECT_EQ(file.index[0].term, "Überblick");
    // find gives a pointer to the panel, or null for an id the file does not hold.
    EXPECT_EQ(file.find(6035)->title, "Datei nicht geladen");
    EXPECT_EQ(file.find(6036), nullptr);
}

TEST(HelpFile, SkipsWhatItCannotUseAndSaysWhere) {
    // Panel ids 0, 70000 and "abc" are refused, as are a contents level of 10, an index entry
    // without a term, an unknown directive and an id used before. The numbers at the right match
    // the expected problem lines.
    HelpFile file = parseHelpFile(
        "Text vor dem ersten Panel\n"  // 1
        ".index ohne Panel\n"          // 2
        ".panel 0 Null\n"              // 3
        "gehört zu keinem Panel\n"     // 4
        ".panel 70000 Zu groß\n"       // 5
        ".panel abc Buchstaben\n"      // 6
        ".panel 7 Sieben\n"            // 7
        ".contents 10\n"               // 8
        ".index\n"                     // 9
        ".unbekannt x\n"               // 10
        "Sieben bleibt.\n"             // 11
        ".panel 7 Noch einmal\n"       // 12
        "wird übergangen\n"            // 13
        ".panel 8 Acht\n");            // 14
    ASSERT_EQ(file.panels.size(), 2u);
    EXPECT_EQ(file.panels[0].title, "Sieben");
    // The second ".panel 7" is refused together with its text: "wird übergangen" must not be added
    // to the first panel 7, which keeps its single block.
    ASSERT_EQ(file.panels[0].blocks.size(), 1u);
    EXPECT_EQ(texts(file.panels[0].blocks[0]), std::vector<std::string>{"Sieben bleibt."});
    EXPECT_EQ(file.panels[1].id, 8);
    EXPECT_TRUE(file.contents.empty());
    EXPECT_TRUE(file.index.empty());
    std::vector<std::string> lines;
    for (const auto& p : file.problems) lines.push_back(p.substr(0, p.find(':')));
    EXPECT_EQ(lines, (std::vector<std::string>{"line 1", "line 2", "line 3", "line 5", "line 6",
                                               "line 8", "line 9", "line 10", "line 12"}));
}

TEST(HelpFile, AnyBytesGiveValidText) {
    const char raw[] = ".panel 5 A\xFF\xC3\n[[\x01[[5|x\x80]]\0\n";
    // The explicit length keeps the zero byte inside the text, where a plain C string would end;
    // the -1 leaves out the terminator added by the compiler.
    HelpFile file = parseHelpFile(std::string(raw, sizeof raw - 1));
    ASSERT_EQ(file.panels.size(), 1u);
    // Each byte that is not valid UTF-8 turns into the replacement character, EF BF BD. FF and the
    // cut-off C3 give two of them.
    EXPECT_EQ(file.panels[0].title, "A\xEF\xBF\xBD\xEF\xBF\xBD");
    // The control byte 01 becomes a space, which gives "[[ ", and the opening brackets before it
    // do not spoil the real link to panel 5. The zero byte adds no text at the end.
    EXPECT_EQ(texts(file.panels[0].blocks[0]),
              (std::vector<std::string>{"[[ ", "->5:x\xEF\xBF\xBD"}));
    // Things that look like links but are none stay as written.
    HelpFile literal = parseHelpFile(".panel 1 T\n[[abc]] [[0|null]] [[5 [[99999|x]]\n");
    EXPECT_EQ(texts(literal.panels[0].blocks[0]),
              std::vector<std::string>{"[[abc]] [[0|null]] [[5 [[99999|x]]"});
    EXPECT_TRUE(parseHelpFile("").panels.empty());
}

TEST(HelpFile, LoadingReportsMissingUnreadableAndTooLargeFiles) {
    testsupport::TempDir dir;
    EXPECT_EQ(loadHelpFile(dir.file("Spulora.HLP")).status, HelpFileLoad::Status::missing);
    // The directory itself exists but cannot be read as a file, which has to be told apart from a
    // missing one.
    EXPECT_EQ(loadHelpFile(dir.path()).status, HelpFileLoad::Status::unreadable);
    {
        std::ofstream big(dir.file("big.HLP"), std::ios::binary);
        big << ".panel 1 T\n" << std::string(kMaxHelpFileSize, 'x');
    }
    EXPECT_EQ(loadHelpFile(dir.file("big.HLP")).status, HelpFileLoad::Status::tooLarge);
}

TEST(HelpFile, TheShippedFileHoldsThePanelsTheProgramAsksFor) {
    HelpFileLoad load = loadHelpFile(std::string(SPULORA_SAMPLE_DATA) + "/Spulora.HLP");
    ASSERT_EQ(load.status, HelpFileLoad::Status::ok);
    const HelpFile& file = load.file;
    // Compared with an empty list so that a failure prints the problems found.
    EXPECT_EQ(file.problems, std::vector<std::string>{});
    // Help on help, extended help, and the dialogs' panels (6000 + dialog id).
    for (int id : {100,  1000, 6001, 6009, 6031, 6032, 6035, 6052, 6053, 6055, 6307,
                   6501, 6007, 6008, 6010, 6012, 6013, 6014, 6028, 6029, 6060}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The film commands' lists, the information summary and the full collection.
    for (int id : {6011, 6061, 6402, 6403, 6404, 6405, 6406, 6407}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // Searching and the stored queries.
    for (int id : {6023, 6024, 6025, 6026, 6027, 6030, 6033, 6039, 6043, 6051}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The printing dialogs, the print preview and the pages of the print settings notebook.
    for (int id : {6050, 6056, 6057, 6603, 7000, 7010}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The table window, its dialogs and its popup entries.
    for (int id : {5001, 6800, 6801, 19005, 19010, 19020, 19200, 19400, 19500}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The film list, the occupancy list and their print dialog.
    for (int id : {6005, 6019}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The assistants' dialogs and the name notebook's page.
    for (int id : {6016, 6017, 6018, 6020, 6021, 6049, 6054, 6602}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The default value lists and the toolbar settings, with their notebook pages.
    for (int id : {6600, 6004, 6036, 6601, 6048}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The table settings notebook with its pages and the table print dialog.
    for (int id : {6604, 6850, 6851, 6852, 6802}) {
        EXPECT_NE(file.find(id), nullptr) << "panel " << id;
    }
    // The parser accepts a link to a missing panel without reporting a problem, so an empty
    // problem list does not prove that the links lead somewhere. Each one is looked up here.
    for (const auto& panel : file.panels) {
        for (const auto& block : panel.blocks) {
            for (const auto& span : block.spans) {
                EXPECT_TRUE(span.link == 0 || file.find(span.link) != nullptr)
                    << "panel " << panel.id << " links to missing panel " << span.link;
            }
        }
    }
    for (const auto& entry : file.contents) EXPECT_NE(file.find(entry.panel), nullptr);
    for (const auto& entry : file.index) EXPECT_NE(file.find(entry.panel), nullptr);
}

}  // namespace
}  // namespace spulora
