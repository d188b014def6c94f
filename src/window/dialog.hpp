#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "window/bitmap.hpp"
#include "window/dialog_template.hpp"
#include "window/geometry.hpp"
#include "window/window.hpp"

// Modal dialogs built from templates, with their controls addressed by id.
//
// A dialog class derives from Dialog, overrides the handlers it needs and ends itself with
// dismiss(id); run() shows it modally through the installed modal runner (the program's, or a
// test's ScriptedUser) and returns the id that ended it. All texts are code page 850.
namespace spulora::window {

namespace detail {
struct DialogAccess;
}

// What happened to a control; reported to Dialog::onControl for actions of the user only
// (changes made through the Dialog functions below do not notify).
enum class Notification {
    selectionChanged,  // list box, combo box, drop-down list: another line was chosen
    textChanged,       // entry field or combo box entry: the text was edited; spin button:
                       // the user changed its value
    clicked,           // check box or radio button: clicked (its new state is already set)
    pageTurned,        // notebook: another page came to the top
    contextMenu,       // the right mouse button was released over the control
    resized,           // picture: its room changed size (the dialog was resized)
};

// The result of a dialog ended by Escape or its close control when the template names no
// cancel button (the classic "cancel" id).
inline constexpr int kDialogClosed = 2;

class Dialog;

// A list box, or the drop-down list of a combo box / drop-down list, by id.
class ListBox {
public:
    static constexpr int kEnd = -1;

    int count() const;
    // Inserts before `at` (kEnd appends) and returns the index of the new line.
    int insert(std::string_view text, int at = kEnd);
    // Replaces every line at once: one update of the control however many lines there are.
    void setLines(const std::vector<std::string>& lines);
    void setItemText(int index, std::string_view text);
    std::string itemText(int index) const;
    void remove(int index);
    void clear();
    // List boxes only: replaces every line at once, one insertion for the whole list.
    void setItems(const std::vector<std::string_view>& lines);
    // In a single-selection list selecting a line deselects the others.
    void select(int index, bool on = true);
    void deselectAll();
    // List boxes only: several lines may be selected (on; the selection stays), or one (off;
    // every line is deselected).
    void setMultipleSelection(bool on);
    int selected() const;  // the first selected line, or -1
    std::vector<int> selectedIndices() const;
    void setTop(int index);  // scrolls so that line `index` is the first visible one
    int top() const;

private:
    friend class Dialog;
    ListBox(Dialog& dialog, int id) : dialog_(&dialog), id_(id) {}
    Dialog* dialog_;
    int id_;
};

// A notebook control by id. Its pages are dialogs built from their own templates (never run
// on their own): the page object receives its own onInit (when added), onCommand, onControl,
// ... like any dialog. The pages are not owned; they must live as long as the notebook's
// dialog is open.
class Notebook {
public:
    // A page with its major tab and status text. An empty tab text puts the page into the
    // section of the major tab before it; a minor tab text gives the page a tab in the row of
    // minor tabs that the section shows below the major tabs. Every tab stays visible.
    int addPage(Dialog& page, std::string_view tabText, std::string_view statusText,
                std::string_view minorTabText = {});
    int pageCount() const;
    Dialog& page(int index) const;
    void turnTo(int index);
    int currentPage() const;
    void setStatusText(int index, std::string_view text);
    std::string statusText(int index) const;
    std::string tabText(int index) const;  // the major tab's, or the minor tab's without one
    std::string minorTabText(int index) const;

private:
    friend class Dialog;
    Notebook(Dialog& dialog, int id) : dialog_(&dialog), id_(id) {}
    Dialog* dialog_;
    int id_;
};

class Dialog : public Window {
public:
    struct Impl;  // the window layer's side, opaque to the program

    // Builds the dialog's widgets at once, so controls can be set before run(). Without an
    // owner the application's main window owns the dialog.
    explicit Dialog(const DialogTemplate& dialogTemplate, Window* owner = nullptr);
    ~Dialog() override;

    int id() const;  // the template id

    // Calls onInit, shows the dialog modally until dismiss() and returns the dismiss id.
    int run();
    void dismiss(int result);
    bool isDismissed() const;

    // A dialog that stays open while the program works (a progress dialog): open() calls
    // onInit and shows it without waiting; the rest of the program takes no input until
    // close(). processEvents() lets the user act on it meanwhile (on the screen: pending
    // events are handled, every window repaints; under a scripted user: the dialog's next
    // script runs). Its buttons reach onCommand as usual.
    void open();
    void processEvents();
    void close();

    // Controls by id. An id the template does not have, or a function the control's kind does
    // not offer, throws std::logic_error: a fault of the program, not of the user.
    bool hasControl(int id) const;
    void setText(int id, std::string_view text);  // entry: cut to the text limit
    std::string getText(int id) const;            // buttons and labels keep their "~"
    void setTextLimit(int id, int limit);
    int textLimit(int id) const;
    void enable(int id, bool on = true);
    bool isEnabled(int id) const;
    void show(int id, bool on = true);
    bool isShown(int id) const;
    void check(int id, bool on = true);
    bool isChecked(int id) const;
    void setFocus(int id);
    // Spin buttons: the value stays within the limits (setting one outside them clamps it).
    void setSpinLimits(int id, int lowest, int highest);
    void setSpinValue(int id, int value);
    int spinValue(int id) const;
    int spinLowest(int id) const;
    int spinHighest(int id) const;
    // Progress bars: value of maximum; a maximum of 0 shows that work goes on, not how far.
    void setProgress(int id, int value, int maximum);
    int progressValue(int id) const;
    int progressMaximum(int id) const;
    // Pictures: the picture shown, its size, and the room it has without scrolling.
    void setPicture(int id, const Bitmap& picture);
    Size pictureSize(int id) const;
    Size pictureRoom(int id) const;
    // Image files: shows the image file at `nativePath` scaled down to fit the control, its
    // aspect kept, decoded at that size (a large photo is never decoded whole). False, showing
    // nothing, when the path names no regular file that reads as an image; an empty path just
    // clears the control. pictureSize tells the size shown here too (0 x 0 for none).
    bool showImageFile(int id, const std::string& nativePath);
    ListBox list(int id);
    Notebook notebook(int id);

    // The help panel of the "~Hilfe" button: 6000 + id (dialog 40 uses 6023, dialog 1000
    // uses 7000).
    virtual int helpPanel() const;

protected:
    virtual void onInit() {}
    // Push buttons: default ends the dialog with the button's id.
    virtual void onCommand(int id) { dismiss(id); }
    // Push buttons with the sysCommand style: default ends the dialog with the button's id.
    virtual void onSysCommand(int id) { dismiss(id); }
    virtual void onControl(int id, Notification what) {}
    // A double click on a control (its id) or on the dialog's background (0).
    virtual void onDoubleClick(int controlId) {}
    // Every key pressed in the dialog, before the control sees it; true swallows the key.
    virtual bool onKey(const KeyEvent& key) { return false; }
    // The "~Hilfe" button and F1: default shows helpPanel().
    virtual void onHelp();

private:
    friend struct detail::DialogAccess;
    friend class ListBox;
    friend class Notebook;
    std::unique_ptr<Impl> impl_;
};

}  // namespace spulora::window
