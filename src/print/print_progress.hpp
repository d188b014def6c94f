#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "print/print_job.hpp"

namespace spulora {

// The clock of print progress. Tests install one that moves only when they say so.
using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;
// nullptr puts the steady clock back.
void installProgressClock(ProgressClock clock);
std::chrono::steady_clock::time_point progressNow();

// What the user sees of a long job: the progress dialog.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void open() = 0;
    // Shows the page being made of pageCount and lets the user act; false when the user
    // asked to stop.
    virtual bool show(int page, int pageCount) = 0;
    virtual void close() = 0;
};

// "Seite 12 von 1403".
std::string progressText(int page, int pageCount);

// Watches a job: a job that has not ended half a second after it opened counts its pages and
// opens the view; from then on the view shows the page being made (at most 10 times a
// second, so that showing costs the job little) and may stop the job. Before the view opens
// the user is not asked anything: a short job never shows it.
class PrintProgress : public JobMonitor {
public:
    static constexpr std::chrono::milliseconds kDelay{500};
    static constexpr std::chrono::milliseconds kInterval{100};

    explicit PrintProgress(ProgressView& view) : view_(view) {}

    void started(std::function<int()> countPages) override;
    bool pageFinished(int pagesFinished) override;
    void ended() override;


private:
    ProgressView& view_;
    std::function<int()> countPages_;
    std::chrono::steady_clock::time_point start_{};
    std::chrono::steady_clock::time_point shown_{};
    int pageCount_ = 0;
    bool opened_ = false;
};

}  // namespace spulora
