#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "db/line_reader.hpp"
#include "search/search_criteria.hpp"

namespace spulora {

// A stored query: search criteria with a name. The name has no field in any dialog; a new
// query gets an empty one and editing keeps it.
class QueryDefinition : public SearchCriteria {
public:
    String255 name;

    // assign of the criteria plus the name; hit lists are never copied.
    void assignQuery(const QueryDefinition& source);
};

// The four stored queries, "Abfrage 1" to "Abfrage 4"; an empty slot holds none. Equal when
// the slots hold queries of the same stored form.
inline constexpr std::size_t kQuerySlotCount = 4;
struct QuerySlots : std::array<std::shared_ptr<QueryDefinition>, kQuerySlotCount> {
    friend bool operator==(const QuerySlots& a, const QuerySlots& b);
};

// A query with empty criteria and an empty name.
QueryDefinition createQuery();

// The text form of one query, every line ending with CR LF:
//   "*AN*" + name            when the name is not empty
//   "*SNR*" + cassette text, "*SRF*" + position text, "*SJA*" + year text,
//   "*SLZ*" + running-time text, each only when not empty
//   "*SEND*"
//   the film part exactly as a film of a database file, closed by "*END*".
// A value never spans lines: line ends inside it are written as blanks.
void writeQuery(std::string& out, const QueryDefinition& query);

// Reads the text form of one query from the line after its slot line. Unknown lines before
// "*SEND*" are skipped; then the film part is read up to its "*END*". True when the film
// part was complete. When the text ends early the query keeps what was read so far, so a
// cut-off query still holds its criteria; any bytes are safe.
bool readQuery(LineReader& in, QueryDefinition& query);

// How the settings file stores the slots:
//
//   writing: writeQuerySlots(out, queries) appends, for each used slot n in order 1..4, the
//            line "*AB<n>*" and the query's text form; empty slots write nothing.
//   reading: for a line `line` of the settings file, querySlotOf(line) gives the slot index
//            0..3 for "*AB1*".."*AB4*" (-1 for any other line); then
//                auto q = std::make_shared<QueryDefinition>();
//                readQuery(in, *q);          // result ignored: a cut-off query keeps its part
//                queries[slot] = q;          // a later line for the same slot replaces it
//            and the settings reader goes on with the line after the query's "*END*". A query
//            read as empty (isEmpty) should not be put into a slot: slots never hold one.
void writeQuerySlots(std::string& out, const QuerySlots& queries);
int querySlotOf(std::string_view line);

}  // namespace spulora
