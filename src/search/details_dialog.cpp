/*
 * Pairs each criterion of a search with the films it hit and shows the films that the chosen
 * criteria share. The constructor takes the lines from describeCriteria, and onInit lists their
 * texts in the same order, so a list index is also an index into lines_. A new selection goes
 * through showFilms, which gathers the hit lists for intersectHitLists, and on to show, which
 * fills the film list and the count.
 */
#include "search/details_dialog.hpp"

#include <string_view>
#include <vector>

#include "db/text_helpers.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

class DetailsDialog : public window::Dialog {
public:
    DetailsDialog(const SearchCriteria& criteria, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kDetailsDialog), owner),
          lines_(describeCriteria(criteria)) {}

protected:
    void onInit() override {
        std::vector<std::string_view> texts;
        for (const CriterionLine& line : lines_) texts.push_back(line.text);
        list(ids::kDetailsCriteria).setItems(texts);
    }

    void onControl(int id, window::Notification what) override {
        if (id == ids::kDetailsCriteria && what == window::Notification::selectionChanged) {
            showFilms();
        } else if (id == ids::kDetailsMultiple && what == window::Notification::clicked) {
            bool multiple = isChecked(ids::kDetailsMultiple);
            list(ids::kDetailsCriteria).setMultipleSelection(multiple);
            // Reset before the refresh: show reads lastSingle_ to decide whether a count appears,
            // and a line chosen before the switch must count as new afterwards.
            lastSingle_ = -1;
            if (multiple) {
                showFilms();
            } else {
                show({});
            }
        }
    }

private:
    void showFilms() {
        auto criteria = list(ids::kDetailsCriteria);
        if (!isChecked(ids::kDetailsMultiple)) {
            int line = criteria.selected();
            // The same line reported again needs no refill, and without a selected line the films
            // on display stay.
            if (line < 0 || line == lastSingle_) return;
            lastSingle_ = line;
            show(intersectHitLists({hitsOf(line)}));
            return;
        }
        std::vector<const HitList*> chosen;
        for (int line : criteria.selectedIndices()) chosen.push_back(hitsOf(line));
        show(intersectHitLists(chosen));
    }

    const HitList* hitsOf(int line) const {
        // A criterion without a hit list counts as one that no film met, so in multiple mode it
        // empties the intersection.
        const auto& hits = lines_[static_cast<std::size_t>(line)].hits;
        return hits ? hits.get() : &kNoHits;
    }

    // Films without a title give empty lines; the count shows while any line is chosen.
    void show(const std::vector<const FilmRecord*>& films) {
        std::vector<std::string_view> titles;
        titles.reserve(films.size());
        for (const FilmRecord* film : films) titles.push_back(film->title());
        list(ids::kDetailsFilms).setItems(titles);
        bool any = isChecked(ids::kDetailsMultiple)
                       ? !list(ids::kDetailsCriteria).selectedIndices().empty()
                       : lastSingle_ >= 0;
        setText(ids::kDetailsCount, any ? formatNumber(static_cast<long>(films.size())) : "");
    }

    static inline const HitList kNoHits{0};
    std::vector<CriterionLine> lines_;
    int lastSingle_ = -1;
};

}  // namespace

void runDetailsDialog(const SearchCriteria& criteria, window::Window* owner) {
    DetailsDialog(criteria, owner).run();
}

}  // namespace spulora
