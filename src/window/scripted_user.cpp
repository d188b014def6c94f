/*
 * Stands in for a person at dialogs, file dialogs and pop-up menus by answering modal requests
 * with scripts registered by id. A request made of ScriptedUser takes the next script for its id
 * and calls it with a probe. A DialogProbe acts on the real widgets, while the file and menu
 * probes only store an answer that the runner returns. Failures go through reportScriptFailure,
 * which may return, so the code after each report still needs a harmless way on. The failure
 * handler and the failure count are shared by the whole process.
 */
#include "window/scripted_user.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "db/codepage850.hpp"
#include "window/application.hpp"
#include "window/dialog_impl.hpp"
#include "window/help_viewer.hpp"
#include "window/key_click.hpp"
#include "window/notebook_widget.hpp"
#include "window/qt_file_dialog.hpp"
#include "window/qt_support.hpp"

namespace spulora::window {
namespace {

// The handler lives in a function-local static, so it exists by the time it is first asked for,
// even from another file's static initialisers. An empty function means that no handler is set.
std::function<void(const std::string&)>& failureHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

int failureCount = 0;

// Titles are held in code page 850 and failure messages are UTF-8, hence the conversion. A dialog
// 14 titled Film reads as: dialog 14 "Film".
std::string describe(const Dialog& dialog) {
    return "dialog " + std::to_string(dialog.id()) + " \"" + cp850::toUtf8(dialog.title()) + "\"";
}

// A dialog that its script did not end (or that had none) ends as Escape would end it,
// without running handlers that might open further dialogs.
void endUnscripted(Dialog& dialog) {
    const auto& impl = detail::DialogAccess::impl(dialog);
    // An id of 0 counts as "no such button". With cancelId 0 and defaultId 1 the result is 1; with
    // both 0 it is kDialogClosed.
    int result = impl.cancelId != 0    ? impl.cancelId
                 : impl.defaultId != 0 ? impl.defaultId
                                       : kDialogClosed;
    dialog.dismiss(result);
}

// Returns null for a control without a text field, and also for a combo box that is not editable,
// because QComboBox::lineEdit() is null there. Callers must test the result. The casts rely on
// kind matching the class of the widget.
QLineEdit* lineEditOf(const ControlEntry& e) {
    if (e.kind == ControlKind::entry) return static_cast<QLineEdit*>(e.widget.data());
    if (e.kind == ControlKind::comboBox) {
        return static_cast<QComboBox*>(e.widget.data())->lineEdit();
    }
    // A spin button's own field: typing there goes through the spin button's validation.
    if (e.kind == ControlKind::spinButton) return e.widget->findChild<QLineEdit*>();
    return nullptr;
}

// Sends one typed character, as the keyboard would, through the dialog's key handling to the
// field (which refuses what its validator or text limit does not take).
void sendCharacter(QWidget* target, const QString& text) {
    // The key code is 0 and only the text carries the character, so code that looks at key codes
    // sees no known key. sendEvent returns after the event was handled, which is why the events
    // can live on the stack.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The second click of a double click; the first has done its work already.
void sendDoubleClick(QWidget* target, QPoint at) {
    // The position is in the target's own coordinates; the event needs the global one as well.
    QMouseEvent event(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

// Hands back the old handler so that a caller can put it back later. Setting an empty function
// brings back the behaviour of printing and stopping.
std::function<void(const std::string&)> setScriptFailureHandler(
    std::function<void(const std::string&)> handler) {
    return std::exchange(failureHandler(), std::move(handler));
}

void reportScriptFailure(const std::string& message) {
    // The count goes up before the test, so 200 failures are reported and the 201st stops the
    // process, handler or not. Without this limit, code that keeps reopening a dialog after each
    // failure would loop for ever.
    if (++failureCount > 200) {
        std::fprintf(stderr, "scripted user: too many failures, stopping: %s\n", message.c_str());
        std::abort();
    }
    // With a handler this function returns to its caller, which must then leave the failed action
    // undone; without one it does not return.
    if (failureHandler()) {
        failureHandler()(message);
    } else {
        std::fprintf(stderr, "scripted user: %s\n", message.c_str());
        std::abort();
    }
}

// ---- DialogProbe ----

int DialogProbe::id() const {
    return target_->id();
}

std::string DialogProbe::title() const {
    return target_->title();
}

// Asks top_, not target_: for a probe made by page() the target is only a notebook page, while the
// ending is a matter of the dialog around it.
bool DialogProbe::isDismissed() const {
    return top_->isDismissed();
}

// The gate before each action on a control: false means that the failure was reported already and
// the caller just returns. The order matters, since hasControl() must pass before entry(id) is
// looked up, and the first obstacle found is the one named.
bool DialogProbe::usable(int id, const char* action) const {
    std::string where =
        describe(*target_) + ", control " + std::to_string(id) + ": cannot " + action + ", ";
    if (top_->isDismissed()) {
        reportScriptFailure(where + "the dialog has already ended");
        return false;
    }
    if (!target_->hasControl(id)) {
        reportScriptFailure(where + "no such control");
        return false;
    }
    QWidget* widget = detail::DialogAccess::impl(*target_).entry(id).widget;
    // Qt counts a widget as invisible when a parent is hidden, so a control on a hidden notebook
    // page is refused until turnTo() brings that page up. isEnabled() below takes parents into
    // account in the same way.
    if (!widget->isVisible()) {
        reportScriptFailure(where + "it is not visible");
        return false;
    }
    if (!widget->isEnabled()) {
        reportScriptFailure(where + "it is disabled");
        return false;
    }
    return true;
}

void DialogProbe::type(int id, std::string_view cp850Text) {
    typeUtf8(id, cp850::toUtf8(cp850Text));
}

void DialogProbe::typeUtf8(int id, std::string_view utf8Text) {
    if (!usable(id, "type")) return;
    ControlEntry& e = detail::DialogAccess::impl(*target_).entry(id);
    QLineEdit* edit = lineEditOf(e);
    if (edit == nullptr || edit->isReadOnly()) {
        reportScriptFailure(describe(*target_) + ", control " + std::to_string(id) +
                            ": cannot type, it is no editable field");
        return;
    }
    // The focus moves before the text is selected, so that nothing done on the focus change can
    // undo the selection. The first character accepted then replaces the old text.
    e.widget->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QString text = QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    // Goes by code points, not by UTF-16 units: a character beyond U+FFFF takes two units in a
    // QString but must arrive as one key press.
    for (char32_t codePoint : text.toUcs4()) {
        sendCharacter(e.widget, QString::fromUcs4(&codePoint, 1));
        // A handler run by the character may end the dialog. The remaining characters are then
        // dropped without a failure.
        if (top_->isDismissed()) return;
    }
}

// Unlike typeUtf8() this does not select the old text first, so the pasted text goes in at the
// cursor or replaces what is selected already. The application's clipboard keeps the text
// afterwards.
void DialogProbe::paste(int id, std::string_view utf8Text) {
    if (!usable(id, "paste")) return;
    ControlEntry& e = detail::DialogAccess::impl(*target_).entry(id);
    if (lineEditOf(e) == nullptr) {
        reportScriptFailure(describe(*target_) + ", control " + std::to_string(id) +
                            ": cannot paste, it is no entry field");
        return;
    }
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
    e.widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(e.widget, Qt::Key_V, Qt::ControlModifier);
}

void DialogProbe::press(int id) {
    if (!usable(id, "press")) return;
    ControlEntry& e = detail::DialogAccess::impl(*target_).entry(id);
    if (e.kind != ControlKind::pushButton) {
        reportScriptFailure(describe(*target_) + ", control " + std::to_string(id) +
                            ": cannot press, it is no push button");
        return;
    }
    // The button's handlers run inside click(), including any dialog they open in turn. On return
    // this dialog may have ended, and a further action on it fails in usable().
    static_cast<QPushButton*>(e.widget.data())->click();
}

// Acts as a click and does not set a state: a second click on a two-state check box takes the
// first one back. A script that needs a certain state should look at isChecked() first.
void DialogProbe::click(int id) {
    if (!usable(id, "click")) return;
    ControlEntry& e = detail::DialogAccess::impl(*target_).entry(id);
    if (e.kind != ControlKind::checkBox && e.kind != ControlKind::radioButton) {
        reportScriptFailure(describe(*target_) + ", control " + std::to_string(id) +
                            ": cannot click, it is no check box or radio button");
        return;
    }
    static_cast<QAbstractButton*>(e.widget.data())->click();
}

void DialogProbe::select(int id, int line, bool on) {
    if (!usable(id, "select")) return;
    ControlEntry& e = detail::DialogAccess::impl(*target_).entry(id);
    // Other kinds go to choose(), which sends list boxes back here. The two tests exclude each
    // other, so the calls cannot go round in circles. The on flag has no effect for a combo box or
    // drop-down list.
    if (e.kind != ControlKind::listBox) {
        choose(id, line);
        return;
    }
    auto* list = static_cast<QListWidget*>(e.widget.data());
    // Lines count from 0: a list of 3 lines takes 0 to 2.
    if (line < 0 || line >= list->count()) {
        reportScriptFailure(describe(*target_) + ", list " + std::to_string(id) + " has no line " +
                            std::to_string(line));
        return;
    }
    list->setFocus(Qt::OtherFocusReason);
    list->scrollToItem(list->item(line));
    // With single selection the new line replaces the old one. Otherwise only this line is
    // switched on or off and the rest of the selection stays, so a script can build up a selection
    // call by call.
    if (list->selectionMode() == QAbstractItemView::SingleSelection && on) {
        list->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
    } else {
        list->setCurrentRow(line, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    }
}

// Compares whole texts in code page 850, as items() returns them, and takes the first line that
// matches when several are equal.
void DialogProbe::selectText(int id, std::string_view cp850Text) {
    auto lines = items(id);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == cp850Text) {
            select(id, static_cast<int>(i));
            return;
        }
    }
    reportScriptFailure(describe(*target_) + ", list " + std::to_string(id) + " has no line \"" +
                        cp850::toUtf8(cp850Text) + "\"");
}

void DialogProbe::choose(int id, int line) {
    if (!usable(id, "choose")) return;
    ControlEntry& e = detail::DialogAccess::impl(*target_).entry(id);
    if (e.kind == ControlKind::listBox) {
        select(id, line);
        return;
    }
    if (e.kind != ControlKind::comboBox && e.kind != ControlKind::dropDownList) {
        reportScriptFailure(describe(*target_) + ", control " + std::to_string(id) +
                            ": cannot choose, it has no list");
        return;
    }
    auto* combo = static_cast<QComboBox*>(e.widget.data());
    if (line < 0 || line >= combo->count()) {
        reportScriptFailure(describe(*target_) + ", list of " + std::to_string(id) +
                            " has no line " + std::to_string(line));
        return;
    }
    // Cleared before the index changes, so that handlers run by the change and by the signals
    // below already find it empty.
    e.freeText.clear();
    combo->setCurrentIndex(line);
    // Qt sends these two signals only when a person picks a line, not for setCurrentIndex(), so
    // they are emitted by hand. They come after the index is set, and also when the line was the
    // current one already.
    emit combo->activated(line);
    emit combo->textActivated(combo->itemText(line));
}

// Only a list box with a line of 0 or more gets the click on that line. With the default -1, or
// for other kinds of control, the click goes to the middle of the control.
void DialogProbe::doubleClick(int id, int line) {
    if (!usable(id, "double-click")) return;
    ControlEntry& e = detail::DialogAccess::impl(*target_).entry(id);
    if (e.kind == ControlKind::listBox && line >= 0) {
        auto* list = static_cast<QListWidget*>(e.widget.data());
        if (line >= list->count()) {
            reportScriptFailure(describe(*target_) + ", list " + std::to_string(id) +
                                " has no line " + std::to_string(line));
            return;
        }
        // The first click of the two selects the line.
        select(id, line);
        // Selecting the line may have run a handler that ended the dialog, and then there is
        // nothing left to click on.
        if (top_->isDismissed()) return;
        // The layout is brought up to date and the line scrolled into view before its rectangle is
        // asked for; otherwise the position could be stale. The event goes to the viewport because
        // visualItemRect() is in viewport coordinates.
        list->doItemsLayout();
        list->scrollToItem(list->item(line));
        sendDoubleClick(list->viewport(), list->visualItemRect(list->item(line)).center());
        return;
    }
    sendDoubleClick(e.widget, e.widget->rect().center());
}

void DialogProbe::rightClick(int id) {
    if (!usable(id, "right-click")) return;
    QWidget* widget = detail::DialogAccess::impl(*target_).entry(id).widget;
    // Emits the signal directly, without a mouse event, so handlers connected to it run whatever
    // the widget's context menu policy is. The point is a fixed one near the widget's top left
    // corner.
    emit widget->customContextMenuRequested(QPoint(1, 1));
}

namespace {

// Characters beyond ASCII go as typed text: a test key click would carry no text for them.
void sendKey(QWidget* target, const KeyEvent& key) {
    // The cast is needed where char is signed: 0x84 would be -124 there and never reach 0x80, so
    // the character would go the wrong way.
    if (key.key == VirtualKey::none && static_cast<unsigned char>(key.character) >= 0x80) {
        sendCharacter(target, toQt(std::string_view(&key.character, 1)));
    } else {
        clickKey(target, key);
    }
}

}  // namespace

void clickKey(QWidget* target, const KeyEvent& key) {
    // toQtKey() gives key and modifiers in one number; the two masks take it apart again, because
    // QTest wants them separately.
    int code = toQtKey(key);
    auto qtKey = static_cast<Qt::Key>(code & ~Qt::KeyboardModifierMask);
    auto mods = static_cast<Qt::KeyboardModifiers>(code & Qt::KeyboardModifierMask);
    // Qt has a single key code for a letter in both cases ('a' and 'A' are both Qt::Key_A), so a
    // small letter is sent by its character to keep its case.
    if (key.key == VirtualKey::none && key.character >= 'a' && key.character <= 'z') {
        QTest::keyClick(target, key.character, mods);
    } else {
        QTest::keyClick(target, qtKey, mods);
    }
}

void DialogProbe::key(KeyEvent key) {
    if (top_->isDismissed()) {
        reportScriptFailure(describe(*target_) + ": cannot press a key, the dialog has ended");
        return;
    }
    QWidget* dialogWidget = detail::DialogAccess::widget(*target_);
    QWidget* focus = QApplication::focusWidget();
    // A focus outside this dialog or page must not receive the key, so the dialog's own widget
    // gets it instead. isAncestorOf() is false for the widget itself, which leads to the same
    // target.
    if (focus == nullptr || !dialogWidget->isAncestorOf(focus)) focus = dialogWidget;
    sendKey(focus, key);
}

void DialogProbe::key(int id, KeyEvent key) {
    if (!usable(id, "take a key")) return;
    QWidget* widget = detail::DialogAccess::impl(*target_).entry(id).widget;
    widget->setFocus(Qt::OtherFocusReason);
    sendKey(widget, key);
}

namespace {

// Asks entryOf() for the notebook kind alone, on which the cast to NotebookWidget relies.
NotebookWidget* notebookOf(Dialog& dialog, int notebookId) {
    return static_cast<NotebookWidget*>(detail::DialogAccess::impl(dialog)
                                            .entryOf(notebookId, {ControlKind::notebook})
                                            .widget.data());
}

}  // namespace

void DialogProbe::turnTo(int notebookId, int page) {
    if (!usable(notebookId, "turn the page")) return;
    NotebookWidget* tabs = notebookOf(*target_, notebookId);
    QAbstractButton* tab = tabs->tabOf(page);
    if (tab == nullptr) {
        reportScriptFailure(describe(*target_) + ", notebook " + std::to_string(notebookId) +
                            " has no page " + std::to_string(page));
        return;
    }
    // The minor tab of another section shows once its section's major tab was clicked.
    if (!tab->isVisible()) tabs->sectionTabOf(page)->click();
    // The click on the major tab may have brought the page up already, and then no second click is
    // sent. The index is read again afterwards, because only that shows whether the click really
    // turned the page.
    if (tabs->currentIndex() != page) tab->click();
    if (tabs->currentIndex() != page) {
        reportScriptFailure(describe(*target_) + ", notebook " + std::to_string(notebookId) +
                            ": page " + std::to_string(page) + " has no tab to click");
    }
}

bool DialogProbe::isTabShown(int notebookId, int page) const {
    NotebookWidget* tabs = notebookOf(*target_, notebookId);
    QAbstractButton* tab = tabs->tabOf(page);
    if (tab == nullptr || !tab->isVisible()) return false;
    // Whole and inside the dialog as it is now.
    QWidget* dialog = detail::DialogAccess::widget(*top_);
    // A tab's position is relative to its own parent, so it is mapped to the dialog before the two
    // rectangles are compared.
    const QRect place(tab->mapTo(dialog, QPoint(0, 0)), tab->size());
    // Both tests are needed: a tab can lie within the dialog's rectangle and still be cut off by a
    // parent in between. If 60 of its 80 pixels of width show, the bounding rectangle is 60 wide
    // and differs from rect().
    return dialog->rect().contains(place) && tab->visibleRegion().boundingRect() == tab->rect();
}

bool DialogProbe::hasMinorTab(int notebookId, int page) const {
    NotebookWidget* tabs = notebookOf(*target_, notebookId);
    // The range is tested first, so a page number that does not exist gives false and never
    // reaches the widget's hasMinorTab(). With 3 pages, page 3 is out of range.
    return page >= 0 && page < tabs->count() && tabs->hasMinorTab(page);
}

// The page becomes the target but top_ is passed on unchanged, so a probe for a page within a page
// still notices when the outermost dialog ends.
DialogProbe DialogProbe::page(int notebookId, int page) const {
    return DialogProbe(target_->notebook(notebookId).page(page), *top_);
}

std::string DialogProbe::text(int id) const {
    return target_->getText(id);
}
bool DialogProbe::isEnabled(int id) const {
    return target_->isEnabled(id);
}

bool DialogProbe::isShown(int id) const {
    return detail::DialogAccess::impl(*target_).entry(id).widget->isVisible();
}

bool DialogProbe::isChecked(int id) const {
    return target_->isChecked(id);
}

std::vector<std::string> DialogProbe::items(int id) const {
    ListBox list = target_->list(id);
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.itemText(i));
    return out;
}

int DialogProbe::selected(int id) const {
    return target_->list(id).selected();
}

std::vector<int> DialogProbe::selectedIndices(int id) const {
    return target_->list(id).selectedIndices();
}

int DialogProbe::textLimit(int id) const {
    return target_->textLimit(id);
}

int DialogProbe::currentPage(int notebookId) const {
    return target_->notebook(notebookId).currentPage();
}

std::string DialogProbe::statusText(int notebookId) const {
    Notebook notebook = target_->notebook(notebookId);
    int page = notebook.currentPage();
    // A negative page means that none is on top, which gives an empty text.
    return page < 0 ? std::string() : notebook.statusText(page);
}

int DialogProbe::focused() const {
    QWidget* focus = QApplication::focusWidget();
    QWidget* dialogWidget = detail::DialogAccess::widget(*target_);
    // The focus may sit inside a control (the line edit of a combo box).
    while (focus != nullptr && focus != dialogWidget && controlIdOf(focus) == 0) {
        focus = focus->parentWidget();
    }
    return focus == nullptr ? 0 : controlIdOf(focus);
}

void DialogProbe::saveImage(const std::string& fileName) const {
    QWidget* widget = detail::DialogAccess::widget(*target_);
    // The format is PNG whatever the file name ends in.
    widget->grab().save(QString::fromStdString(fileName), "PNG");
}

// ---- FileDialogProbe, PopupProbe ----

struct FileDialogProbe::Shown {
    // Held behind a pointer so that the header needs only the declaration of Shown and no
    // QFileDialog.
    QFileDialog dialog;
};

// Keeps a reference to the request, which must outlive the probe. In runFileDialog() the probe is
// a local, so it does.
FileDialogProbe::FileDialogProbe(const FileDialogRequest& request) : request_(request) {}

// Defined here because the unique_ptr can delete Shown only where that type is complete.
FileDialogProbe::~FileDialogProbe() = default;

std::vector<std::string> FileDialogProbe::shownTexts() {
    // The dialog is built and shown on the first call and kept until the probe goes; later calls
    // read the texts afresh from the same widgets.
    if (!shown_) {
        shown_ = std::make_unique<Shown>();
        setUpFileDialog(shown_->dialog, request_);
        shown_->dialog.show();
    }
    std::vector<std::string> texts;
    for (const QLabel* label : shown_->dialog.findChildren<QLabel*>()) {
        // The & marks a shortcut letter and is not seen by a person: "&Save" comes out as "Save".
        // text() returns a copy, so the label itself does not change.
        if (label->isVisible()) texts.push_back(label->text().remove(u'&').toStdString());
    }
    for (const QAbstractButton* button : shown_->dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty())
            texts.push_back(button->text().remove(u'&').toStdString());
    }
    return texts;
}

void FileDialogProbe::choose(std::string nativePath) {
    answer_ = std::move(nativePath);
    answered_ = true;
}

void FileDialogProbe::cancel() {
    // An empty answer with answered_ set is a cancel, whereas an empty answer without it means the
    // script did nothing. If a script answers more than once, the last answer counts.
    answer_.reset();
    answered_ = true;
}

bool PopupProbe::has(int itemId) const {
    return menu_.find(itemId) != nullptr;
}

bool PopupProbe::isEnabled(int itemId) const {
    const MenuItem* item = menu_.find(itemId);
    // A missing item gives false just as a disabled one does; has() tells the two apart.
    return item != nullptr && item->enabled;
}

bool PopupProbe::isChecked(int itemId) const {
    const MenuItem* item = menu_.find(itemId);
    return item != nullptr && item->checked;
}

void PopupProbe::choose(int itemId) {
    const MenuItem* item = menu_.find(itemId);
    std::string where = "pop-up menu " + std::to_string(menu_.id) + ": cannot choose item " +
                        std::to_string(itemId) + ", ";
    if (item == nullptr || item->kind == MenuItem::Kind::separator) {
        reportScriptFailure(where + "it is not in the menu");
    } else if (!item->enabled) {
        reportScriptFailure(where + "it is disabled");
    } else if (item->kind == MenuItem::Kind::submenu) {
        reportScriptFailure(where + "it opens a submenu");
    } else {
        chosen_ = itemId;
    }
    // Set even after a refused choice, so that runPopupMenu() does not report the same script a
    // second time.
    answered_ = true;
}

void PopupProbe::dismiss() {
    // Menu results use 0 for "nothing chosen", which is also what runPopupMenu() returns when
    // there is no script.
    chosen_ = 0;
    answered_ = true;
}

// ---- ScriptedUser ----

template <typename Script>
std::optional<Script> ScriptedUser::Scripts<Script>::take(int id) {
    // The on() scripts come first, each used up by one opening, then the onEvery() script. With A
    // and B given by on() and C by onEvery(), four openings get A, B, C, C. The script leaves the
    // queue before it runs, so a dialog of the same id opened from within it gets the next one.
    auto it = once.find(id);
    if (it != once.end() && !it->second.empty()) {
        Script script = std::move(it->second.front());
        it->second.pop_front();
        return script;
    }
    auto every = this->every.find(id);
    if (every == this->every.end()) return std::nullopt;
    everyUsed.insert(id);
    // Returns a copy, so the script stays in place for later openings.
    return every->second;
}

template <typename Script>
bool ScriptedUser::Scripts<Script>::has(int id) const {
    // Must agree with take() without using anything up. A queue stays in the map after its last
    // script was taken, hence the test for an empty one.
    auto it = once.find(id);
    return (it != once.end() && !it->second.empty()) || every.count(id) > 0;
}

template <typename Script>
void ScriptedUser::Scripts<Script>::expectUsed(const char* what) {
    for (auto& [id, queue] : once) {
        if (!queue.empty()) {
            reportScriptFailure(std::string(what) + " " + std::to_string(id) +
                                " was expected but never opened (" + std::to_string(queue.size()) +
                                " script(s) left)");
            // Cleared once reported, as the onEvery() id is marked used below, so a second call
            // does not report the same script again.
            queue.clear();
        }
    }
    for (const auto& [id, script] : every) {
        if (everyUsed.count(id) == 0) {
            reportScriptFailure(std::string(what) + " " + std::to_string(id) +
                                " was expected but never opened");
            everyUsed.insert(id);
        }
    }
}

ScriptedUser::ScriptedUser() {
    previous_ = installModalRunner(this);
}

ScriptedUser::~ScriptedUser() {
    // Puts back the runner found at construction. Nested scripted users must therefore end in the
    // reverse order of their creation, as locals do.
    installModalRunner(previous_);
}

ScriptedUser& ScriptedUser::on(int dialogId, DialogScript script) {
    dialogs_.once[dialogId].push_back(std::move(script));
    return *this;
}

ScriptedUser& ScriptedUser::onEvery(int dialogId, DialogScript script) {
    // A later script for the same id replaces the earlier one, while those given with on() queue
    // up.
    dialogs_.every[dialogId] = std::move(script);
    return *this;
}

ScriptedUser& ScriptedUser::onFileDialog(int dialogId, FileDialogScript script) {
    files_.once[dialogId].push_back(std::move(script));
    return *this;
}

ScriptedUser& ScriptedUser::onPopup(int menuId, PopupScript script) {
    popups_.once[menuId].push_back(std::move(script));
    return *this;
}

void ScriptedUser::expectAllShown() {
    dialogs_.expectUsed("dialog");
    files_.expectUsed("file dialog");
    popups_.expectUsed("pop-up menu");
}

void ScriptedUser::runDialog(Dialog& dialog) {
    // Noted before the script is looked up, so an unexpected dialog is in the list as well.
    shown_.push_back(dialog.id());
    auto script = dialogs_.take(dialog.id());
    if (!script) {
        reportScriptFailure("unexpected " + describe(dialog) + ": no script for it");
        endUnscripted(dialog);
        return;
    }
    // QPointer turns null if the widget is destroyed while the script runs; both pointers are
    // tested before they are used again below.
    QPointer<QDialog> widget = detail::DialogAccess::widget(dialog);
    QPointer<QWidget> previous = QApplication::activeWindow();
    // Set before show(), because Qt does not apply a change of modality to a window that is
    // visible already.
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    // Active at once, as on a desktop: the focus is where the dialog put it, and keys such
    // as Tab and Enter reach the control that has it.
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    // Target and top are the same dialog here. The script runs to its end inside this call,
    // without an event loop; a dialog opened by one of its actions goes through a nested
    // runDialog() first.
    DialogProbe probe(dialog, dialog);
    (*script)(probe);
    if (!dialog.isDismissed()) {
        reportScriptFailure("the script for " + describe(dialog) + " did not end the dialog");
        endUnscripted(dialog);
    }
    if (widget) widget->hide();
    // The dialog that opened this one is active again.
    if (previous && previous->isVisible()) QApplication::setActiveWindow(previous);
}

void ScriptedUser::openDialog(Dialog& dialog) {
    shown_.push_back(dialog.id());
    // Only looks, without taking a script: processDialogEvents() uses them up later. A missing
    // script is reported here, but the dialog still opens.
    if (!dialogs_.has(dialog.id())) {
        reportScriptFailure("unexpected " + describe(dialog) + ": no script for it");
    }
    // Application-modal, as the program's runner opens it.
    QWidget* widget = detail::DialogAccess::widget(dialog);
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
}

void ScriptedUser::processDialogEvents(Dialog& dialog) {
    auto script = dialogs_.take(dialog.id());
    // Running out of scripts is no failure here. With two on() scripts and five calls, the first
    // two calls act and the other three do nothing.
    if (!script) return;
    DialogProbe probe(dialog, dialog);
    (*script)(probe);
}

void ScriptedUser::closeDialog(Dialog& dialog) {
    detail::DialogAccess::widget(dialog)->hide();
}

std::optional<std::string> ScriptedUser::runFileDialog(const FileDialogRequest& request, Window*) {
    shown_.push_back(request.id);
    auto script = files_.take(request.id);
    if (!script) {
        reportScriptFailure("unexpected file dialog " + std::to_string(request.id) + " \"" +
                            cp850::toUtf8(request.title) + "\": no script for it");
        // The caller sees the same as for a cancelled file dialog.
        return std::nullopt;
    }
    FileDialogProbe probe(request);
    (*script)(probe);
    // After this failure the answer is still empty, so the request ends as if cancelled.
    if (!probe.answered_) {
        reportScriptFailure("the script for file dialog " + std::to_string(request.id) +
                            " neither chose a file nor cancelled");
    }
    return probe.answer_;
}

int ScriptedUser::runPopupMenu(const Menu& menu, Window*) {
    auto script = popups_.take(menu.id);
    if (!script) {
        reportScriptFailure("unexpected pop-up menu " + std::to_string(menu.id) +
                            ": no script for it");
        return 0;
    }
    PopupProbe probe(menu);
    (*script)(probe);
    if (!probe.answered_) {
        reportScriptFailure("the script for pop-up menu " + std::to_string(menu.id) +
                            " neither chose an item nor dismissed the menu");
    }
    return probe.chosen_;
}

void ScriptedUser::showHelp(const HelpRequest& request) {
    help_.push_back(request);
    // The request is recorded in any case; the window is an extra that needs both the switch and a
    // running Application.
    if (!showsHelpWindow_ || !Application::exists()) return;
    if (HelpViewer* viewer = Application::instance().helpViewer()) viewer->show(request);
}

// Opens nothing: the path is recorded and the answer set by the test is returned, so a test can
// also play a desktop that refuses the file.
bool ScriptedUser::openWithDesktop(const std::string& nativePath) {
    opened_.push_back(nativePath);
    return desktopTakesFiles_;
}

}  // namespace spulora::window
