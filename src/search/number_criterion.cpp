#include "search/number_criterion.hpp"

#include "db/text_helpers.hpp"

namespace spulora {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

}  // namespace

NumberCriterionKind classifyNumberCriterion(std::string_view text) {
    if (text.empty()) return NumberCriterionKind::invalid;
    if (text.front() == '-')
        return allDigits(text.substr(1)) ? NumberCriterionKind::atMost
                                         : NumberCriterionKind::invalid;
    if (text.back() == '-') {
        return allDigits(text.substr(0, text.size() - 1)) ? NumberCriterionKind::atLeast
                                                          : NumberCriterionKind::invalid;
    }
    if (!isDigit(text.front()) || !isDigit(text.back())) return NumberCriterionKind::invalid;
    bool hyphen = false;
    for (char c : text) {
        if (c == '-')
            hyphen = true;
        else if (!isDigit(c))
            return NumberCriterionKind::invalid;
    }
    return hyphen ? NumberCriterionKind::range : NumberCriterionKind::exact;
}

std::int16_t lowerBound(std::string_view text) {
    return leadingNumber(text);
}

std::int16_t upperBound(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && isDigit(text[start - 1])) --start;
    return leadingNumber(text.substr(start));
}

std::int16_t exactValue(std::string_view text) {
    return leadingNumber(text);
}

NumberCriterion NumberCriterion::parse(std::string_view text) {
    NumberCriterion c;
    c.kind = classifyNumberCriterion(text);
    switch (c.kind) {
        case NumberCriterionKind::exact:
            c.lower = c.upper = exactValue(text);
            break;
        case NumberCriterionKind::range:
            c.lower = lowerBound(text);
            c.upper = upperBound(text);
            break;
        case NumberCriterionKind::atLeast:
            c.lower = lowerBound(text);
            break;
        case NumberCriterionKind::atMost:
            c.upper = upperBound(text);
            break;
        case NumberCriterionKind::invalid:
            break;
    }
    return c;
}

bool NumberCriterion::accepts(std::int16_t value) const {
    switch (kind) {
        case NumberCriterionKind::exact:
            return value == lower;
        case NumberCriterionKind::range:
            return value >= lower && value <= upper;
        case NumberCriterionKind::atLeast:
            return value >= lower;
        case NumberCriterionKind::atMost:
            return value <= upper;
        case NumberCriterionKind::invalid:
            break;
    }
    return false;
}

}  // namespace spulora
