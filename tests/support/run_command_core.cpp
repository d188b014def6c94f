/*
 * Hands the command to the shell through a pipe and gathers the output until it ends; a pipe that
 * cannot be opened gives an empty string.
 */
#include "support/run_command.hpp"

#include <cstdio>

namespace spulora::testsupport {

std::string runCommand(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

}  // namespace spulora::testsupport
