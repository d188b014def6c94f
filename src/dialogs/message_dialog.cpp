/*
 * Builds message dialogs from numbered templates. TextDialog cuts the caller's text when it is
 * constructed and keeps its own copy, which goes into the static once the dialog initialises.
 */
#include "dialogs/message_dialog.hpp"

#include "db/text_helpers.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

namespace spulora {

MessageDialog::MessageDialog(int templateId, window::Window* owner)
    : window::Dialog(resources::dialogTemplate(templateId), owner) {}

TextDialog::TextDialog(int templateId, window::Window* owner, std::string_view text)
    : MessageDialog(templateId, owner), text_(cut255(text)) {}

void TextDialog::onInit() {
    setText(ids::kMessageLine1, text_);
}

void showAbout(window::Window* owner) {
    MessageDialog(ids::kAboutDialog, owner).run();
}

}  // namespace spulora
