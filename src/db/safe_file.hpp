#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reading a whole file, and replacing a file so that a crash or a full disk never leaves it
// half written.
namespace spulora {

// What tells one state of a file on disk from another: the file (device and inode), its size
// and its modification time. Another program that changes or replaces the file changes it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;  // nanoseconds since 1970
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file a name leads to (through links); nothing when there is none.
std::optional<FileStamp> fileStamp(const std::string& fileName);

// Whether two names lead to the same existing file (same device and inode): another path, a
// link or a hard link to it count as the same.
bool isSameFile(const std::string& a, const std::string& b);

// The bytes of a regular file; false for a missing file, a folder, a device or a pipe. The
// stamp, when asked for, is that of the bytes read.
bool readRegularFile(const std::string& fileName, std::string& bytes, FileStamp* stamp = nullptr);

// All bytes to a file descriptor; false on a write error (a full disk).
bool writeAll(int fd, std::string_view bytes);

// Writes the file through a temporary file in the same folder: `write` fills it, it is
// flushed to disk and only then renamed over the target. A link keeps pointing at the file,
// which is the one replaced; the new file keeps the old one's permissions. False, with the
// previous file untouched and no temporary file left, when anything fails (also when the
// target is no regular file or the user may not write it). The stamp, when asked for, is that
// of the file written.
//
// The temporary file is ".NAME.PID-N.tmp", locked while it is written. A save that was killed
// leaves it behind: every save first removes such files of its target that no running save
// owns (their process is gone and nothing holds their lock).
bool replaceFile(const std::string& fileName, const std::function<bool(int fd)>& write,
                 FileStamp* written = nullptr);

// Removes the temporary files of a killed save of this file (see replaceFile); a save that is
// still running, in this or another program, keeps its own.
void removeStaleTemporaries(const std::string& fileName);

// As replaceFile with the bytes; but when the folder cannot take the temporary file and the
// file itself may be written, the bytes are written into the file in place and flushed. Room
// for them is taken first, so a full disk leaves the file as it was; only a failure in the
// middle of the write can leave it mixed. For small files whose loss matters more (settings).
bool replaceFileOrWriteInPlace(const std::string& fileName, std::string_view bytes);

}  // namespace spulora
