#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/cassette_space.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/defaults_list.hpp"
#include "prefs/toolbar_settings.hpp"
#include "print/print_settings.hpp"
#include "search/query_definition.hpp"
#include "table/table_settings.hpp"

// The settings file "Spulora.INI": every user setting of the program in one line-oriented
// text file in code page 850, read once at start and written once at the end.
namespace spulora {

inline constexpr std::string_view kSettingsFileName = "Spulora.INI";

// The main frame's restored position, in the order the file keeps it.
struct FramePosition {
    int x = 0;
    int y = 0;
    int height = 0;
    int width = 0;
    friend bool operator==(const FramePosition&, const FramePosition&) = default;
};

// What the file holds. Reading changes only what the file names; everything else keeps the
// value it had (the defaults, when the record is fresh).
struct ProgramSettings {
    std::optional<FramePosition> frame;  // none: the window layer places the frame
    bool autoMode = false;
    bool backupMode = false;
    String255 lastFileName;  // code page 850; written only in automatic mode
    DefaultsLists defaults;
    ToolbarSettings toolbar;
    PrintSettings print;
    TableSettings table;  // the settings new table windows start with
    int tapeLength = kDefaultTapeLength;  // minutes at SP of one cassette
    QuerySlots queries;

    friend bool operator==(const ProgramSettings&, const ProgramSettings&) = default;
};

// The file's bytes: "*WF1*", the sections in their fixed order, "*END*"; lines end in CR LF.
// The category suggestions stand in a section "*VK*" after the three other lists; a file
// without it leaves them as they are.
std::string settingsBytes(const ProgramSettings& settings);

// Reads the sections of a settings file into `settings`. Total: any bytes read without
// failing; unknown lines are skipped, a value line of the wrong form keeps the value it
// would have set.
void readSettingsBytes(std::string_view bytes, ProgramSettings& settings);

// False, with `settings` untouched, when the file is missing or no readable regular file.
bool readSettingsFile(const std::string& fileName, ProgramSettings& settings);

// Replaces the file as a whole (temporary file, flushed, renamed): a failure leaves the
// previous file as it was and returns false. A folder that cannot take the temporary file
// while the file itself may be written gets the file written in place, flushed.
bool writeSettingsFile(const std::string& fileName, const ProgramSettings& settings);

}  // namespace spulora
