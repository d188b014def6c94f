#pragma once

#include <string_view>

#include "db/stored_text.hpp"
#include "window/dialog.hpp"

// Dialogs refuse input that its stored form could not give back unchanged (db/stored_text.hpp).
namespace spulora {

// True for a check that is ok. Otherwise shows the message that names the character and the
// field (dialog 2101, owned by `dialog`), puts the focus on the field `fieldId` and returns
// false: the dialog stays open for a correction. `label` names the field as the dialog shows
// it; empty takes the usual name of the kind that failed.
bool acceptStoredText(window::Dialog& dialog, int fieldId, const TextCheck& check,
                      std::string_view label = {});

}  // namespace spulora
