#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "db/database_file.hpp"
#include "db/safe_file.hpp"
#include "support/temp_dir.hpp"

// A save that was killed leaves its hidden temporary file; the next save of the same file
// (and removeStaleTemporaries, which loading calls) removes it. A save that still runs in
// another process keeps its own and finishes.
namespace spulora {
namespace {

using testsupport::TempDir;

class StaleTemporaries : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = dir_.file("FILME.VDB");
        films_.insertFilm([] {
            FilmRecord f;
            f.setText(TextField::Title, "Neu");
            return f;
        }());
        ASSERT_TRUE(saveDatabase(films_, target_));
    }

    // A save in a child process that stops in the middle of writing until told to go on
    // (one byte on `resume_`); returns once its temporary file is there.
    pid_t startSaveThatWaits() {
        int ready[2], go[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(go), 0);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            bool ok = replaceFile(target_, [&](int fd) {
                char c = 'x';
                if (!writeAll(fd, "*VF2*\r\n") || ::write(ready[1], &c, 1) != 1) return false;
                if (::read(go[0], &c, 1) != 1) return false;
                return writeAll(fd, "*FT*\r\nAus dem anderen Programm\r\n*END*\r\n");
            });
            ::_exit(ok ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(go[0]);
        char c = 0;
        EXPECT_EQ(::read(ready[0], &c, 1), 1) << "the save in the child did not start";
        ::close(ready[0]);
        resume_ = go[1];
        return pid;
    }

    static int exitStatus(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDir dir_;
    std::string target_;
    FilmCollection films_;
    int resume_ = -1;
};

TEST_F(StaleTemporaries, TheNextSaveRemovesThoseOfAKilledSave) {
    pid_t pid = startSaveThatWaits();
    ASSERT_NE(dir_.listing(), "FILME.VDB\n") << "no temporary file while saving";
    ::kill(pid, SIGKILL);
    exitStatus(pid);
    ::close(resume_);
    ASSERT_NE(dir_.listing(), "FILME.VDB\n") << "the killed save left nothing to clean";
    EXPECT_TRUE(saveDatabase(films_, target_));
    EXPECT_EQ(dir_.listing(), "FILME.VDB\n");
}

TEST_F(StaleTemporaries, LoadingRemovesThoseOfAKilledSave) {
    pid_t pid = startSaveThatWaits();
    ::kill(pid, SIGKILL);
    exitStatus(pid);
    ::close(resume_);
    removeStaleTemporaries(dir_.path() + "/./FILME.VDB");
    EXPECT_EQ(dir_.listing(), "FILME.VDB\n");
}

TEST_F(StaleTemporaries, ARunningSaveOfAnotherProgramKeepsItsFile) {
    pid_t pid = startSaveThatWaits();
    std::string during = dir_.listing();
    EXPECT_TRUE(saveDatabase(films_, target_));
    removeStaleTemporaries(target_);
    EXPECT_EQ(dir_.listing(), during);
    char c = 'g';
    ASSERT_EQ(::write(resume_, &c, 1), 1);
    ::close(resume_);
    EXPECT_EQ(exitStatus(pid), 0) << "the other save failed";
    EXPECT_EQ(dir_.listing(), "FILME.VDB\n");
    FilmCollection loaded;
    ASSERT_TRUE(loadDatabase(loaded, target_));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.at(0).title(), "Aus dem anderen Programm");
}

// A save on another machine (a shared folder) has a process number that means nothing here,
// but it holds the lock on its file.
TEST_F(StaleTemporaries, ALockedFileOfAnUnknownProcessStays) {
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    exitStatus(gone);
    std::string name = dir_.file(".FILME.VDB." + std::to_string(gone) + "-0.tmp");
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    // Locked by another process: flock locks belong to the open file, so a child holds it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t holder = ::fork();
    if (holder == 0) {
        int own = ::open(name.c_str(), O_RDONLY);
        char c = 'x';
        if (own < 0 || ::flock(own, LOCK_EX) != 0 || ::write(ready[1], &c, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(fd);
    EXPECT_TRUE(saveDatabase(films_, target_));
    EXPECT_TRUE(std::filesystem::exists(name));
    ::kill(holder, SIGKILL);
    exitStatus(holder);
    EXPECT_TRUE(saveDatabase(films_, target_));
    EXPECT_FALSE(std::filesystem::exists(name));
    ::close(ready[0]);
    ::close(ready[1]);
}

// Names of one file: another path, a link, a hard link; the stamp follows the file's state.
TEST(FileStamp, TellsTheSameFileAndItsChanges) {
    TempDir dir;
    std::string file = dir.file("FILME.VDB");
    FilmCollection films;
    FileStamp written;
    ASSERT_TRUE(saveDatabase(films, file, &written));
    EXPECT_EQ(fileStamp(file), written);
    ASSERT_EQ(::symlink("FILME.VDB", dir.file("LINK.VDB").c_str()), 0);
    ASSERT_EQ(::link(file.c_str(), dir.file("HART.VDB").c_str()), 0);
    std::filesystem::create_directory(dir.file("sub"));
    for (const std::string& same :
         {file, dir.file("LINK.VDB"), dir.file("HART.VDB"), dir.file("sub/../FILME.VDB")})
        EXPECT_TRUE(isSameFile(same, file)) << same;
    ASSERT_TRUE(saveDatabase(films, dir.file("ANDERE.VDB")));
    EXPECT_FALSE(isSameFile(dir.file("ANDERE.VDB"), file));
    EXPECT_FALSE(isSameFile(dir.file("FEHLT.VDB"), file));
    EXPECT_FALSE(isSameFile(dir.file("FEHLT.VDB"), dir.file("FEHLT.VDB")));

    FileStamp read;
    ASSERT_EQ(loadDatabaseFile(films, file, &read), LoadResult::Loaded);
    EXPECT_EQ(read, written);
    // Another program writes the file anew: another inode (and here another size).
    FilmRecord f;
    f.setText(TextField::Title, "Anders");
    films.insertFilm(f);
    ASSERT_TRUE(saveDatabase(films, file));
    EXPECT_NE(fileStamp(file), written);
    EXPECT_EQ(fileStamp(dir.file("FEHLT.VDB")), std::nullopt);
}

}  // namespace
}  // namespace spulora
