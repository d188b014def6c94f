#include <filesystem>

#include "app/main_window.hpp"
#include "db/codepage850.hpp"
#include "prefs/settings_file.hpp"

// The settings file "Spulora.INI" in the current folder: read once when the main window is
// constructed, written once when it may close.
namespace spulora {
namespace {

// The file keeps texts in code page 850; a name that code page cannot hold is kept in its
// native bytes, which are then found again as they are.
String255 fileNameText(const std::string& native) {
    return cp850::fromUtf8(native).value_or(native);
}

std::string nativeFileName(const String255& text) {
    std::string native = cp850::toUtf8(text);
    std::error_code ec;
    if (native != text && !std::filesystem::exists(native, ec) &&
        std::filesystem::exists(text, ec)) {
        return text;
    }
    return native;
}

}  // namespace

void MainWindow::readSettings() {
    ProgramSettings settings;
    if (!readSettingsFile(std::string(kSettingsFileName), settings)) return;
    if (settings.frame) {
        setRestoredGeometry(
            {settings.frame->x, settings.frame->y, settings.frame->width, settings.frame->height});
    }
    autoMode_ = settings.autoMode;
    backupMode_ = settings.backupMode;
    currentFileName_ = nativeFileName(settings.lastFileName);
    defaultsLists_ = std::move(settings.defaults);
    toolbarSettings_ = settings.toolbar;
    printSettings_ = std::move(settings.print);
    tableSettings_ = std::move(settings.table);
    tapeLength_ = settings.tapeLength;
    queries_ = std::move(settings.queries);
}

bool MainWindow::writeSettings() {
    ProgramSettings settings;
    window::Rect frame = restoredGeometry();
    settings.frame = FramePosition{frame.x, frame.y, frame.height, frame.width};
    settings.autoMode = autoMode_;
    settings.backupMode = backupMode_;
    settings.lastFileName = fileNameText(currentFileName_);
    settings.defaults = defaultsLists_;
    settings.toolbar = toolbarSettings_;
    settings.print = printSettings_;
    settings.table = tableSettings_;
    settings.tapeLength = tapeLength_;
    settings.queries = queries_;
    // A folder that cannot take the file leaves the previous one as it was; the program ends
    // all the same, after saying so.
    return writeSettingsFile(std::string(kSettingsFileName), settings);
}

}  // namespace spulora
