#pragma once

namespace spulora::window {
class Window;
}

namespace spulora {

// "~Kassetten": dialog 1511 shows the tape length (minutes at SP) in a combination box that
// offers the common lengths and takes any other. "~Ok" with a whole number from 1 to 9999
// stores it and returns true; other text shows dialog 29 and the dialog stays open.
// "~Abbruch" changes nothing.
bool editTapeLength(int& tapeLength, window::Window* owner);

}  // namespace spulora
