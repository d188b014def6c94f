// Search patterns come from the user and from the settings file: any bytes must classify
// and match without a crash, and the table-driven matching must agree with upper-casing
// copies of both sides.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/text_helpers.hpp"
#include "search/number_criterion.hpp"
#include "search/search_criteria.hpp"

using namespace spulora;

namespace {

std::vector<std::string_view> split(std::string_view data, std::size_t pieces) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < pieces) {
        std::size_t cut = data.find('\n');
        if (cut == std::string_view::npos) break;
        out.push_back(data.substr(0, cut));
        data.remove_prefix(cut + 1);
    }
    out.push_back(data);
    out.resize(pieces);
    return out;
}

bool contains(std::string_view text, std::string_view pattern) {
    return !pattern.empty() &&
           toUpperNational(text).find(toUpperNational(pattern)) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto p = split(input, 6);  // number text, title pattern, title, actor pattern, actor, year

    NumberCriterionKind kind = classifyNumberCriterion(p[0]);
    NumberCriterion number = NumberCriterion::parse(p[0]);
    if (number.kind != kind) __builtin_trap();

    FilmRecord film;
    film.setText(TextField::Title, p[2]);
    film.addActor(p[4], "", !p[4].empty() && (p[4][0] & 1));
    film.year = static_cast<std::int16_t>(p[5].empty() ? 0 : p[5][0] * 37);

    SearchCriteria criteria;
    criteria.yearText = std::string(p[0]);
    criteria.setText(TextField::Title, p[1]);
    criteria.addActor(p[3], "", false);
    bool matched = criteria.matches(film, 1);

    // An empty title pattern is no criterion; an actor element with an empty name is never
    // found; an invalid number text restricts nothing.
    bool expected = (criteria.title().empty() || contains(film.title(), criteria.title())) &&
                    contains(film.actor(0).name, criteria.actor(0).name) &&
                    (kind == NumberCriterionKind::invalid || number.accepts(film.year));
    if (matched != expected) __builtin_trap();
    return 0;
}
