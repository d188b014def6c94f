#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/film_dump.hpp"

// Golden files: the expected output of a test kept beside its input.
namespace spulora::testsupport {

// SPULORA_UPDATE_GOLDEN=1 rewrites the expected files from what the code does now; review
// the difference before committing it.
inline bool updateGolden() {
    return std::getenv("SPULORA_UPDATE_GOLDEN") != nullptr;
}

inline void expectGolden(const std::string& path, const std::string& actual) {
    if (updateGolden()) writeFileBytes(path, actual);
    EXPECT_EQ(actual, readFileBytes(path)) << "golden file " << path;
}

}  // namespace spulora::testsupport
