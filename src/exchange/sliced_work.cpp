#include "exchange/sliced_work.hpp"

#include <cmath>

#include "db/text_helpers.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

std::chrono::milliseconds progressDelay{500};

// Dialog 2404: does the work's slices while it is open; ends itself with "~Ok" when the
// work is done, with "~Abbruch" when the user cancels.
class ProgressDialog : public window::Dialog {
public:
    ProgressDialog(const SlicedWork& work, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kProgressDialog), owner), work_(work) {}

protected:
    void onInit() override {
        setTitle(work_.title);
        setText(ids::kProgressText, work_.text);
        showFraction();
        startWork();
    }

    bool onWork() override {
        // Slices of about a tenth of a second keep the dialog responsive.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        do {
            if (work_.step()) {
                dismiss(ids::kOk);
                return false;
            }
        } while (std::chrono::steady_clock::now() < until);
        showFraction();
        return true;
    }

private:
    void showFraction() {
        long percent = std::lround(std::floor(work_.fraction() * 100.0));
        std::string text = formatNumber(percent) + " %";
        if (text != shown_) setText(ids::kProgressValue, shown_ = text);
    }

    const SlicedWork& work_;
    std::string shown_;
};

}  // namespace

bool runSliced(const SlicedWork& work, window::Window* owner) {
    auto until = std::chrono::steady_clock::now() + progressDelay;
    while (std::chrono::steady_clock::now() < until)
        if (work.step()) return true;
    return ProgressDialog(work, owner).run() == ids::kOk;
}

std::chrono::milliseconds setProgressDelay(std::chrono::milliseconds delay) {
    std::chrono::milliseconds previous = progressDelay;
    progressDelay = delay;
    return previous;
}

}  // namespace spulora
