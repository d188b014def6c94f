#pragma once

#include <stdexcept>
#include <string>

#include "db/codepage850.hpp"

// Program texts written in the (UTF-8) source as code page 850 strings: "Löschen"_cp.
namespace spulora::literals {

// Throws std::invalid_argument for a literal that code page 850 cannot hold: a fault in the
// source, found by the first test that shows the text.
inline std::string operator""_cp(const char* text, std::size_t size) {
    auto converted = cp850::fromUtf8(std::string_view(text, size));
    if (!converted) throw std::invalid_argument("text not representable in code page 850");
    return *converted;
}

}  // namespace spulora::literals
