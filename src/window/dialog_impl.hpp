#pragma once

// Private to the window layer: the Qt side of Dialog, shared by the dialog code, the modal
// runners and the scripted user.

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "window/dialog.hpp"

namespace spulora::window {

struct NotebookPage {
    Dialog* page = nullptr;
    QPointer<QWidget> container;
    QPointer<QLabel> status;
};

struct ControlEntry {
    ControlKind kind = ControlKind::staticText;
    unsigned style = plain;
    QPointer<QWidget> widget;
    bool mnemonic = false;            // static text that marks a mnemonic for its buddy
    std::string freeText;             // drop-down list: a text set that is not in the list
    std::vector<NotebookPage> pages;  // notebook
};

struct Dialog::Impl {
    Dialog* self = nullptr;
    int id = 0;
    int defaultId = 0;
    int cancelId = 0;
    QPointer<QDialog> widget;
    std::map<int, ControlEntry> controls;
    bool dismissed = false;
    int result = kDialogClosed;
    bool inExec = false;
    Dialog* container = nullptr;  // the notebook's dialog, for a page
    int quiet = 0;                // while > 0, changes made by the program do not notify
    bool closing = false;

    ControlEntry& entry(int controlId);
    const ControlEntry& entry(int controlId) const;
    ControlEntry& entryOf(int controlId, std::initializer_list<ControlKind> kinds);
    const ControlEntry& entryOf(int controlId, std::initializer_list<ControlKind> kinds) const;
    [[noreturn]] void fault(int controlId, const char* what) const;

    // The dialog at the top of a page chain (itself when it is not a notebook page).
    Dialog& topDialog();
    void buttonPressed(int controlId);
    void cancel();  // Escape and the close control
    void notify(int controlId, Notification what);
    void doubleClicked(int controlId);
    bool keyPressed(const QEvent* event);  // true when a handler took the key
};

// Every control widget carries its id in this property.
inline constexpr char kControlIdProperty[] = "spuloraControlId";
int controlIdOf(const QObject* object);  // 0 for widgets that are no control

namespace detail {

struct DialogAccess {
    static Dialog::Impl& impl(Dialog& dialog) { return *dialog.impl_; }
    static const Dialog::Impl& impl(const Dialog& dialog) { return *dialog.impl_; }
    static QDialog* widget(Dialog& dialog);
    static void init(Dialog& dialog) { dialog.onInit(); }
};

}  // namespace detail
}  // namespace spulora::window
