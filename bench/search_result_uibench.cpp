// "~Suchen" as the user waits for it: the search over 65,535 films and the result dialog
// opened with its list filled, on the offscreen platform (the scripted user ends the dialog
// as soon as it shows). Beside it: the list filled line by line, as it was before, and the
// details view's intersection of two hit lists of nearly every film.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_data.hpp"
#include "resources/ids.hpp"
#include "search/field_filter.hpp"
#include "search/film_select_dialog.hpp"
#include "search/search_command.hpp"
#include "search/search_criteria.hpp"
#include "window/application.hpp"
#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

constexpr std::size_t kFilms = 65535;

const FilmCollection& collection() {
    static FilmCollection films;
    if (films.isEmpty()) loadGeneratedFilms(films, kFilms, kBenchSeed);
    return films;
}

// Three criteria: few films found, and nearly all of them.
SearchCriteria narrowQuery() {
    SearchCriteria c;
    c.setText(TextField::Title, "nacht");
    c.yearText = "1970-1989";
    c.addActor("weber", "", false);
    return c;
}
SearchCriteria broadQuery() {
    SearchCriteria c;
    c.yearText = "1-";
    c.runningTimeText = "1-";
    c.cassetteNumberText = "1-";
    return c;
}

void searchAndShow(benchmark::State& state, SearchCriteria criteria) {
    const FilmCollection& films = collection();
    window::ScriptedUser user;
    user.onEvery(ids::kSearchResultDialog, [](window::DialogProbe& d) { d.press(ids::kEnd); });
    FilmCollection result;
    for (auto _ : state) {
        searchFilms(result, films, criteria);
        showSearchResult(result, criteria, false, true, nullptr);
    }
    state.counters["found"] = static_cast<double>(result.size());
}

void BM_SearchAndShowResult_Narrow(benchmark::State& state) {
    searchAndShow(state, narrowQuery());
}
void BM_SearchAndShowResult_Broad(benchmark::State& state) {
    searchAndShow(state, broadQuery());
}

// The search alone, for the share of the dialog.
void BM_SearchOnly_Broad(benchmark::State& state) {
    SearchCriteria criteria = broadQuery();
    FilmCollection result;
    for (auto _ : state) searchFilms(result, collection(), criteria);
}

// The result list of every film, filled in one go and line by line.
class ListProbe : public FilmSelectDialog {
public:
    using FilmSelectDialog::fillList;
    using FilmSelectDialog::FilmSelectDialog;
};

FilmSelection everyFilm() {
    FilmSelection all;
    selectFilms(const_cast<FilmCollection&>(collection()), all, false, "", "ALLE");
    return all;
}

// A fresh dialog each time, as the result dialog is; making and destroying it is not timed.
template <class Fill>
void fillFreshList(benchmark::State& state, Fill fill) {
    FilmSelection all = everyFilm();
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<ListProbe>(all, ids::kSearchResultDialog);
        state.ResumeTiming();
        fill(*dialog, all);
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void BM_FillResultList_InOneGo(benchmark::State& state) {
    fillFreshList(state, [](ListProbe& dialog, const FilmSelection&) { dialog.fillList(); });
}

void BM_FillResultList_LineByLine(benchmark::State& state) {
    fillFreshList(state, [](ListProbe& dialog, const FilmSelection& all) {
        auto lines = dialog.list(ids::kFilmList);
        for (const FilmRecord* film : all) lines.insert(film->title());
    });
}

void BM_DetailsIntersection(benchmark::State& state) {
    SearchCriteria criteria = broadQuery();
    FilmCollection result;
    searchFilms(result, collection(), criteria);
    std::vector<const HitList*> lists = {criteria.hitLists(CriterionKind::year)[0].get(),
                                         criteria.hitLists(CriterionKind::runningTime)[0].get()};
    std::size_t kept = 0;
    for (auto _ : state) kept = intersectHitLists(lists).size();
    state.counters["entries"] = static_cast<double>(lists[0]->size() + lists[1]->size());
    state.counters["kept"] = static_cast<double>(kept);
}

BENCHMARK(BM_SearchAndShowResult_Narrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAndShowResult_Broad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchOnly_Broad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillResultList_InOneGo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillResultList_LineByLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailsIntersection)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spulora
