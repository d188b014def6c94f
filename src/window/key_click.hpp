#pragma once

// Private to the window layer's test drivers (scripted user, window probes).

#include <QWidget>

#include "window/geometry.hpp"

namespace spulora::window {

// Presses and releases `key` on `target` as the keyboard would: a lower-case letter by its
// character (so that it types itself), anything else by its Qt key code with modifiers.
void clickKey(QWidget* target, const KeyEvent& key);

}  // namespace spulora::window
