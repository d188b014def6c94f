/*
 * Turns a field keyword and a pattern into a scan over the collection that appends the matching
 * films. The keyword is looked up in a table whose row says how the field is compared and which
 * member or text holds it. selectFilms then prepares the pattern once, as a number criterion or a
 * text matcher, and hands appendIf a predicate that runs for each film. Films already in the
 * result stay there.
 */
#include "search/field_filter.hpp"

#include <cstdint>
#include <string>

#include "db/film_prefetch.hpp"
#include "db/folded_find.hpp"
#include "db/text_helpers.hpp"
#include "search/number_criterion.hpp"

namespace spulora {
namespace {

enum class Rule { none, all, text, number, actors, crew, categories };

// Only the text rule reads text and only the number rule reads number; in rows with other rules
// both are mere placeholders.
struct FieldRule {
    std::string_view keyword;
    Rule rule;
    TextField text = TextField::Title;
    std::int16_t FilmRecord::*number = nullptr;
};

// Keywords must stand here in upper case, because findField upper-cases only the caller's keyword
// and then compares exactly. A number row must also name its member, which selectFilms
// dereferences unchecked.
const FieldRule kFields[] = {
    {"CASSETTENNUMMER", Rule::number, TextField::Title, &FilmRecord::cassetteNumber},
    {"REIHENFOLGE", Rule::number, TextField::Title, &FilmRecord::position},
    {"FILMTITEL", Rule::text, TextField::Title},
    {"PRODUZENT", Rule::text, TextField::Producer},
    {"REGIE", Rule::text, TextField::Director},
    {"SCHAUSPIELER", Rule::actors},
    {"MITARBEITER", Rule::crew},
    {"TONART", Rule::text, TextField::SoundType},
    {"BILDFORMAT", Rule::text, TextField::PictureFormat},
    {"SPLP", Rule::text, TextField::RecordingMode},
    {"LAND", Rule::text, TextField::Country},
    {"JAHR", Rule::number, TextField::Title, &FilmRecord::year},
    {"LAUFZEIT", Rule::number, TextField::Title, &FilmRecord::runningTime},
    {"KATEGORIE", Rule::categories},
    {"ALLE", Rule::all},
};

FieldRule findField(std::string_view keyword) {
    std::string upper = toUpperGerman(keyword);
    for (const auto& f : kFields)
        if (f.keyword == upper) return f;
    return {{}, Rule::none};
}

// The text rule with the pattern prepared once: exact bytes, or upper-cased through the
// German table on both sides.
class TextMatcher {
public:
    TextMatcher(std::string_view pattern, bool matchCase)
        : exact_(pattern), folded_(pattern, upperGermanTable()), matchCase_(matchCase) {}

    bool operator()(std::string_view text) const {
        return matchCase_ ? findSubtext(text, exact_) != 0 : folded_.foundIn(text);
    }

private:
    // A view, not a copy: the pattern's characters must outlive the matcher, as they do within
    // selectFilms.
    std::string_view exact_;
    FoldedPattern folded_;
    bool matchCase_;
};

template <class Pred>
void appendIf(FilmCollection& films, FilmSelection& result, Pred pred) {
    for (std::size_t i = 0; i < films.size(); ++i) {
        prefetchAhead(films, i);
        if (pred(films.at(i))) result.push_back(&films.at(i));
    }
}

}  // namespace

bool isNumberKeyword(std::string_view keyword) {
    return findField(keyword).rule == Rule::number;
}

void selectFilms(FilmCollection& films, FilmSelection& result, bool matchCase,
                 std::string_view pattern, std::string_view keyword) {
    const FieldRule field = findField(keyword);
    if (field.rule == Rule::none) return;
    // Handled ahead of the test for an empty pattern, since this rule needs no pattern.
    if (field.rule == Rule::all) {
        appendIf(films, result, [](const FilmRecord&) { return true; });
        return;
    }
    if (pattern.empty()) return;

    if (field.rule == Rule::number) {
        const NumberCriterion criterion = NumberCriterion::parse(pattern);
        if (criterion.kind == NumberCriterionKind::invalid) return;
        // With keyword "jahr" and pattern "1990-", the row supplies the year member, and films
        // whose year is 1990 or later are appended.
        appendIf(films, result,
                 [&](const FilmRecord& f) { return criterion.accepts(f.*field.number); });
        return;
    }

    const TextMatcher matches(pattern, matchCase);
    switch (field.rule) {
        case Rule::text:
            appendIf(films, result,
                     [&](const FilmRecord& f) { return matches(f.text(field.text)); });
            break;
        case Rule::actors:
            // Returning at the first matching name is enough, and a film with several matching
            // actors is still appended once.
            appendIf(films, result, [&](const FilmRecord& f) {
                for (std::size_t i = 0; i < f.actorCount(); ++i)
                    if (matches(f.actor(i).name)) return true;
                return false;
            });
            break;
        case Rule::crew:
            appendIf(films, result, [&](const FilmRecord& f) {
                for (std::size_t i = 0; i < f.crewCount(); ++i)
                    if (matches(f.crewMember(i).name)) return true;
                return false;
            });
            break;
        case Rule::categories:
            appendIf(films, result, [&](const FilmRecord& f) {
                for (std::size_t i = 0; i < f.listSize(ListField::Categories); ++i)
                    if (matches(f.listEntry(ListField::Categories, i))) return true;
                return false;
            });
            break;
        // Not reached for none, all and number, which have returned above.
        default:
            break;
    }
}

}  // namespace spulora
