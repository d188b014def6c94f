// Actor and crew lines come from database files and the clipboard: any line must parse,
// and the parse must give back what the line forms wrote.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/text_helpers.hpp"

using namespace spulora;

namespace {

// Passes when trimBlanks takes nothing off either end, so an empty text passes too.
bool trimmed(std::string_view text) {
    return trimBlanks(text).size() == text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);

    ActorLine actor = parseActorLine(line);
    if (actor.isLead > 1 || !trimmed(actor.name) || !trimmed(actor.role)) __builtin_trap();
    if (actor.name.size() > line.size() || actor.role.size() > line.size()) __builtin_trap();
    // The round trip is checked only for texts without these characters, since others need not
    // survive being written and parsed again. A ")" rules out the role but not the name.
    if (actor.name.find_first_of("(*") == std::string_view::npos &&
        actor.role.find_first_of("(*)") == std::string_view::npos) {
        ActorLine again = parseActorLine(formatActorLine(actor.name, actor.role, actor.isLead));
        if (again.name != actor.name || again.role != actor.role || again.isLead != actor.isLead)
            __builtin_trap();
        // A blank in front of the line must change neither name nor role; isLead is left out of
        // this comparison.
        again = parseActorLine(" " + formatActorLine(actor.name, actor.role, actor.isLead));
        if (again.name != actor.name || again.role != actor.role) __builtin_trap();
    }

    CrewLine crew = parseCrewLine(line);
    if (!trimmed(crew.profession) || !trimmed(crew.name)) __builtin_trap();
    if (crew.profession.find(':') != std::string_view::npos) __builtin_trap();
    // The profession may never hold a colon, but the name may, and then the round trip is skipped.
    if (crew.name.find(':') == std::string_view::npos) {
        CrewLine again = parseCrewLine(formatCrewLine(crew.profession, crew.name));
        if (again.profession != crew.profession || again.name != crew.name) __builtin_trap();
    }

    NameParts name = splitName(line);
    if (name.surname.size() + name.firstNames.size() > line.size()) __builtin_trap();
    // The order must be reflexive: a name compared with itself counts as in order, so a strict
    // "less" would trap here.
    if (!nameLessOrEqual(line, line)) __builtin_trap();
    return 0;
}
