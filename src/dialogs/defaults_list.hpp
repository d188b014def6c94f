#pragma once

#include <vector>

#include "db/text_helpers.hpp"

namespace spulora {

// The user's standard values for one free-text field of a film, in the order the user gave
// them; an entry's position is its index. Duplicates are allowed; nothing is sorted.
struct DefaultsList {
    std::vector<String255> entries;

    friend bool operator==(const DefaultsList&, const DefaultsList&) = default;
};

// The lists the main window keeps, offered as suggestions by the film entry form: three for
// its combo boxes, and the categories for its category editor.
struct DefaultsLists {
    DefaultsList soundTypes;
    DefaultsList pictureFormats;
    DefaultsList countries;
    DefaultsList categories;

    friend bool operator==(const DefaultsLists&, const DefaultsLists&) = default;
};

}  // namespace spulora
