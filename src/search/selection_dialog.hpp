#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "window/window.hpp"

namespace spulora {

// What the pre-selection dialog asks for: the field filter's keyword (a field name, compared
// upper-cased), the pattern and whether the pattern's case counts.
struct SelectionRequest {
    std::string fieldName;  // code page 850
    std::string criterion;  // code page 850, without surrounding spaces
    bool matchCase = false;
    friend bool operator==(const SelectionRequest&, const SelectionRequest&) = default;
};

// The field names offered by the pre-selection dialog, in their order; "Kategorie", which
// came later, at the end.
const std::array<std::string, 14>& selectionFieldNames();

// Dialog 307 titled `title`, showing `initial`. Returns the entries on "~Ok", nothing when
// cancelled. "~Ok" is enabled only while the criterion holds more than spaces; the case check
// box is disabled while the field is a number (Cassettennummer, Reihenfolge, Jahr, Laufzeit).
std::optional<SelectionRequest> runSelectionDialog(std::string_view title,
                                                   const SelectionRequest& initial,
                                                   window::Window* owner = nullptr);

}  // namespace spulora
