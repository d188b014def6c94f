#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "db/database_file.hpp"
#include "support/film_dump.hpp"
#include "support/film_generator.hpp"
#include "support/temp_dir.hpp"

// Saving never destroys a database: whatever stops the save, saveDatabase reports false,
// the previous file keeps every byte and no temporary file is left behind.
namespace spulora {
namespace {

using testsupport::readFileBytes;
using testsupport::TempDir;
using testsupport::writeFileBytes;

const std::string kOldBytes = "*VF2*\r\n*FT*\r\nDas alte Original\r\n*END*\r\n";

// Runs the save in a child process, so that limits and a changed user stay there. As root
// the child becomes an ordinary user first: permission bits do not stop root.
bool saveInChild(const FilmCollection& films, const std::string& path,
                 const std::function<void()>& prepare = {}) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        if (prepare) prepare();
        ::_exit(saveDatabase(films, path) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the saving process died";
    EXPECT_NE(WEXITSTATUS(status), 3) << "cannot drop root rights";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SaveSafety : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::fillCollection(films_, 300, 3);  // about 100 KB
        ASSERT_EQ(::chmod(dir_.path().c_str(), 0777), 0);
        target_ = dir_.file("FILME.VDB");
        writeFileBytes(target_, kOldBytes);
        ASSERT_EQ(::chmod(target_.c_str(), 0666), 0);
    }

    // The save failed and left the folder exactly as it was.
    void expectUntouched(bool saved, const std::string& listingBefore) {
        EXPECT_FALSE(saved);
        EXPECT_EQ(readFileBytes(target_), kOldBytes);
        EXPECT_EQ(dir_.listing(), listingBefore) << "a temporary file was left behind";
    }

    TempDir dir_;
    FilmCollection films_;
    std::string target_;
};

TEST_F(SaveSafety, ReadOnlyFolder) {
    std::string before = dir_.listing();
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);
    bool saved = saveInChild(films_, target_);
    ::chmod(dir_.path().c_str(), 0777);
    expectUntouched(saved, before);
}

TEST_F(SaveSafety, FileWithoutWritePermission) {
    std::string before = dir_.listing();
    ASSERT_EQ(::chmod(target_.c_str(), 0444), 0);  // the folder itself is writable
    expectUntouched(saveInChild(films_, target_), before);
}

TEST_F(SaveSafety, FileOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a file that belongs to another user";
    std::string before = dir_.listing();
    ASSERT_EQ(::chmod(target_.c_str(), 0644), 0);  // root's file, read only for the child
    expectUntouched(saveInChild(films_, target_), before);
}

// A full disk looks like a failing write: a file size limit with SIGXFSZ ignored makes
// write() fail with EFBIG after the first few kilobytes, for root as for anyone.
TEST_F(SaveSafety, WriteFailsHalfway) {
    std::string before = dir_.listing();
    bool saved = saveInChild(films_, target_, [] {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {
            8192, 8192
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    expectUntouched(saved, before);
}

TEST_F(SaveSafety, ImpossiblePaths) {
    std::string before = dir_.listing();
    ASSERT_TRUE(std::filesystem::create_directory(dir_.file("folder")));
    before = dir_.listing();
    for (const std::string& path : {
             target_ + "/X.VDB",          // the folder is a file
             dir_.file("missing/X.VDB"),  // the folder does not exist
             dir_.file("folder"),         // the target is a folder
             std::string(),               // no name at all
             dir_.path() + "/",           // a folder name
         }) {
        EXPECT_FALSE(saveDatabase(films_, path)) << path;
        EXPECT_FALSE(saveInChild(films_, path)) << path;
    }
    expectUntouched(false, before);
}

TEST_F(SaveSafety, SuccessReplacesTheFileAndKeepsItsPermissionsAndLinks) {
    ASSERT_EQ(::chmod(target_.c_str(), 0640), 0);
    std::string link = dir_.file("LINK.VDB");
    ASSERT_EQ(::symlink("FILME.VDB", link.c_str()), 0);
    ASSERT_TRUE(saveDatabase(films_, link));
    EXPECT_EQ(readFileBytes(target_), databaseBytes(films_));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    struct stat st {};
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir_.listing(), "FILME.VDB\nLINK.VDB\n");

    // A new file gets the default permissions of the process.
    mode_t old = ::umask(022);
    std::string fresh = dir_.file("NEU.VDB");
    ASSERT_TRUE(saveDatabase(films_, fresh));
    ::umask(old);
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace spulora
