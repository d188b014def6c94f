/*
 * Converts stored queries to tagged text lines and back. A query is written as optional tag and
 * value pairs, an end tag and then its film part, and the reader follows the same sequence. One
 * table ties each number tag to its member, so both directions use the same tags. Comparing slots
 * also goes through this text form.
 */
#include "search/query_definition.hpp"

#include "db/database_file.hpp"

namespace spulora {
namespace {

void putLine(std::string& out, std::string_view value) {
    // A line break inside a value would shift the lines after it and break the pairing of tag and
    // value.
    for (char c : cut255(value)) out += (c == '\r' || c == '\n' || c == '\x1a') ? ' ' : c;
    out += "\r\n";
}

struct NumberTag {
    std::string_view tag;
    String255 SearchCriteria::*text;
};
constexpr NumberTag kNumberTags[] = {
    {"*SNR*", &SearchCriteria::cassetteNumberText},
    {"*SRF*", &SearchCriteria::positionText},
    {"*SJA*", &SearchCriteria::yearText},
    {"*SLZ*", &SearchCriteria::runningTimeText},
};
constexpr std::string_view kNameTag = "*AN*";
constexpr std::string_view kEndTag = "*SEND*";

}  // namespace

void QueryDefinition::assignQuery(const QueryDefinition& source) {
    assign(source);
    name = source.name;
}

QueryDefinition createQuery() {
    return QueryDefinition();
}

void writeQuery(std::string& out, const QueryDefinition& query) {
    if (!query.name.empty()) {
        putLine(out, kNameTag);
        putLine(out, query.name);
    }
    for (const NumberTag& n : kNumberTags) {
        const String255& text = query.*n.text;
        if (text.empty()) continue;
        putLine(out, n.tag);
        putLine(out, text);
    }
    // Written even when no pair precedes it, because readQuery looks for this tag before it starts
    // on the film part.
    putLine(out, kEndTag);
    writeFilm(out, query);
}

bool readQuery(LineReader& in, QueryDefinition& query) {
    for (;;) {
        if (in.atEnd()) return false;
        std::string_view line = in.next();
        if (line == kEndTag) break;
        if (line == kNameTag) {
            // The line after a tag is taken as the value without being inspected, so a query named
            // "*SEND*" does not end the header early.
            query.name = in.next();
            continue;
        }
        for (const NumberTag& n : kNumberTags) {
            if (line == n.tag) {
                query.*n.text = in.next();
                break;
            }
        }
    }
    return readFilm(in, query);
}

void writeQuerySlots(std::string& out, const QuerySlots& queries) {
    for (std::size_t i = 0; i < queries.size(); ++i) {
        if (!queries[i]) continue;
        putLine(out, "*AB" + std::to_string(i + 1) + "*");
        writeQuery(out, *queries[i]);
    }
}

// Pointer identity and hit lists play no part here: two separately allocated queries with the same
// text in the same slot are equal.
bool operator==(const QuerySlots& a, const QuerySlots& b) {
    std::string aBytes, bBytes;
    writeQuerySlots(aBytes, a);
    writeQuerySlots(bBytes, b);
    return aBytes == bBytes;
}

int querySlotOf(std::string_view line) {
    // The length is tested first, so the indexing stays in range. "*AB3*" gives '3' - '1' = 2, and
    // "*AB5*" gives -1.
    if (line.size() == 5 && line.starts_with("*AB") && line[4] == '*' && line[3] >= '1' &&
        line[3] <= '4')
        return line[3] - '1';
    return -1;
}

}  // namespace spulora
