// The settings file is outside input: any bytes must read without a crash, a hang or a leak,
// and what was read must be written and read back to the same settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "db/database_file.hpp"
#include "prefs/settings_file.hpp"

using namespace spulora;

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool isFlag(std::uint8_t value) {
    return value == 0 || value == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ProgramSettings settings;
    readSettingsBytes(bytes, settings);

    for (const auto& group : settings.toolbar.groups) {
        for (std::uint8_t flag : group) check(isFlag(flag));
    }
    for (std::uint8_t flag : settings.print.filmDataFields) check(isFlag(flag));
    check(isFlag(settings.print.occupancySpace));
    check(settings.tapeLength >= 1 && settings.tapeLength <= kMaxTapeLength);
    for (std::uint8_t flag : settings.table.columnShown) check(isFlag(flag));
    check(settings.table.sortKey >= SortKey::byCassetteNumber &&
          settings.table.sortKey <= SortKey::byRunningTime);
    for (const ColumnFilter& filter : settings.table.filters) {
        check(isFlag(filter.caseSensitive) && isFlag(filter.include));
    }
    for (const DefaultsList* list :
         {&settings.defaults.soundTypes, &settings.defaults.pictureFormats,
          &settings.defaults.countries}) {
        for (const auto& entry : list->entries) check(entry.size() <= 255);
    }

    // Writing what was read and reading it again changes nothing, except what the file form
    // cannot hold: the last file outside automatic mode, list items shaped like tags (but
    // "*END*", which the writer never puts last), and texts with line ends (none: lines are
    // split there).
    settings.lastFileName = settings.autoMode ? settings.lastFileName : String255();
    for (DefaultsList* list : {&settings.defaults.soundTypes, &settings.defaults.pictureFormats,
                               &settings.defaults.countries}) {
        for (std::size_t i = 0; i < list->entries.size(); ++i) {
            if (isTagShaped(list->entries[i]) && list->entries[i] != "*END*")
                list->entries.resize(i);
        }
    }
    ProgramSettings again;
    readSettingsBytes(settingsBytes(settings), again);
    if (!settings.frame) again.frame.reset();  // written as zeros
    check(again == settings);
    return 0;
}
