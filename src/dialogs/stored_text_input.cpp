/*
 * Turns a failed text check into a message and a focus move, so that a caller can stop on false
 * and keep its dialog open.
 */
#include "dialogs/stored_text_input.hpp"

#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"

namespace spulora {

bool acceptStoredText(window::Dialog& dialog, int fieldId, const TextCheck& check,
                      std::string_view label) {
    if (check.ok()) return true;
    std::string name = label.empty() ? storedTextLabel(check.kind) : std::string(label);
    TextDialog(ids::kTextRefusedDialog, &dialog, refusalMessage(check, name)).run();
    // A dialog without this field still returns false.
    if (dialog.hasControl(fieldId)) dialog.setFocus(fieldId);
    return false;
}

}  // namespace spulora
