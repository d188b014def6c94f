/*
 * Turns the bytes of a help file into panels, contents and index entries. loadHelpFile reads the
 * file under a size limit and hands the bytes to parseHelpFile, which cleans them with sanitize
 * before a Parser goes through them line by line. The Parser collects the current panel and its
 * raw blocks between lines; the next .panel line or the end of input moves them into the result.
 * Missing link texts are filled in last, because a link may lead to a panel defined further down.
 */
#include "window/help_file.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "db/utf8.hpp"

namespace spulora {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Valid UTF-8 stays; each byte that starts no valid sequence becomes U+FFFD. Control characters
// other than line feed become blanks, so the viewer never sees them.
std::string sanitize(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    // A leading byte order mark is skipped; left in, it would hide a directive or a # at the start
    // of the first line.
    if (in.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < in.size()) {
        auto lead = static_cast<unsigned char>(in[i]);
        if (lead < 0x80) {
            // Carriage returns are dropped, so CRLF and LF files give the same lines. A tab
            // becomes a blank, which is why trim looks for blanks only.
            if (lead == '\n' || lead >= 0x20) {
                out.push_back(static_cast<char>(lead));
            } else if (lead != '\r') {
                out.push_back(' ');
            }
            ++i;
            continue;
        }
        // nextUtf8CodePoint moves i. The loop has no step of its own here, so it relies on that
        // move after a bad byte too.
        std::size_t start = i;
        if (nextUtf8CodePoint(in, i)) {
            out.append(in.substr(start, i - start));
        } else {
            out += kReplacement;
        }
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A panel id: 1 to 65535, decimal digits only.
int parseId(std::string_view s) {
    // Five characters at most keep the value within int; 0 means invalid. from_chars takes a minus
    // sign, so "-5" is parsed and then fails the range check, while "12a" fails because end stops
    // before the a.
    if (s.empty() || s.size() > 5) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return value >= 1 && value <= kMaxHelpPanelId ? value : 0;
}

// Splits block text into plain pieces and [[id]] / [[id|text]] links; anything else that
// starts with "[[" stays as written.
std::vector<HelpSpan> splitLinks(std::string_view text) {
    std::vector<HelpSpan> spans;
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        // "See [[12|Start]] now" gives the plain piece "See ", a link to 12 with the text "Start",
        // and the plain piece " now".
        if (text.compare(i, 2, "[[") == 0) {
            auto close = text.find("]]", i + 2);
            if (close != std::string_view::npos) {
                auto inner = text.substr(i + 2, close - i - 2);
                auto bar = inner.find('|');
                int id = parseId(inner.substr(0, bar));
                if (id != 0) {
                    if (!plain.empty()) spans.push_back({std::move(plain), 0});
                    plain.clear();
                    std::string label;
                    if (bar != std::string_view::npos) label = trim(inner.substr(bar + 1));
                    spans.push_back({std::move(label), id});
                    i = close + 2;
                    continue;
                }
            }
        }
        // Only one character is taken, so the search goes on inside a rejected "[[": in "[[x
        // [[12]]" the link to 12 is still found.
        plain.push_back(text[i]);
        ++i;
    }
    if (!plain.empty()) spans.push_back({std::move(plain), 0});
    return spans;
}

// A block before link splitting. Its text stays whole until the panel ends, so a link broken over
// two lines is joined first and then recognised.
struct RawBlock {
    HelpBlock::Kind kind;
    std::string text;
};

// A directive is a dot at the very start followed by a lower-case word; other lines that
// start with a dot (".VDB-Dateien ...") are text.
bool isDirective(std::string_view line) {
    return line.size() >= 2 && line[0] == '.' && line[1] >= 'a' && line[1] <= 'z';
}

class Parser {
public:
    HelpFile run(std::string_view text) {
        std::size_t lineNumber = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            auto end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber;
            line(lineNumber, text.substr(start, end - start));
            start = end + 1;
        }
        finishPanel();
        resolveLinkTexts();
        return std::move(file_);
    }

private:
    void problem(std::size_t line, std::string_view what) {
        file_.problems.push_back("line " + std::to_string(line) + ": " + std::string(what));
    }

    void line(std::size_t number, std::string_view raw) {
        std::string_view text = trim(raw);
        // A # line is dropped without touching open_, so a paragraph continues across it.
        if (!raw.empty() && raw.front() == '#') return;
        if (isDirective(raw)) {
            directive(number, raw.substr(1));
            return;
        }
        if (text.empty()) {
            open_ = false;
            return;
        }
        if (!inPanel_) {
            if (!skipping_) problem(number, "text outside a panel");
            return;
        }
        bool item = text.size() >= 2 && text[0] == '-' && text[1] == ' ';
        if (item) {
            blocks_.push_back({HelpBlock::Kind::listItem, std::string(trim(text.substr(2)))});
            open_ = true;
        } else if (open_ && blocks_.back().kind != HelpBlock::Kind::heading) {
            // Following lines are joined to the last block with one blank, list items included.
            // open_ is true only while blocks_ has an entry, so back() is valid.
            blocks_.back().text += ' ';
            blocks_.back().text += text;
        } else {
            blocks_.push_back({HelpBlock::Kind::paragraph, std::string(text)});
            open_ = true;
        }
    }

    void directive(std::size_t number, std::string_view rest) {
        auto space = rest.find(' ');
        std::string_view name = rest.substr(0, space);
        std::string_view argument =
            space == std::string_view::npos ? std::string_view() : trim(rest.substr(space + 1));
        if (name == "panel") {
            // The previous panel ends even when this line is then rejected; otherwise the text
            // that follows would land in it.
            finishPanel();
            auto idEnd = argument.find(' ');
            int id = parseId(argument.substr(0, idEnd));
            if (id == 0) {
                problem(number, "panel without a valid number (1 to 65535)");
                // Keeps the lines of the rejected panel from adding a problem each.
                skipping_ = true;
                return;
            }
            if (file_.find(id) != nullptr || std::count(ids_.begin(), ids_.end(), id) > 0) {
                problem(number, "panel " + std::to_string(id) + " defined twice");
                skipping_ = true;
                return;
            }
            ids_.push_back(id);
            panel_ = HelpPanel{};
            panel_.id = id;
            if (idEnd != std::string_view::npos) panel_.title = trim(argument.substr(idEnd + 1));
            inPanel_ = true;
            skipping_ = false;
            return;
        }
        if (!inPanel_) {
            if (!skipping_) problem(number, "directive outside a panel");
            return;
        }
        if (name == "contents") {
            // A bare .contents means level 1. parseId gives 0 for anything that is no valid
            // number, which the range check then refuses.
            int level = argument.empty() ? 1 : parseId(argument);
            if (level < 1 || level > 9) {
                problem(number, "contents level must be 1 to 9");
                return;
            }
            file_.contents.push_back({level, panel_.id});
        } else if (name == "index") {
            if (argument.empty()) {
                problem(number, "empty index term");
                return;
            }
            file_.index.push_back({std::string(argument), panel_.id});
        } else if (name == "heading") {
            blocks_.push_back({HelpBlock::Kind::heading, std::string(argument)});
            // A heading takes one line; text after it starts a new paragraph.
            open_ = false;
        } else {
            problem(number, "unknown directive ." + std::string(name));
        }
    }

    void finishPanel() {
        if (!inPanel_) return;
        for (auto& raw : blocks_) {
            panel_.blocks.push_back({raw.kind, splitLinks(raw.text)});
        }
        blocks_.clear();
        file_.panels.push_back(std::move(panel_));
        inPanel_ = false;
        open_ = false;
    }

    // A link written without text shows the title of the panel it leads to.
    void resolveLinkTexts() {
        for (auto& panel : file_.panels) {
            for (auto& block : panel.blocks) {
                for (auto& span : block.spans) {
                    if (span.link == 0 || !span.text.empty()) continue;
                    const HelpPanel* target = file_.find(span.link);
                    // Without a target or a title the link still needs something to show, so it
                    // gets its number, such as "12".
                    span.text = target != nullptr && !target->title.empty()
                                    ? target->title
                                    : std::to_string(span.link);
                }
            }
        }
    }

    HelpFile file_;
    HelpPanel panel_;
    std::vector<RawBlock> blocks_;
    std::vector<int> ids_;
    bool inPanel_ = false;
    bool skipping_ = false;  // after a rejected .panel line, until the next one
    bool open_ = false;      // the last block takes following text lines
};

}  // namespace

