#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The help file "Spulora.HLP": panels of text addressed by number, a table of contents and an
// index. The format is described in docs/help-format.md. The file comes from outside, so the
// reader is total: any bytes give a result (with the problems found listed), never a crash.
namespace spulora {

// Text pieces of a paragraph; a piece with a link leads to that panel.
struct HelpSpan {
    std::string text;  // UTF-8
    int link = 0;      // panel id, 0 for plain text
    friend bool operator==(const HelpSpan&, const HelpSpan&) = default;
};

struct HelpBlock {
    enum class Kind { paragraph, listItem, heading };
    Kind kind = Kind::paragraph;
    std::vector<HelpSpan> spans;
};

struct HelpPanel {
    int id = 0;
    std::string title;  // UTF-8
    std::vector<HelpBlock> blocks;
};

struct HelpContentsEntry {
    int level = 1;  // 1 to 9
    int panel = 0;
};

struct HelpIndexEntry {
    std::string term;  // UTF-8
    int panel = 0;
};

struct HelpFile {
    std::vector<HelpPanel> panels;  // in file order, ids unique
    std::vector<HelpContentsEntry> contents;
    std::vector<HelpIndexEntry> index;  // in file order
    std::vector<std::string> problems;  // "line N: ..." for every line that was skipped

    const HelpPanel* find(int panelId) const;
};

inline constexpr int kMaxHelpPanelId = 65535;
inline constexpr std::size_t kMaxHelpFileSize = 8 * 1024 * 1024;

// Reads help text. Bytes that are not valid UTF-8 become U+FFFD.
HelpFile parseHelpFile(std::string_view bytes);

struct HelpFileLoad {
    enum class Status { ok, missing, unreadable, tooLarge };
    Status status = Status::missing;
    HelpFile file;
};

HelpFileLoad loadHelpFile(const std::string& fileName);

}  // namespace spulora
