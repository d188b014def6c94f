/*
 * Asks for one number in a modal dialog. editTapeLength seeds the dialog with the caller's value,
 * the dialog works on its own member, and the caller's variable is assigned only after run() has
 * returned kOk.
 */
#include "prefs/tape_length_dialog.hpp"

#include "db/cassette_space.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

namespace {

class TapeLengthDialog : public window::Dialog {
public:
    TapeLengthDialog(int tapeLength, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTapeLengthDialog), owner),
          tapeLength_(tapeLength) {}

    int tapeLength() const { return tapeLength_; }

protected:
    void onInit() override {
        window::ListBox lengths = list(ids::kTapeLengthField);
        for (int minutes : kCommonTapeLengths) lengths.insert(formatNumber(minutes));
        setText(ids::kTapeLengthField, formatNumber(tapeLength_));
        setFocus(ids::kTapeLengthField);
    }

    void onCommand(int id) override {
        if (id == ids::kOk) {
            const ParsedNumber typed = parseNumber(getText(ids::kTapeLengthField));
            // A number outside 1 to kMaxTapeLength is refused just like text that is no number.
            // Returning before dismiss() keeps the dialog open and leaves tapeLength_ as it was.
            if (!typed.ok || typed.value < 1 || typed.value > kMaxTapeLength) {
                MessageDialog(ids::kBadNumberDialog, this).run();
                return;
            }
            tapeLength_ = typed.value;
        }
        // Commands other than kOk come straight here with their own id, so editTapeLength sees no
        // kOk and drops the member.
        dismiss(id);
    }

private:
    int tapeLength_;
};

}  // namespace

bool editTapeLength(int& tapeLength, window::Window* owner) {
    TapeLengthDialog dialog(tapeLength, owner);
    if (dialog.run() != ids::kOk) return false;
    tapeLength = dialog.tapeLength();
    return true;
}

}  // namespace spulora
