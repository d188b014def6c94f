/*
 * Matches films against example criteria and remembers which films met each criterion. The first
 * match after a reset turns the typed texts into prepared patterns and creates the hit lists;
 * later matches reuse both until resetHits or assign drops them. A search resets, matches the
 * source films one by one and inserts the accepted ones into the result. The description then
 * pairs each criterion's text with its hit list by kind and index, so preparation, matching and
 * description must number the elements alike.
 */
#include "search/search_criteria.hpp"

#include <optional>

#include "db/film_prefetch.hpp"
#include "db/folded_find.hpp"
#include "db/text_helpers.hpp"
#include "search/number_criterion.hpp"

namespace spulora {
namespace {

std::size_t slot(CriterionKind kind) {
    return static_cast<std::size_t>(kind);
}

struct TextCriterionField {
    TextField field;
    CriterionKind kind;
};
// Evaluation order of the single-text criteria: the first three before the lists, the
// other four after them.
constexpr TextCriterionField kTextCriteria[] = {
    {TextField::Title, CriterionKind::title},
    {TextField::Producer, CriterionKind::producer},
    {TextField::Director, CriterionKind::director},
    {TextField::SoundType, CriterionKind::soundType},
    {TextField::PictureFormat, CriterionKind::pictureFormat},
    {TextField::RecordingMode, CriterionKind::recordingMode},
    {TextField::Country, CriterionKind::country},
};

}  // namespace

// The criteria as the matching loop needs them: patterns upper-cased once, number texts
// classified once.
struct SearchCriteria::Prepared {
    // A number can be present and still have the kind invalid; it then owns a hit list that stays
    // empty.
    struct Number {
        bool present = false;
        NumberCriterion criterion;
    };
    struct Actor {
        FoldedPattern name;
        bool leadOnly = false;
    };
    Number cassetteNumber, position, year, runningTime;
    std::optional<FoldedPattern> texts[std::size(kTextCriteria)];  // none: no criterion
    std::vector<FoldedPattern> categories;
    std::vector<Actor> actors;
    std::vector<FoldedPattern> crew;
};

void SearchCriteria::assign(const SearchCriteria& source) {
    // Assigning an object to itself would otherwise drop its hit lists although no criterion
    // changed.
    if (&source == this) return;
    // The old patterns must go as well, or the next match would still test the previous texts.
    resetHits();
    FilmRecord::assign(source);
    cassetteNumberText = source.cassetteNumberText;
    positionText = source.positionText;
    yearText = source.yearText;
    runningTimeText = source.runningTimeText;
}

bool SearchCriteria::isEmpty() const {
    return FilmRecord::isEmpty() && cassetteNumberText.empty() && positionText.empty() &&
           yearText.empty() && runningTimeText.empty();
}

// This releases just this object's shares, so a plain copy made earlier keeps its lists. The null
// prepared_ is what makes the next matches call prepare.
void SearchCriteria::resetHits() {
    for (auto& s : hits_) s.clear();
    prepared_.reset();
}

// Builds patterns and hit lists side by side: each list element adds one of both, so pattern i and
// hit list i belong to the same criterion. An empty text adds neither.
void SearchCriteria::prepare(std::uint16_t filmCount) {
    resetHits();
    auto p = std::make_shared<Prepared>();
    const std::uint8_t* upper = upperNationalTable();
    auto fold = [&](std::string_view text) { return FoldedPattern(text, upper); };
    auto addHitList = [&](CriterionKind kind) {
        // The capacity suffices for one pass over the collection, because a film is added to a
        // list at most once per match.
        hits_[slot(kind)].push_back(std::make_shared<HitList>(filmCount));
    };
    auto number = [&](Prepared::Number& n, const String255& text, CriterionKind kind) {
        if (text.empty()) return;
        n.present = true;
        n.criterion = NumberCriterion::parse(text);
        addHitList(kind);
    };
    number(p->cassetteNumber, cassetteNumberText, CriterionKind::cassetteNumber);
    number(p->position, positionText, CriterionKind::position);
    number(p->year, yearText, CriterionKind::year);
    number(p->runningTime, runningTimeText, CriterionKind::runningTime);

    for (std::size_t i = 0; i < std::size(kTextCriteria); ++i) {
        std::string_view text = this->text(kTextCriteria[i].field);
        // Skipping leaves texts[i] without a value instead of moving later entries up, so i keeps
        // matching kTextCriteria in both arrays.
        if (text.empty()) continue;
        p->texts[i].emplace(fold(text));
        addHitList(kTextCriteria[i].kind);
    }
    for (std::size_t i = 0; i < listSize(ListField::Categories); ++i) {
        p->categories.push_back(fold(listEntry(ListField::Categories, i)));
        addHitList(CriterionKind::categories);
    }
    for (std::size_t i = 0; i < actorCount(); ++i) {
        p->actors.push_back({fold(actor(i).name), actor(i).isLead != 0});
        addHitList(CriterionKind::actors);
    }
    for (std::size_t i = 0; i < crewCount(); ++i) {
        p->crew.push_back(fold(crewMember(i).name));
        addHitList(CriterionKind::crew);
    }
    // Set last: if an allocation fails earlier, prepared_ is still null and the next match starts
    // over with a reset.
    prepared_ = std::move(p);
}

// The answer starts as true and can only be lowered. There is no early return, because a film that
// fails one criterion must still enter the lists of those it meets: with a fitting title and a
// wrong year it joins the title list, and the result is false. The film count matters just in the
// call that prepares.
bool SearchCriteria::matches(const FilmRecord& film, std::uint16_t filmCount) {
    if (!prepared_) prepare(filmCount);
    const Prepared& p = *prepared_;
    bool result = true;

    auto record = [&](CriterionKind kind, std::size_t element, bool satisfied) {
        if (!satisfied) {
            result = false;
            return;
        }
        auto& lists = hits_[slot(kind)];
        // The address handed over is that of the film passed in, which in searchFilms lies in the
        // source and not in the result.
        if (element < lists.size()) lists[element]->add(&film);
    };
    auto number = [&](const Prepared::Number& n, std::int16_t value, CriterionKind kind) {
        // An invalid number never reaches record, so it neither rejects the film nor adds it to a
        // list.
        if (n.present && n.criterion.kind != NumberCriterionKind::invalid)
            record(kind, 0, n.criterion.accepts(value));
    };
    auto text = [&](std::size_t i) {
        if (p.texts[i])
            record(kTextCriteria[i].kind, 0,
                   p.texts[i]->foundIn(film.text(kTextCriteria[i].field)));
    };

    number(p.cassetteNumber, film.cassetteNumber, CriterionKind::cassetteNumber);
    number(p.position, film.position, CriterionKind::position);
    // The 3 here and in the later loop splits kTextCriteria after the director, so reordering that
    // table changes the evaluation order.
    for (std::size_t i = 0; i < 3; ++i) text(i);

    // Every pattern needs a film entry, but one film entry may serve several patterns. For the
    // criteria A and B, a film with just A joins the list of A and is rejected because of B.
    for (std::size_t c = 0; c < p.categories.size(); ++c) {
        bool found = false;
        for (std::size_t i = 0; i < film.listSize(ListField::Categories) && !found; ++i)
            found = p.categories[c].foundIn(film.listEntry(ListField::Categories, i));
        record(CriterionKind::categories, c, found);
    }
    for (std::size_t a = 0; a < p.actors.size(); ++a) {
        bool found = false;
        for (std::size_t i = 0; i < film.actorCount() && !found; ++i) {
            ActorEntry e = film.actor(i);
            // Skips this entry, not the search: a later entry of the same film may still be a lead
            // with a fitting name.
            if (p.actors[a].leadOnly && e.isLead == 0) continue;
            found = p.actors[a].name.foundIn(e.name);
        }
        record(CriterionKind::actors, a, found);
    }
    for (std::size_t m = 0; m < p.crew.size(); ++m) {
        bool found = false;
        for (std::size_t i = 0; i < film.crewCount() && !found; ++i)
            found = p.crew[m].foundIn(film.crewMember(i).name);
        record(CriterionKind::crew, m, found);
    }

    for (std::size_t i = 3; i < std::size(kTextCriteria); ++i) text(i);
    number(p.year, film.year, CriterionKind::year);
    number(p.runningTime, film.runningTime, CriterionKind::runningTime);
    return result;
}

SearchCriteria createCriteria() {
    return SearchCriteria();
}

// The result and the source must be different collections, since clearing the result would
// otherwise empty the source before it is read.
void searchFilms(FilmCollection& result, const FilmCollection& source, SearchCriteria& criteria) {
    result.clear();
    criteria.resetHits();
    const std::uint16_t filmCount = source.count();
    for (std::size_t i = 0; i < source.size(); ++i) {
        prefetchAhead(source, i);
        const FilmRecord& film = source.at(i);
        if (criteria.matches(film, filmCount)) result.insertFilm(film);
    }
}

std::vector<CriterionLine> describeCriteria(const SearchCriteria& criteria) {
    std::vector<CriterionLine> lines;
    auto add = [&](std::string_view keyword, std::string_view value, CriterionKind kind,
                   std::size_t element) {
        std::string text(keyword);
        text += value;
        const auto& lists = criteria.hitLists(kind);
        // Before a search, or after a reset, the slot has no lists and the line gets a null
        // pointer. Otherwise the line shares ownership, so its hit list survives a later reset of
        // the criteria.
        lines.push_back(
            {std::string(cut255(text)), element < lists.size() ? lists[element] : nullptr});
    };
    auto numberLine = [&](std::string_view keyword, const String255& text, CriterionKind kind) {
        // An invalid number text still gets its line, with an empty hit list after a search.
        if (!text.empty()) add(keyword, text, kind, 0);
    };
    auto textLine = [&](std::string_view keyword, TextField field, CriterionKind kind) {
        if (!criteria.text(field).empty()) add(keyword, criteria.text(field), kind, 0);
    };

    numberLine("KASSETTENNR: ", criteria.cassetteNumberText, CriterionKind::cassetteNumber);
    numberLine("REIHENFOLGE: ", criteria.positionText, CriterionKind::position);
    textLine("FILMTITEL: ", TextField::Title, CriterionKind::title);
    textLine("PRODUZENT: ", TextField::Producer, CriterionKind::producer);
    textLine("REGIE: ", TextField::Director, CriterionKind::director);
    for (std::size_t i = 0; i < criteria.listSize(ListField::Categories); ++i)
        add("KATEGORIE: ", criteria.listEntry(ListField::Categories, i), CriterionKind::categories,
            i);
    for (std::size_t i = 0; i < criteria.actorCount(); ++i) {
        ActorEntry a = criteria.actor(i);
        std::string value(a.name);
        // A lead-only actor "Meier" becomes "SCHAUSPIELER: Meier *".
        if (a.isLead) value += " *";
        add("SCHAUSPIELER: ", value, CriterionKind::actors, i);
    }
    for (std::size_t i = 0; i < criteria.crewCount(); ++i)
        add("MITARBEITER: ", criteria.crewMember(i).name, CriterionKind::crew, i);
    textLine("TONART: ", TextField::SoundType, CriterionKind::soundType);
    textLine("BILDFORMAT: ", TextField::PictureFormat, CriterionKind::pictureFormat);
    textLine("SP/LP: ", TextField::RecordingMode, CriterionKind::recordingMode);
    textLine("LAND: ", TextField::Country, CriterionKind::country);
    numberLine("JAHR: ", criteria.yearText, CriterionKind::year);
    numberLine("LAUFZEIT: ", criteria.runningTimeText, CriterionKind::runningTime);
    return lines;
}

}  // namespace spulora
