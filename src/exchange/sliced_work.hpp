#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "window/window.hpp"

namespace spulora {

// Work done in slices, so that a long one can show how far it is and be cancelled: each
// call of step does a little and answers whether everything is done.
struct SlicedWork {
    std::string title;  // of the progress dialog, code page 850
    std::string text;   // what is being done, code page 850
    std::function<bool()> step;
    std::function<double()> fraction;  // how much is done, 0 to 1
};

// Runs the work to its end. When it takes longer than the progress delay, the progress
// dialog (1011, as printing shows it) shows its title, its text and how far it is, with
// "~Abbruch". False when the user cancelled there; the work then stops between two slices.
bool runSliced(const SlicedWork& work, window::Window* owner);

// Half a second: shorter work is not worth a dialog. Tests set it to decide for themselves
// whether the dialog comes; the previous delay is returned.
std::chrono::milliseconds setProgressDelay(std::chrono::milliseconds delay);

}  // namespace spulora
