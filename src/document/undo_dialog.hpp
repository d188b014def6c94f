#pragma once

#include "document/undo_stack.hpp"

namespace spulora::window {
class Window;
}

namespace spulora {

// Dialog 41 "Rückgängig machen" or 42 "Widerrufen" on `stack`: lists its changes newest
// first; "~Ok" (enabled only while a line is selected) answers how many changes to take, down
// to and including the selected one. 0 when the user cancelled.
int chooseHistoryDepth(int dialogId, const UndoStack& stack, window::Window* owner);

}  // namespace spulora
