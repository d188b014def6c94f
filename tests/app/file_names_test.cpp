/*
 * Checks how a path is shortened for display and how the help file is found. The path functions
 * are compared with fixed strings, while the search runs on real folders in a temporary directory,
 * where one file is added midway to change the answer.
 */
#include "app/file_names.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.hpp"

namespace spulora {
namespace {

// The limit decides whether to shorten, not how long the result may be: a name of 29 characters
// without a folder comes back whole at limit 20. A limit of zero or less gives an empty string.
TEST(ShortenedPath, KeepsPathsUpToTheLimitAndShortensLongerOnes) {
    struct Case {
        std::string path;
        int limit;
        std::string expected;
    };
    const Case cases[] = {
        {"/video/A/FILME12.VDB", 20, "/video/A/FILME12.VDB"},  // exactly 20
        {"/video/AB/FILME12.VDB", 20, "/.../FILME12.VDB"},     // 21
        {"/home/eva/archiv/SAMMLUNG.VDB", 20, "/.../SAMMLUNG.VDB"},
        {"archiv/2024/januar/SAMMLUNG.VDB", 20, ".../SAMMLUNG.VDB"},             // relative
        {"EIN_SEHR_LANGER_DATEINAME.VDB", 20, "EIN_SEHR_LANGER_DATEINAME.VDB"},  // no folder
        {"/a/b/FILME.VDB", 0, ""},
        {"/a/b/FILME.VDB", -3, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortenedPath(c.path, c.limit), c.expected) << c.path << " limit " << c.limit;
    }
}

TEST(HelpFilePath, PutsOneSeparatorBetweenFolderAndName) {
    EXPECT_EQ(helpFilePath("/home/eva/spulora"), "/home/eva/spulora/Spulora.HLP");
    EXPECT_EQ(helpFilePath("/"), "/Spulora.HLP");
    EXPECT_EQ(helpFilePath("/home/eva/"), "/home/eva/Spulora.HLP");
}

TEST(FindHelpFile, TakesTheFirstFolderThatHoldsTheFileAndNamesTheFirstOtherwise) {
    testsupport::TempDir dir;
    const std::string current = dir.file("current");
    const std::string program = dir.file("bin");
    const std::string installed = dir.file("share");
    const std::string odd = dir.file("odd");
    for (const auto& folder : {current, program, installed, odd}) {
        std::filesystem::create_directory(folder);
    }
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // search looks for it.
    std::ofstream(helpFilePath(program)) << "panel";
    std::ofstream(helpFilePath(installed)) << "panel";
    std::filesystem::create_directory(helpFilePath(odd));  // a folder of that name is no file

    EXPECT_EQ(findHelpFile({current, program, installed}), helpFilePath(program));
    EXPECT_EQ(findHelpFile({odd, current, installed}), helpFilePath(installed));
    // Neither folder holds the file, so the path in the first one is returned, although nothing
    // exists there.
    EXPECT_EQ(findHelpFile({current, dir.file("missing")}), helpFilePath(current));
    // The same list as in the first search now gives another result, because an earlier folder has
    // gained the file.
    std::ofstream(helpFilePath(current)) << "panel";
    EXPECT_EQ(findHelpFile({current, program, installed}), helpFilePath(current));
}

}  // namespace
}  // namespace spulora
