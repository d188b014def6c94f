/*
 * Shows a job's progress in a dialog that exists only between open and close. Each show updates
 * the text and the bar, lets pending events run and then reports whether the user has asked to
 * stop.
 */
#include "print/print_progress_dialog.hpp"

#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

class ProgressDialog::Shown : public window::Dialog {
public:
    explicit Shown(window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrintProgressDialog), owner) {}

    bool stopRequested() const { return stop_; }

protected:
    // "~Abbruch" asks the job to stop; the job closes the dialog when it has.
    void onCommand(int id) override {
        if (id == ids::kCancel) {
            stop_ = true;
            // One request is enough: stop_ stays set for the life of this dialog, and the next
            // open creates a new one.
            enable(ids::kCancel, false);
        }
    }

private:
    bool stop_ = false;
};

ProgressDialog::ProgressDialog(window::Window* owner, std::string title)
    : owner_(owner), title_(std::move(title)) {}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::open() {
    dialog_ = std::make_unique<Shown>(owner_);
    dialog_->setTitle(title_);
    dialog_->open();
}

bool ProgressDialog::show(int page, int pageCount) {
    if (!dialog_) return true;
    dialog_->setText(ids::kProgressText, progressText(page, pageCount));
    dialog_->setProgress(ids::kProgressBar, page, pageCount);
    // The cancel button is handled in here, so stopRequested has to be read afterwards.
    dialog_->processEvents();
    return !dialog_->stopRequested();
}

void ProgressDialog::close() {
    if (!dialog_) return;
    dialog_->close();
    dialog_.reset();
}

}  // namespace spulora
