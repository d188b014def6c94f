// Stored queries come from the settings file, which anyone can edit: any bytes must read
// without a crash, and what was read must write and read back as a complete query with the
// same name and number texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "search/query_definition.hpp"

using namespace spulora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LineReader in(std::string_view(reinterpret_cast<const char*>(data), size));
    while (!in.atEnd()) {
        QueryDefinition query = createQuery();
        readQuery(in, query);

        std::string text;
        writeQuery(text, query);
        LineReader again(text);
        QueryDefinition copy = createQuery();
        if (!readQuery(again, copy) || !again.atEnd()) __builtin_trap();
        if (copy.name != query.name || copy.cassetteNumberText != query.cassetteNumberText ||
            copy.positionText != query.positionText || copy.yearText != query.yearText ||
            copy.runningTimeText != query.runningTimeText)
            __builtin_trap();
    }
    return 0;
}
