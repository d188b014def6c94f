#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "window/geometry.hpp"
#include "window/menu.hpp"
#include "window/modal_runner.hpp"

// The scripted user: the modal runner of dialog tests. When a dialog opens, its real widgets
// are built and shown (offscreen in tests), its onInit has run, and the test's script for that
// dialog id acts on the controls as a person would (the dialog is modal, as in the program):
//
//   ScriptedUser user;
//   user.on(14, [](DialogProbe& d) { d.type(105, "Alien"); d.press(200); });
//   user.on(31, [](DialogProbe& d) { d.press(200); });
//   EXPECT_TRUE(enterFilm(...));
//   user.expectAllShown();
//
// A dialog without a script fails the test with its id and title; a script that leaves its
// dialog open fails it too. Either way the dialog is then ended with its cancel button's id
// (else its default button's, else kDialogClosed), so a test never hangs. File dialogs and
// pop-up menus are answered the same way by their ids; help requests and files handed to
// the desktop are recorded.
//
// A dialog open while the program works (Dialog::open, a progress dialog) needs a script
// too, but its scripts run when the program lets the user act (Dialog::processEvents), one
// script each time, the onEvery() script after the on() scripts; the dialog stays open.
namespace spulora::window {

class Dialog;

// Where script failures go; the test main routes them into the test framework. Without a
// handler a failure is printed and the process stops. Returns the handler it replaces.
std::function<void(const std::string&)> setScriptFailureHandler(
    std::function<void(const std::string&)> handler);
void reportScriptFailure(const std::string& message);

class DialogProbe {
public:
    int id() const;
    std::string title() const;
    Dialog& dialog() const { return *target_; }

    // Acting. A control that is disabled or hidden, or a dialog that has already ended, fails
    // the test and the action does nothing, because a person could not do it either.
    void type(int id, std::string_view cp850Text);     // replaces the text, key by key
    void typeUtf8(int id, std::string_view utf8Text);  // any Unicode keys; the field may refuse
    void paste(int id, std::string_view utf8Text);     // puts the text on the clipboard, Ctrl+V
    void press(int id);                                // push button
    void click(int id);                                // check box or radio button
    void select(int id, int line, bool on = true);     // list box line
    void selectText(int id, std::string_view cp850Text);
    void choose(int id, int line);            // combo box or drop-down list line
    void doubleClick(int id, int line = -1);  // a list line (selecting it), or the control
    void rightClick(int id);
    void key(KeyEvent key);          // to the control that has the focus
    void key(int id, KeyEvent key);  // to that control
    void turnTo(int notebookId, int page);
    DialogProbe page(int notebookId, int page) const;

    // Reading.
    std::string text(int id) const;  // code page 850
    bool isEnabled(int id) const;
    bool isShown(int id) const;
    bool isChecked(int id) const;
    std::vector<std::string> items(int id) const;
    int selected(int id) const;
    std::vector<int> selectedIndices(int id) const;
    int textLimit(int id) const;
    int currentPage(int notebookId) const;
    // Whether the tab a user clicks for the page is shown whole inside the dialog (a minor
    // tab only while its section is on top), and whether the page has a minor tab.
    bool isTabShown(int notebookId, int page) const;
    bool hasMinorTab(int notebookId, int page) const;
    std::string statusText(int notebookId) const;  // of the page on top
    int focused() const;  // the id of the control with the focus, 0 for none
    bool isDismissed() const;

    // A picture of the dialog as it is now (PNG), to look at while writing a dialog.
    void saveImage(const std::string& fileName) const;

private:
    friend class ScriptedUser;
    DialogProbe(Dialog& target, Dialog& top) : target_(&target), top_(&top) {}
    bool usable(int id, const char* action) const;
    Dialog* target_;
    Dialog* top_;
};

class FileDialogProbe {
public:
    ~FileDialogProbe();
    const FileDialogRequest& request() const { return request_; }
    // The answer, as a person gives it by typing a name (the save dialog's default extension
    // is added to a name without one, as the program's dialog does) or cancelling.
    void choose(std::string nativePath);
    void cancel();
    // The texts of the dialog's labels and buttons (UTF-8), as the program's file dialog
    // shows them for this request.
    std::vector<std::string> shownTexts();

private:
    friend class ScriptedUser;
    explicit FileDialogProbe(const FileDialogRequest& request);
    struct Shown;
    const FileDialogRequest& request_;
    std::optional<std::string> answer_;
    bool answered_ = false;
    std::unique_ptr<Shown> shown_;
};

class PopupProbe {
public:
    const Menu& menu() const { return menu_; }
    bool has(int itemId) const;
    bool isEnabled(int itemId) const;
    bool isChecked(int itemId) const;
    void choose(int itemId);  // fails for an item that is missing or disabled
    void dismiss();

private:
    friend class ScriptedUser;
    explicit PopupProbe(const Menu& menu) : menu_(menu) {}
    const Menu& menu_;
    int chosen_ = 0;
    bool answered_ = false;
};

class ScriptedUser final : public ModalRunner {
public:
    using DialogScript = std::function<void(DialogProbe&)>;
    using FileDialogScript = std::function<void(FileDialogProbe&)>;
    using PopupScript = std::function<void(PopupProbe&)>;

    ScriptedUser();            // installs itself as the modal runner
    ~ScriptedUser() override;  // puts the previous runner back
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Scripts given with on() answer one opening each, in the order given; an onEvery()
    // script answers every further opening of that id.
    ScriptedUser& on(int dialogId, DialogScript script);
    ScriptedUser& onEvery(int dialogId, DialogScript script);
    ScriptedUser& onFileDialog(int dialogId, FileDialogScript script);
    ScriptedUser& onPopup(int menuId, PopupScript script);

    // Fails for every on() script whose dialog, file dialog or menu never came, and for
    // onEvery() scripts that were never used.
    void expectAllShown();

    const std::vector<int>& shownDialogs() const { return shown_; }  // ids in opening order
    const std::vector<HelpRequest>& helpRequests() const { return help_; }
    // The files handed to the desktop, in order; the desktop takes them unless told not to.
    const std::vector<std::string>& openedFiles() const { return opened_; }
    void setDesktopTakesFiles(bool on) { desktopTakesFiles_ = on; }
    // Help requests also go to the application's help window, as in the program.
    void showHelpWindow(bool on = true) { showsHelpWindow_ = on; }

    void runDialog(Dialog& dialog) override;
    void openDialog(Dialog& dialog) override;
    void processDialogEvents(Dialog& dialog) override;
    void closeDialog(Dialog& dialog) override;
    std::optional<std::string> runFileDialog(const FileDialogRequest& request,
                                             Window* owner) override;
    int runPopupMenu(const Menu& menu, Window* owner) override;
    void showHelp(const HelpRequest& request) override;
    bool openWithDesktop(const std::string& nativePath) override;

private:
    template <typename Script>
    struct Scripts {
        std::map<int, std::deque<Script>> once;
        std::map<int, Script> every;
        std::set<int> everyUsed;
        std::optional<Script> take(int id);
        bool has(int id) const;
        void expectUsed(const char* what);
    };

    Scripts<DialogScript> dialogs_;
    Scripts<FileDialogScript> files_;
    Scripts<PopupScript> popups_;
    std::vector<int> shown_;
    std::vector<HelpRequest> help_;
    std::vector<std::string> opened_;
    bool desktopTakesFiles_ = true;
    bool showsHelpWindow_ = false;
    ModalRunner* previous_ = nullptr;
};

}  // namespace spulora::window
