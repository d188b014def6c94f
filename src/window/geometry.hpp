#pragma once

#include <cstdint>

// Plain value types shared by every part of the window layer.
namespace spulora::window {

// Window coordinates in pixels. Paint surfaces and child windows use a bottom-left origin:
// (0, 0) is the bottom-left pixel and y grows upwards.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(Point p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool isDefault = false;  // the platform's colour for the place it is used in

    static Color defaultColor() { return {0, 0, 0, true}; }
    static Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, false}; }
    // The classic 16-colour logical palette: 0 background (white), 1 blue, 2 red, 3 pink,
    // 4 green, 5 cyan, 6 yellow, 7 neutral (black), 8 dark grey, 9 dark blue, 10 dark red,
    // 11 dark pink, 12 dark green, 13 dark cyan, 14 brown, 15 pale grey. Other indexes give
    // the default colour.
    static Color palette(int index);
    friend bool operator==(const Color&, const Color&) = default;
};

enum class MouseButton { left, right, middle };

// Keys that have no character of their own.
enum class VirtualKey {
    none,  // a character key: see KeyEvent::character
    enter,
    escape,
    tab,
    backspace,
    deleteKey,
    insert,
    space,
    up,
    down,
    left,
    right,
    pageUp,
    pageDown,
    home,
    end,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

enum KeyModifier : unsigned { noModifier = 0, shift = 1, ctrl = 2, alt = 4 };

// One key press. A character key carries its code page 850 character (lower case for letters
// typed without Shift); a virtual key carries `key`.
struct KeyEvent {
    VirtualKey key = VirtualKey::none;
    char character = 0;
    unsigned modifiers = noModifier;

    static KeyEvent virtualKey(VirtualKey k, unsigned mods = noModifier) { return {k, 0, mods}; }
    static KeyEvent charKey(char c, unsigned mods = noModifier) {
        return {VirtualKey::none, c, mods};
    }
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

}  // namespace spulora::window
