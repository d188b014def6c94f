#pragma once

#include <string>
#include <string_view>

// The backup copy a database file gets before it is written over.
namespace spulora {

// The name of the backup copy made before saving: the name without its extension, followed
// by ".BAK". Only an extension of at most three characters after a "." among the last four
// characters of the file's own name counts; any other name gets ".BAK" appended.
std::string backupFileName(std::string_view nativeName);

// Copies the file to its backup name, replacing an older copy. A missing file or a failing
// copy is no reason not to save, so nothing is reported.
void makeBackupCopy(const std::string& nativeName);

}  // namespace spulora
