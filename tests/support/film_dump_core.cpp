/*
 * Turns films into text that can be compared line by line, and reads and writes whole files as
 * bytes. dumpCollection starts with the count and calls dumpFilm for each film; lines follow a
 * fixed order of fields, so equal films give equal text.
 */
#include "support/film_dump.hpp"

#include <fstream>
#include <iterator>

#include "db/codepage850.hpp"

namespace spulora::testsupport {
namespace {

std::string quoted(std::string_view text) {
    return "\"" + cp850::toUtf8(text) + "\"";
}

}  // namespace

std::string dumpFilm(const FilmRecord& f) {
    // Indexed by the value of TextField, so the names must stay in the order of that enumeration.
    static constexpr const char* kTextNames[] = {
        "title", "producer", "director", "soundType", "pictureFormat", "recordingMode", "country"};
    // Tied to the values 0 to 2 of ListField in the same way.
    static constexpr const char* kListNames[] = {"category", "file", "picture"};
    std::string out;
    // A zero gives no line, so a number that is missing from the dump reads as 0.
    auto number = [&](const char* name, int value) {
        if (value != 0) out += std::string("  ") + name + " " + std::to_string(value) + "\n";
    };
    number("cassetteNumber", f.cassetteNumber);
    number("position", f.position);
    for (int i = 0; i < kTextFieldCount; ++i) {
        auto field = static_cast<TextField>(i);
        // Tells an absent text from an empty one: the first gives no line, the second a line with
        // "".
        if (f.isPresent(field))
            out += std::string("  ") + kTextNames[i] + " " + quoted(f.text(field)) + "\n";
    }
    for (int l = 0; l < 3; ++l) {
        auto list = static_cast<ListField>(l);
        for (std::size_t i = 0; i < f.listSize(list); ++i)
            out += std::string("  ") + kListNames[l] + " " + quoted(f.listEntry(list, i)) + "\n";
    }
    for (std::size_t i = 0; i < f.actorCount(); ++i) {
        ActorEntry a = f.actor(i);
        out += "  actor " + quoted(a.name) + " role " + quoted(a.role) + (a.isLead ? " lead" : "") +
               "\n";
    }
    for (std::size_t i = 0; i < f.crewCount(); ++i) {
        CrewEntry c = f.crewMember(i);
        out += "  crew " + quoted(c.profession) + " " + quoted(c.name) + "\n";
    }
    number("year", f.year);
    number("runningTime", f.runningTime);
    return out;
}

std::string dumpCollection(const FilmCollection& films) {
    std::string out = std::to_string(films.size()) + " films\n";
    for (std::size_t i = 0; i < films.size(); ++i) {
        // Films are counted from 1 here, though at counts from 0.
        out += "film " + std::to_string(i + 1) + "\n";
        out += dumpFilm(films.at(i));
    }
    return out;
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // If the file could not be opened, the first iterator already equals the end, which gives the
    // empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps line ends from being translated, and trunc drops any longer old content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace spulora::testsupport
