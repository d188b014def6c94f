#pragma once

#include <string>

namespace spulora::testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes away (write permission is given back first, so read-only parts go too).
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;
    // The names of the entries in the folder, sorted.
    std::string listing() const;

private:
    std::string path_;
};

}  // namespace spulora::testsupport
