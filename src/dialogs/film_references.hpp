#pragma once

#include <functional>
#include <string>
#include <string_view>

// Where a film's file and picture references point. A reference is a file name as the user
// typed it (code page 850): absolute, or relative to the folder of the open collection's file.
namespace spulora {

// The open collection's file (a native name), asked for whenever a reference is resolved; the
// main window names its own. Without a source, or while the name is empty (a new collection),
// relative references are taken from the current directory.
void setCollectionFileSource(std::function<std::string()> source);

// The native path (UTF-8) that a reference names: an absolute reference as it is, a relative
// one inside the folder of `collectionFile` (the current directory when it has none).
std::string referencePath(std::string_view reference, std::string_view collectionFile);
// The same for the open collection's file.
std::string referencePath(std::string_view reference);

// Whether the path names a regular file (following links), which alone may be opened or
// shown: never a folder, a pipe or a device.
bool isRegularFile(const std::string& nativePath);

}  // namespace spulora
