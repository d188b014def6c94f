#pragma once

#include <string>
#include <string_view>

#include "window/dialog.hpp"

namespace spulora {

// A message or question from a template (resources/dialog_templates.hpp): its text lines are
// statics 100 and 101, and each button ends it with its own id, which run() returns.
class MessageDialog : public window::Dialog {
public:
    explicit MessageDialog(int templateId, window::Window* owner = nullptr);
};

// A message dialog whose first line (static 100) shows a text of the caller, at most 255
// characters.
class TextDialog : public MessageDialog {
public:
    TextDialog(int templateId, window::Window* owner, std::string_view text);

protected:
    void onInit() override;

private:
    std::string text_;
};

// Dialog 1 "Programm Information"; returns when it is closed.
void showAbout(window::Window* owner = nullptr);

}  // namespace spulora
