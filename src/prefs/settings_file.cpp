#include "prefs/settings_file.hpp"

#include <charconv>
#include <cstdint>
#include <span>

#include "db/database_file.hpp"
#include "db/line_reader.hpp"
#include "db/safe_file.hpp"

namespace spulora {
namespace {

constexpr std::string_view kEol = "\r\n";
constexpr std::string_view kFormatTag = "*WF1*";
constexpr std::string_view kEndTag = "*END*";

class Writer {
public:
    void line(std::string_view text) {
        out_.append(text);
        out_.append(kEol);
    }
    void number(long value) { line(std::to_string(value)); }
    void flag(std::uint8_t on) { line(on ? "1" : "0"); }
    void flags(std::span<const std::uint8_t> values) {
        for (std::uint8_t on : values) out_.push_back(on ? '1' : '0');
        out_.append(kEol);
    }
    void list(std::string_view tag, const DefaultsList& list) {
        if (list.entries.empty()) return;
        line(tag);
        for (const String255& entry : list.entries) line(entry);
    }
    std::string& bytes() { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// A flag string sets its flags only when it has exactly their number of characters; "1" is
// on, any other character off.
void readFlags(std::string_view line, std::span<std::uint8_t> flags) {
    if (line.size() != flags.size()) return;
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = line[i] == '1' ? 1 : 0;
}

std::optional<int> readInt(std::string_view line) {
    int value = 0;
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return value;
}

// The frame position takes effect only when all four numbers are numbers.
void readFramePosition(LineReader& in, ProgramSettings& settings) {
    std::optional<int> values[4];
    for (auto& value : values) value = readInt(in.next());
    for (const auto& value : values) {
        if (!value) return;
    }
    settings.frame = FramePosition{*values[0], *values[1], *values[2], *values[3]};
}

// The writer puts "*END*" last. Inside a default list, an "*END*" that is not the file's
// last line is an item typed into the file by hand: taken for the end, it would lose every
// setting after it.
bool atFileEnd(LineReader in) {
    if (in.next() != kEndTag) return false;
    while (!in.atEnd()) {
        if (!in.next().empty()) return false;
    }
    return true;
}

// Items up to the next tag-shaped line, which stays unread: it is the next section's tag. A
// default value cannot be shaped like a tag (the dialog refuses it), except "*END*" before
// the file's end, which only a hand-typed file holds.
void readList(LineReader& in, DefaultsList& list) {
    list.entries.clear();
    while (!in.atEnd()) {
        std::string_view line = in.peek();
        if (isTagShaped(line) && (line != kEndTag || atFileEnd(in))) break;
        list.entries.emplace_back(in.next());
    }
}

// "*NADL*", or with two-character flag lines (running time, page numbering) the older "*ADL*",
// which keeps the cassette-number flags as they are.
void readListPrintSettings(LineReader& in, PrintSettings& print, bool older) {
    auto listFlags = [&](std::uint8_t& cassette, std::uint8_t& runningTime,
                         std::uint8_t& pageNumbers) {
        std::string_view line = in.next();
        std::uint8_t flags[3] = {cassette, runningTime, pageNumbers};
        std::span<std::uint8_t> used = older ? std::span(flags).subspan(1) : std::span(flags);
        readFlags(line, used);
        cassette = flags[0];
        runningTime = flags[1];
        pageNumbers = flags[2];
    };
    print.shortListTitle = in.next();
    print.shortListSubtitle = in.next();
    listFlags(print.shortListCassette, print.shortListRunningTime, print.shortListPageNumbers);
    print.longListTitle = in.next();
    print.longListSubtitle = in.next();
    print.longListPageNumbers = in.next() == "1" ? 1 : 0;
    print.occupancyTitle = in.next();
    print.occupancySubtitle = in.next();
    listFlags(print.occupancyCassette, print.occupancyRunningTime, print.occupancyPageNumbers);
}

// A filter's case-sensitive line exists only for the text columns; the rule is fixed, so
// writer and reader agree on the lines of each block.
bool hasCaseLine(int filterNumber) {
    return !isNumberColumn(filterColumn(filterNumber));
}

void writeTableSettings(Writer& out, const TableSettings& table) {
    out.line("*NTAB*");
    out.flags(table.columnShown);
    out.number(static_cast<long>(table.sortKey));
    for (int i = 0; i < kTableFilterCount; ++i) {
        const ColumnFilter& filter = table.filters[i];
        out.line(filter.text);
        if (hasCaseLine(i + 1)) out.flag(filter.caseSensitive);
        out.flag(filter.include);
    }
}

// "*NTAB*", or only the column flags of the older "*TAB*". A sort key that names no sort key
// keeps the one there was.
void readTableSettings(LineReader& in, TableSettings& table, bool older) {
    readFlags(in.next(), table.columnShown);
    if (older) return;
    std::optional<int> key = readInt(in.next());
    if (key && *key >= static_cast<int>(SortKey::byCassetteNumber) &&
        *key <= static_cast<int>(SortKey::byRunningTime)) {
        table.sortKey = static_cast<SortKey>(*key);
    }
    for (int i = 0; i < kTableFilterCount; ++i) {
        ColumnFilter& filter = table.filters[i];
        filter.text = in.next();
        if (hasCaseLine(i + 1)) filter.caseSensitive = in.next() == "1" ? 1 : 0;
        filter.include = in.next() == "1" ? 1 : 0;
    }
}

// "*BAND*", the free tape of the cassettes: the tape length in minutes at SP and whether the
// occupancy list prints each cassette's figures. Written only when one of them differs from
// its default, so a first run's file stays as it always was. Older programs skip the tag and
// its value lines, none of which is shaped like a tag. A value that is missing, out of range
// or no "0" or "1" keeps what there was; a tag line in place of a value is the next section.
constexpr std::string_view kTapeTag = "*BAND*";

void writeTapeSettings(Writer& out, const ProgramSettings& settings) {
    if (settings.tapeLength == kDefaultTapeLength &&
        settings.print.occupancySpace == PrintSettings{}.occupancySpace) {
        return;
    }
    out.line(kTapeTag);
    out.number(settings.tapeLength);
    out.flag(settings.print.occupancySpace);
}

void readTapeSettings(LineReader& in, ProgramSettings& settings) {
    auto value = [&in]() -> std::optional<std::string_view> {
        if (in.atEnd() || isTagShaped(in.peek())) return std::nullopt;
        return in.next();
    };
    if (auto line = value()) {
        std::optional<int> minutes = readInt(*line);
        if (minutes && *minutes >= 1 && *minutes <= kMaxTapeLength) settings.tapeLength = *minutes;
    }
    if (auto line = value(); line && (*line == "0" || *line == "1")) {
        settings.print.occupancySpace = *line == "1" ? 1 : 0;
    }
}

}  // namespace

std::string settingsBytes(const ProgramSettings& settings) {
    Writer out;
    out.line(kFormatTag);

    FramePosition frame = settings.frame.value_or(FramePosition{});
    out.line("*WP*");
    out.number(frame.x);
    out.number(frame.y);
    out.number(frame.height);
    out.number(frame.width);
    if (settings.autoMode) out.line("*AM*");
    if (settings.autoMode && !settings.lastFileName.empty()) {
        out.line("*DN*");
        out.line(settings.lastFileName);
    }
    if (settings.backupMode) out.line("*BAK*");

    out.list("*VT*", settings.defaults.soundTypes);
    out.list("*VB*", settings.defaults.pictureFormats);
    out.list("*VL*", settings.defaults.countries);

    out.line("*TB*");
    for (int group = 0; group < kToolbarGroupCount; ++group) {
        out.flags(std::span(settings.toolbar.groups[group]).first(kToolbarGroupSizes[group]));
    }

    const PrintSettings& print = settings.print;
    out.line("*ADF*");
    out.flags(print.filmDataFields);
    out.line("*NADL*");
    out.line(print.shortListTitle);
    out.line(print.shortListSubtitle);
    out.flags(std::array{print.shortListCassette, print.shortListRunningTime,
                         print.shortListPageNumbers});
    out.line(print.longListTitle);
    out.line(print.longListSubtitle);
    out.flag(print.longListPageNumbers);
    out.line(print.occupancyTitle);
    out.line(print.occupancySubtitle);
    out.flags(std::array{print.occupancyCassette, print.occupancyRunningTime,
                         print.occupancyPageNumbers});
    writeTapeSettings(out, settings);

    writeTableSettings(out, settings.table);
    writeQuerySlots(out.bytes(), settings.queries);
    out.line(kEndTag);
    return out.take();
}

void readSettingsBytes(std::string_view bytes, ProgramSettings& settings) {
    LineReader in(bytes);
    in.next();  // the format marker, whatever it says
    // Only a tag line ends the file: a value line "*END*" (a title, say) is just a value.
    while (!in.atEnd()) {
        std::string_view tag = in.next();
        if (tag == kEndTag) break;
        if (tag == "*WP*") {
            readFramePosition(in, settings);
        } else if (tag == "*AM*") {
            settings.autoMode = true;
        } else if (tag == "*BAK*") {
            settings.backupMode = true;
        } else if (tag == "*DN*") {
            settings.lastFileName = in.next();
        } else if (tag == "*VT*") {
            readList(in, settings.defaults.soundTypes);
        } else if (tag == "*VB*") {
            readList(in, settings.defaults.pictureFormats);
        } else if (tag == "*VL*") {
            readList(in, settings.defaults.countries);
        } else if (tag == "*TB*") {
            for (int group = 0; group < kToolbarGroupCount; ++group) {
                readFlags(
                    in.next(),
                    std::span(settings.toolbar.groups[group]).first(kToolbarGroupSizes[group]));
            }
        } else if (tag == "*ADF*") {
            readFlags(in.next(), settings.print.filmDataFields);
        } else if (tag == "*NADL*" || tag == "*ADL*") {
            readListPrintSettings(in, settings.print, tag == "*ADL*");
        } else if (tag == kTapeTag) {
            readTapeSettings(in, settings);
        } else if (tag == "*NTAB*" || tag == "*TAB*") {
            readTableSettings(in, settings.table, tag == "*TAB*");
        } else if (int slot = querySlotOf(tag); slot >= 0) {
            // A later query for the same slot replaces the earlier one; a query cut short
            // keeps what was read, and one that holds no criterion leaves its slot empty.
            auto query = std::make_shared<QueryDefinition>();
            readQuery(in, *query);
            settings.queries[slot] = query->isEmpty() ? nullptr : query;
        }
    }
}

bool readSettingsFile(const std::string& fileName, ProgramSettings& settings) {
    std::string bytes;
    if (!readRegularFile(fileName, bytes)) return false;
    readSettingsBytes(bytes, settings);
    return true;
}

bool writeSettingsFile(const std::string& fileName, const ProgramSettings& settings) {
    return replaceFileOrWriteInPlace(fileName, settingsBytes(settings));
}

}  // namespace spulora
