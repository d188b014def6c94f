#pragma once

#include <optional>
#include <string_view>

#include "dialogs/defaults_list.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// Dialog 36 "Vorgaben - Eingabe" showing `text`: the text exactly as typed after "~Ok" (never
// empty: "~Ok" is disabled while the field is empty), nothing after "~Abbruch".
std::optional<String255> defaultEntryDialog(std::string_view text, window::Window* owner);

// The page a command opens first: 17602 "~Tonart" page 1, 17603 "~Bildformat" page 2,
// 17604 "~Land" page 3, 17605 "~Kategorie" page 4.
int defaultsFirstPage(int command);

// Dialog 600 "Vorgaben bearbeiten" on copies of the four lists, page firstPage (1 to 4)
// first. "~Ende" hands the copies back and returns true; "~Abbruch" changes nothing.
bool editDefaultsLists(DefaultsLists& lists, int firstPage, window::Window* owner);

}  // namespace spulora
