#pragma once

#include <functional>
#include <string>
#include <string_view>

// Reading a whole file, and replacing a file so that a crash or a full disk never leaves it
// half written.
namespace spulora {

// The bytes of a regular file; false for a missing file, a folder, a device or a pipe.
bool readRegularFile(const std::string& fileName, std::string& bytes);

// All bytes to a file descriptor; false on a write error (a full disk).
bool writeAll(int fd, std::string_view bytes);

// Writes the file through a temporary file in the same folder: `write` fills it, it is
// flushed to disk and only then renamed over the target. A link keeps pointing at the file,
// which is the one replaced; the new file keeps the old one's permissions. False, with the
// previous file untouched and no temporary file left, when anything fails (also when the
// target is no regular file or the user may not write it).
bool replaceFile(const std::string& fileName, const std::function<bool(int fd)>& write);

}  // namespace spulora
