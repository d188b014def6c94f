#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Which of the 23 toolbar buttons the main window shows, and where they go.
namespace spulora {

// The groups in toolbar order: "Datei", "Bearbeiten", "Ausgabe", "Datenbank", "Hilfe".
inline constexpr int kToolbarGroupCount = 5;
inline constexpr std::array<int, kToolbarGroupCount> kToolbarGroupSizes{4, 7, 6, 5, 1};
inline constexpr int kToolbarButtonCount = 23;
inline constexpr int kToolbarFlagsPerGroup = 16;  // of which the group's size are used

struct ToolbarButton {
    int group = 0;
    int command = 0;        // the menu command the button sends
    int bitmap = 0;         // bitmap resource 1 to 23
    std::string_view name;  // code page 850, as the toolbar settings list it
};

// The 23 buttons, group by group, in toolbar order.
const std::array<ToolbarButton, kToolbarButtonCount>& toolbarButtons();

struct ToolbarSettings {
    using Group = std::array<std::uint8_t, kToolbarFlagsPerGroup>;
    // A flag of 1 shows the button; index [group][button within the group].
    std::array<Group, kToolbarGroupCount> groups{{
        {0, 1, 1, 1},
        {0, 0, 1, 1, 1, 0, 0},
        {1, 0, 0, 1, 0, 0},
        {1, 1, 1, 1, 1},
        {1},
    }};

    bool isShown(int group, int button) const { return groups[group][button] != 0; }
    void setShown(int group, int button, bool on) { groups[group][button] = on ? 1 : 0; }
    friend bool operator==(const ToolbarSettings&, const ToolbarSettings&) = default;
};

// Toolbar geometry in pixels, measured from the top bar's bottom-left corner.
inline constexpr int kToolButtonSize = 43;
inline constexpr int kToolButtonY = 3;

struct ToolbarPlace {
    int command = 0;
    int bitmap = 0;
    int x = 0;
    friend bool operator==(const ToolbarPlace&, const ToolbarPlace&) = default;
};

// The shown buttons from left to right: the first at x = 3, each next 45 further, 5 more
// after a group that shows a button; hidden buttons take no space.
std::vector<ToolbarPlace> toolbarLayout(const ToolbarSettings& settings);

}  // namespace spulora
