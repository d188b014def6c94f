#include "db/safe_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace spulora {
namespace {

// Creates a new file beside the target with the default permissions (the umask applies).
int createTemporary(const std::filesystem::path& dir, const std::filesystem::path& target,
                    std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + ".tmp"))
                   .string();
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool readRegularFile(const std::string& fileName, std::string& bytes) {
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

bool replaceFile(const std::string& fileName, const std::function<bool(int fd)>& write) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = fileName;
    if (!target.has_filename()) return false;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    // A file the user may not write stays as it is, even where the folder would allow
    // replacing it.
    if (exists && ::access(target.c_str(), W_OK) != 0) return false;
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";

    std::string tmpName;
    int fd = createTemporary(dir, target, tmpName);
    if (fd < 0) return false;
    bool ok = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && write(fd) &&
              ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmpName.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpName.c_str());
        return false;
    }
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);  // best effort: makes the rename itself durable
        ::close(dirFd);
    }
    return true;
}

}  // namespace spulora
