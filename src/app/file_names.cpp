#include "app/file_names.hpp"

#include <cstdint>
#include <optional>

#include "db/codepage850.hpp"

namespace spulora {
namespace {

// The next code point of `text` at `i`, advancing `i`; nothing for an invalid sequence, which
// then counts as one byte.
bool nextCodePoint(std::string_view text, std::size_t& i, char32_t& cp) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return false;
    }
    if (i + extra >= text.size()) {
        ++i;
        return false;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += extra + 1;
    return true;
}

}  // namespace

std::string displayFileName(std::string_view nativeName) {
    std::string out;
    out.reserve(nativeName.size());
    std::size_t i = 0;
    while (i < nativeName.size()) {
        char32_t cp = 0;
        std::optional<std::uint8_t> byte;
        if (nextCodePoint(nativeName, i, cp) && cp >= 0x20 && cp != 0x7F) {
            byte = cp850::fromUnicode(cp);
        }
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return out;
}

std::string shortenedPath(std::string_view path, int limit) {
    if (limit <= 0) return {};
    if (path.size() <= static_cast<std::size_t>(limit)) return std::string(path);
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string(path);
    std::string out = path.front() == '/' ? "/.../" : ".../";
    out += path.substr(slash + 1);
    return out;
}

std::string backupFileName(std::string_view nativeName) {
    auto dot = nativeName.rfind('.');
    auto slash = nativeName.rfind('/');
    bool hasExtension = dot != std::string_view::npos && dot + 4 >= nativeName.size() &&
                        (slash == std::string_view::npos || dot > slash);
    std::string out(hasExtension ? nativeName.substr(0, dot) : nativeName);
    out += ".BAK";
    return out;
}

std::string helpFilePath(std::string_view folder) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += "Spulora.HLP";
    return out;
}

}  // namespace spulora
