/*
 * Decides when a running job shows its progress, by comparing the time of each finished page with
 * the job's start and, once the view is open, with the last display. The clock can be replaced; an
 * empty one means the steady clock.
 */
#include "print/print_progress.hpp"

#include <algorithm>

#include "db/text_helpers.hpp"

namespace spulora {

namespace {
ProgressClock& installedClock() {
    static ProgressClock clock;
    return clock;
}
}  // namespace

void installProgressClock(ProgressClock clock) {
    installedClock() = std::move(clock);
}

std::chrono::steady_clock::time_point progressNow() {
    const ProgressClock& clock = installedClock();
    return clock ? clock() : std::chrono::steady_clock::now();
}

std::string progressText(int page, int pageCount) {
    return "Seite " + formatNumber(page) + " von " + formatNumber(pageCount);
}

void PrintProgress::started(std::function<int()> countPages) {
    countPages_ = std::move(countPages);
    start_ = progressNow();
    opened_ = false;
}

bool PrintProgress::pageFinished(int pagesFinished) {
    const auto now = progressNow();
    if (!opened_) {
        if (now - start_ < kDelay) return true;
        // Done once per job and only after the delay, because counting lays out the whole job
        // again.
        pageCount_ = countPages_ ? countPages_() : 0;
        view_.open();
        opened_ = true;
    } else if (now - shown_ < kInterval) {
        return true;
    }
    shown_ = now;
    // The page being made; the last call comes when the last page is done.
    const int page = std::max(1, std::min(pagesFinished + 1, pageCount_));
    // If the count is 0, page is 1 and the total is raised to 1 as well.
    return view_.show(page, std::max(pageCount_, page));
}

void PrintProgress::ended() {
    if (opened_) view_.close();
    opened_ = false;
}

}  // namespace spulora
