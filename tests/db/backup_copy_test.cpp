/*
 * Checks how the name of a backup copy is derived from a file name, and that copying overwrites an
 * older backup. The copy test works on real files in a temporary folder and compares contents and
 * folder listing.
 */
#include "db/backup_copy.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "support/temp_dir.hpp"

namespace spulora {
namespace {

TEST(BackupFileName, ReplacesOnlyAShortExtensionOfTheFileItself) {
    const std::pair<std::string, std::string> cases[] = {
        {"FILME.VDB", "FILME.BAK"},
        {"/home/eva/FILME.VDB", "/home/eva/FILME.BAK"},
        {"SAMMLUNG.DATEN", "SAMMLUNG.DATEN.BAK"},
        {"/data/filme.vdb", "/data/filme.BAK"},
        {"FILME.DB", "FILME.BAK"},
        {"FILME.", "FILME.BAK"},
        {"FILME", "FILME.BAK"},
        // A dot in the folder name is no extension of the file.
        {"/video/a.b/XY", "/video/a.b/XY.BAK"},
        {"/video/archiv.d/F", "/video/archiv.d/F.BAK"},
    };
    // "VDB", "DB" and an empty extension are replaced, while the five-letter "DATEN" is kept and
    // ".BAK" appended.
    for (const auto& [name, expected] : cases) EXPECT_EQ(backupFileName(name), expected) << name;
}

std::string contentsOf(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BackupCopy, ReplacesAnOlderCopyAndIsQuietWithoutAFile) {
    testsupport::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // copy is made.
    std::ofstream(dir.file("FILME.VDB")) << "neu";
    std::ofstream(dir.file("FILME.BAK")) << "alt";
    makeBackupCopy(dir.file("FILME.VDB"));
    EXPECT_EQ(contentsOf(dir.file("FILME.BAK")), "neu");

    // The source doesn't exist: no NEU.BAK may appear.
    makeBackupCopy(dir.file("NEU.VDB"));
    EXPECT_EQ(dir.listing(), "FILME.BAK\nFILME.VDB\n");
}

}  // namespace
}  // namespace spulora
