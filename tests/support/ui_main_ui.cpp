// The main of ui_tests: one application object on the offscreen platform for all tests, script
// failures of the scripted user reported as test failures, and a print progress clock that
// stands still, so that no job shows its progress dialog unless a test moves the clock.

#include <gtest/gtest.h>

#include <cstdlib>

#include "print/print_progress.hpp"
#include "window/application.hpp"
#include "window/scripted_user.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Dialog tests need no display; the test runner sets the same.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    spulora::window::Application application(argc, argv, "Spulora");
    spulora::installProgressClock([] { return std::chrono::steady_clock::time_point{}; });
    spulora::window::setScriptFailureHandler(
        [](const std::string& message) { ADD_FAILURE() << "scripted user: " << message; });
    return RUN_ALL_TESTS();
}
