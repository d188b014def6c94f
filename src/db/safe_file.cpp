#include "db/safe_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace spulora {
namespace {

namespace fs = std::filesystem;

FileStamp stampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// The temporary files of a target: "." + its name + "." + pid + "-" + counter + ".tmp".
std::string temporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

// The process that made a temporary file of this target, or 0 when the name is none.
pid_t temporaryOwner(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return 0;
    name = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return 0;
    long pid = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i == dash) continue;
        if (name[i] < '0' || name[i] > '9') return 0;
        if (i < dash && pid < 1'000'000'000) pid = pid * 10 + (name[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

bool processRuns(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// The file a save writes: a link is followed to the file it leads to.
fs::path resolvedTarget(const std::string& fileName) {
    std::error_code ec;
    fs::path target = fileName;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    return target;
}

void removeStaleTemporariesOf(const fs::path& target) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        pid_t owner = temporaryOwner(name, prefix);
        // A running process of this machine may be between creating and locking its file.
        if (owner == 0 || processRuns(owner)) continue;
        // Opened for writing where allowed: a folder shared over NFS or SMB locks only files
        // open for writing.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(it->path().c_str(), O_RDWR | flags);
        if (fd < 0) fd = ::open(it->path().c_str(), O_RDONLY | flags);
        if (fd < 0) continue;
        struct stat st {};
        // A save of another machine (a shared folder) holds the lock while it writes.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// Creates a new file beside the target with the default permissions (the umask applies),
// locked for as long as it is open.
int createTemporary(const fs::path& dir, const fs::path& target, std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (dir / (temporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + ".tmp"))
                   .string();
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);  // best effort: not every folder locks
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<FileStamp> fileStamp(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0) return std::nullopt;
    return stampOf(st);
}

bool isSameFile(const std::string& a, const std::string& b) {
    std::optional<FileStamp> sa = fileStamp(a), sb = fileStamp(b);
    return sa && sb && sa->device == sb->device && sa->inode == sb->inode;
}

void removeStaleTemporaries(const std::string& fileName) {
    fs::path target = resolvedTarget(fileName);
    if (target.has_filename()) removeStaleTemporariesOf(target);
}

bool readRegularFile(const std::string& fileName, std::string& bytes, FileStamp* stamp) {
    // Opened without waiting: opening a named pipe would otherwise wait for a writer.
    int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Only a regular file is read: a folder cannot be read, and a device or pipe (/dev/zero)
    // could give bytes without end.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (stamp) *stamp = stampOf(st);
    // Straight into the buffer; a file that grew meanwhile is read to its new end.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) bytes.resize(bytes.size() + (1 << 16));
        ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            bytes.resize(have);
            ::close(fd);
            return n == 0;
        }
        have += static_cast<std::size_t>(n);
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool replaceFile(const std::string& fileName, const std::function<bool(int fd)>& write,
                 FileStamp* written) {
    if (!fs::path(fileName).has_filename()) return false;
    fs::path target = resolvedTarget(fileName);
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    // A file the user may not write stays as it is, even where the folder would allow
    // replacing it.
    if (exists && ::access(target.c_str(), W_OK) != 0) return false;
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";

    removeStaleTemporariesOf(target);
    std::string tmpName;
    int fd = createTemporary(dir, target, tmpName);
    if (fd < 0) return false;
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && write(fd) && ::fsync(fd) == 0;
    // The file keeps its inode and modification time through the rename.
    struct stat done {};
    if (ok && written) ok = ::fstat(fd, &done) == 0;
    if (ok && written) *written = stampOf(done);
    // Renamed while still open and locked: no cleaner takes it for a killed save's.
    if (ok) ok = ::rename(tmpName.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::close(fd);
        ::unlink(tmpName.c_str());
        return false;
    }
    ::close(fd);  // its data is on disk already (fsync)
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);  // best effort: makes the rename itself durable
        ::close(dirFd);
    }
    return true;
}

namespace {

// Writes over the existing file: room first (no byte changes when there is none), then the
// bytes from the start, the rest cut off, flushed.
bool writeInPlace(const std::string& fileName, std::string_view bytes) {
    // Read access too where allowed: where the file system cannot reserve room itself, the C
    // library does it by reading and writing each block.
    int fd = ::open(fileName.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fd = ::open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    auto size = static_cast<off_t>(bytes.size());
    if (ok && size > st.st_size) ok = ::posix_fallocate(fd, st.st_size, size - st.st_size) == 0;
    ok = ok && writeAll(fd, bytes) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

}  // namespace

bool replaceFileOrWriteInPlace(const std::string& fileName, std::string_view bytes) {
    if (replaceFile(fileName, [&](int fd) { return writeAll(fd, bytes); })) return true;
    // Only a folder that takes no new file lets the file be written in place: after any other
    // failure (a full disk, say) the file stays as it was.
    // The folder is that of the file a link points to, where replaceFile made its attempt.
    fs::path dir = resolvedTarget(fileName).parent_path();
    if (dir.empty()) dir = ".";
    if (::access(dir.c_str(), W_OK) == 0) return false;
    return writeInPlace(fileName, bytes);
}

}  // namespace spulora
