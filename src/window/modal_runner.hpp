#pragma once

#include <optional>
#include <string>

// Everything that waits for the user goes through one replaceable runner: modal dialogs, file
// dialogs, pop-up menus and help requests, and the files handed to the desktop's programs. The
// program's runner shows them on the screen; a test installs a ScriptedUser instead, which
// answers them from scripts.
namespace spulora::window {

class Dialog;
class Window;
struct Menu;

struct FileDialogRequest {
    enum class Kind { open, save };
    int id = 0;  // the dialog id scripts answer it by (ids.hpp)
    Kind kind = Kind::open;
    std::string title;       // code page 850
    std::string buttonText;  // code page 850, the text of the confirming button
    // Native file name or pattern. A pattern such as "*.VDB" filters the list and matches
    // names in either case ("*.vdb" too); a name is preselected. A save dialog with such a
    // pattern adds its extension to a chosen name that has none ("FILME" is FILME.VDB).
    std::string initialName;
    // A save dialog asks before an existing file is chosen; false when the caller asks.
    bool confirmOverwrite = true;
};

struct HelpRequest {
    enum class Kind { panel, contents, index, helpOnHelp };
    Kind kind = Kind::panel;
    int panel = 0;  // for Kind::panel
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Returns once the dialog was dismissed (a runner that cannot get that far dismisses it).
    virtual void runDialog(Dialog& dialog) = 0;
    // A dialog open while the program works (Dialog::open, processEvents, close).
    virtual void openDialog(Dialog& dialog) = 0;
    virtual void processDialogEvents(Dialog& dialog) = 0;
    virtual void closeDialog(Dialog& dialog) = 0;
    // The chosen file's native path, or nothing when cancelled.
    virtual std::optional<std::string> runFileDialog(const FileDialogRequest& request,
                                                     Window* owner) = 0;
    // The chosen item's id, or 0 when the menu was dismissed.
    virtual int runPopupMenu(const Menu& menu, Window* owner) = 0;
    virtual void showHelp(const HelpRequest& request) = 0;
    // Hands the file to the desktop's program for its type; true when the desktop took it.
    // A runner without a desktop takes none.
    virtual bool openWithDesktop(const std::string& nativePath) { return false; }
};

// The installed runner, or the program's when none is installed.
ModalRunner& modalRunner();
// Installs a runner (nullptr: the program's) and returns the one it replaces.
ModalRunner* installModalRunner(ModalRunner* runner);

}  // namespace spulora::window
