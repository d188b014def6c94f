#include "exchange/sliced_work.hpp"

#include <cmath>

#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds progressDelay{500};
constexpr int kBarSteps = 1000;

// The progress dialog (1011, shared with printing) with the work's title and text. "~Abbruch"
// (and Escape) asks the work to stop after its current slice.
class ProgressDialog : public window::Dialog {
public:
    ProgressDialog(const SlicedWork& work, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrintProgressDialog), owner), work_(work) {}

    bool stopRequested() const { return stop_; }
    void showProgress() {
        setProgress(ids::kProgressBar, static_cast<int>(std::lround(work_.fraction() * kBarSteps)),
                    kBarSteps);
    }

protected:
    void onInit() override {
        setTitle(work_.title);
        setText(ids::kProgressText, work_.text);
        showProgress();
    }
    void onCommand(int id) override {
        if (id == ids::kCancel) {
            stop_ = true;
            enable(ids::kCancel, false);
        }
    }

private:
    const SlicedWork& work_;
    bool stop_ = false;
};

}  // namespace

bool runSliced(const SlicedWork& work, window::Window* owner) {
    auto until = Clock::now() + progressDelay;
    while (Clock::now() < until)
        if (work.step()) return true;

    // The dialog shows the progress and lets the user act before the first slice and after
    // each one (a slice is a few milliseconds of work).
    ProgressDialog dialog(work, owner);
    dialog.open();
    dialog.processEvents();
    bool done = false;
    while (!dialog.stopRequested() && !(done = work.step())) {
        dialog.showProgress();
        dialog.processEvents();
    }
    dialog.close();
    return done;
}

std::chrono::milliseconds setProgressDelay(std::chrono::milliseconds delay) {
    std::chrono::milliseconds previous = progressDelay;
    progressDelay = delay;
    return previous;
}

}  // namespace spulora