const HelpPanel* HelpFile::find(int panelId) const {
    auto it = std::find_if(panels.begin(), panels.end(),
                           [panelId](const HelpPanel& p) { return p.id == panelId; });
    return it == panels.end() ? nullptr : &*it;
}

HelpFile parseHelpFile(std::string_view bytes) {
    return Parser().run(sanitize(bytes));
}

HelpFileLoad loadHelpFile(const std::string& fileName) {
    HelpFileLoad result;
    std::error_code ec;
    auto state = std::filesystem::status(fileName, ec);
    if (!std::filesystem::exists(state)) {
        result.status = HelpFileLoad::Status::missing;
        return result;
    }
    std::ifstream in(fileName, std::ios::binary);
    // A directory exists but is no regular file, so it counts as unreadable, not as missing.
    if (!std::filesystem::is_regular_file(state) || !in) {
        result.status = HelpFileLoad::Status::unreadable;
        return result;
    }
    std::string bytes;
    char buffer[65536];
    // The last, partly filled read fails but still leaves bytes in gcount(); without that test the
    // end of the file would be lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each read, so bytes grows at most one buffer past the limit. A file of
        // exactly the limit is accepted.
        if (bytes.size() > kMaxHelpFileSize) {
            result.status = HelpFileLoad::Status::tooLarge;
            return result;
        }
    }
    // The normal end of the file sets only eof and fail. bad means a read error, and the part read
    // so far is not parsed.
    if (in.bad()) {
        result.status = HelpFileLoad::Status::unreadable;
        return result;
    }
    result.file = parseHelpFile(bytes);
    result.status = HelpFileLoad::Status::ok;
    return result;
}

}  // namespace spulora
