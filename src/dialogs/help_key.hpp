#pragma once

#include "window/geometry.hpp"

namespace spulora {

// A dialog that shows its help panel on F1 although it has no "~Hilfe" button (the window
// layer offers F1 only with one).
template <typename Base>
class HelpOnF1 : public Base {
public:
    using Base::Base;

protected:
    bool onKey(const window::KeyEvent& key) override {
        if (key != window::KeyEvent::virtualKey(window::VirtualKey::f1)) return Base::onKey(key);
        this->onHelp();
        return true;
    }
};

}  // namespace spulora
