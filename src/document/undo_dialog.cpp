/*
 * Lists the steps of an undo stack and turns the selected line into a number of steps to take. The
 * stack is only read here; moving the changes is left to the caller.
 */
#include "document/undo_dialog.hpp"

#include "document/undo_history.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

constexpr int kHistoryList = 101;

class HistoryDialog : public window::Dialog {
public:
    HistoryDialog(int dialogId, const UndoStack& stack, window::Window* owner)
        : Dialog(resources::dialogTemplate(dialogId), owner), stack_(stack) {}

    int depth() const { return depth_; }

protected:
    void onInit() override {
        for (const String255& line : historyLines(stack_)) list(kHistoryList).insert(line);
        enable(ids::kOk, false);
    }
    void onControl(int id, window::Notification what) override {
        if (id == kHistoryList && what == window::Notification::selectionChanged)
            enable(ids::kOk, list(kHistoryList).selected() >= 0);
    }
    void onCommand(int id) override {
        if (id == ids::kOk) {
            int line = list(kHistoryList).selected();
            // Ok without a selected line leaves the dialog open, so an answer by Ok is at least 1
            // and 0 remains for every other way out.
            if (line < 0) return;
            depth_ = line + 1;
        }
        dismiss(id);
    }

private:
    const UndoStack& stack_;
    int depth_ = 0;
};

}  // namespace

int chooseHistoryDepth(int dialogId, const UndoStack& stack, window::Window* owner) {
    HistoryDialog dialog(dialogId, stack, owner);
    return dialog.run() == ids::kOk ? dialog.depth() : 0;
}

}  // namespace spulora
