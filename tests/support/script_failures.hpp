#pragma once

#include <string>
#include <vector>

#include "window/scripted_user.hpp"

namespace spulora::testsupport {

// Collects the scripted user's failures instead of failing the test, for tests that show
// that a failure is reported.
class ScriptFailures {
public:
    ScriptFailures()
        : previous_(window::setScriptFailureHandler(
              [this](const std::string& message) { messages_.push_back(message); })) {}
    ~ScriptFailures() { window::setScriptFailureHandler(previous_); }
    ScriptFailures(const ScriptFailures&) = delete;
    ScriptFailures& operator=(const ScriptFailures&) = delete;

    const std::vector<std::string>& messages() const { return messages_; }
    bool any(const std::string& part) const {
        for (const auto& message : messages_) {
            if (message.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::vector<std::string> messages_;
    std::function<void(const std::string&)> previous_;
};

}  // namespace spulora::testsupport
