/*
 * Lets blank text and text that the classifier can place pass silently, and otherwise shows a
 * message naming the field and returns false.
 */
#include "search/number_field_check.hpp"

#include <string>

#include "db/cp850_literal.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"
#include "search/number_criterion.hpp"

namespace spulora {

using namespace spulora::literals;

bool acceptNumberCriterion(std::string_view text, std::string_view fieldName,
                           window::Window* owner) {
    // Blank text is tested first, so it passes as "no criterion" whatever the classifier would
    // make of it.
    if (trimBlanks(text).empty() || classifyNumberCriterion(text) != NumberCriterionKind::invalid) {
        return true;
    }
    std::string message = "Fehler: Die Angabe im Feld \"";
    message += fieldName;
    message += "\" ist ungültig."_cp;
    TextDialog(ids::kInvalidNumberDialog, owner, message).run();
    return false;
}

}  // namespace spulora
