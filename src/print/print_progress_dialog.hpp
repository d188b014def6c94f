#pragma once

#include <memory>
#include <string>

#include "print/print_progress.hpp"

namespace spulora::window {
class Window;
}  // namespace spulora::window

namespace spulora {

// The progress of one print or preview job on the screen: dialog 1011 with "Seite 12 von
// 1403", a bar and "~Abbruch", opened once the job has run half a second (PrintProgress).
// While it is open the program's windows repaint but take no input; "~Abbruch" (and Escape)
// stop the job at the next page.
//
//   ProgressDialog progress(owner);
//   printFilmList(printer, films, kind, settings, tapeLength, progress.monitor());
class ProgressDialog final : public ProgressView {
public:
    explicit ProgressDialog(window::Window* owner, std::string title = "Drucken");
    ~ProgressDialog() override;

    JobMonitor* monitor() { return &progress_; }

    void open() override;
    bool show(int page, int pageCount) override;
    void close() override;

private:
    class Shown;
    window::Window* owner_;
    std::string title_;
    std::unique_ptr<Shown> dialog_;
    PrintProgress progress_{*this};
};

}  // namespace spulora
