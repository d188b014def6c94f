#pragma once

#include <string>

namespace spulora::testsupport {

// Runs a shell command and returns what it wrote to its standard output.
std::string runCommand(const std::string& command);

}  // namespace spulora::testsupport
