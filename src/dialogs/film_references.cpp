/*
 * Turns a film's references into native paths, resolving relative ones against the folder of a
 * collection file whose name is fetched anew through a callback at each call.
 */
#include "dialogs/film_references.hpp"

#include <filesystem>
#include <utility>

#include "db/codepage850.hpp"

namespace spulora {
namespace {

// Created on first use and empty until a source is set.
std::function<std::string()>& collectionFileSource() {
    static std::function<std::string()> source;
    return source;
}

}  // namespace

void setCollectionFileSource(std::function<std::string()> source) {
    collectionFileSource() = std::move(source);
}

std::string referencePath(std::string_view reference, std::string_view collectionFile) {
    std::filesystem::path path(cp850::toUtf8(reference));
    // An empty reference stays empty; joined below, it would name the folder itself.
    if (path.is_absolute() || reference.empty()) return path.string();
    std::filesystem::path folder = std::filesystem::path(collectionFile).parent_path();
    return (folder / path).string();
}

std::string referencePath(std::string_view reference) {
    const auto& source = collectionFileSource();
    return referencePath(reference, source ? source() : std::string());
}

bool isRegularFile(const std::string& nativePath) {
    std::error_code error;
    // With the error code, a path that cannot be examined gives false instead of an exception.
    return !nativePath.empty() && std::filesystem::is_regular_file(nativePath, error);
}

}  // namespace spulora
