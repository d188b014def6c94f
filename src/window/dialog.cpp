/*
 * Builds dialogs from templates and gives the program access to their controls by number. The
 * Dialog constructor creates a DialogWidget, and Builder turns the template's items into Qt
 * widgets, recording those with an id in the Impl's `controls` map. User input travels from Qt
 * signals and the event filter through the Impl to the Dialog's handlers. Calls from the program
 * look the control up, throw std::logic_error for a wrong id or kind, and hold a Quiet where the
 * change could echo back as a notification. ListBox and Notebook are light handles that repeat
 * this lookup on every call.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "window/dialog_impl.hpp"
#include "window/help.hpp"
#include "window/image_file.hpp"
#include "window/modal_runner.hpp"
#include "window/notebook_widget.hpp"
#include "window/qt_support.hpp"
#include "window/standard_ids.hpp"

namespace spulora::window {
namespace {

// The Qt side of one Dialog, and the event filter of its registered controls. Its `impl_` is null
// after detach(), so events that arrive while the widget is being deleted fall back to Qt's
// behaviour.
class DialogWidget final : public QDialog {
public:
    DialogWidget(Dialog::Impl& impl, QWidget* parent) : QDialog(parent), impl_(&impl) {}
    void detach() { impl_ = nullptr; }

protected:
    // Escape and the window's close control arrive here. The dialog is not closed at this point:
    // the request goes to the outermost dialog, whose cancel button or onCommand decides, and
    // closing follows from dismiss().
    void reject() override {
        if (impl_ != nullptr) detail::DialogAccess::impl(impl_->topDialog()).cancel();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (impl_ == nullptr) return QDialog::keyPressEvent(event);
        // A control of some dialog has already shown this key to its dialog's onKey.
        bool seen = controlIdOf(QApplication::focusWidget()) != 0;
        // Without this check a key that a control left unused would reach onKey twice, first
        // through the event filter and again when it propagates up to the dialog.
        if (!seen && impl_->keyPressed(event)) return;
        if (impl_->container != nullptr) {
            event->ignore();  // a notebook page: its notebook's dialog handles Enter and Escape
            return;
        }
        QDialog::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (impl_ != nullptr && event->button() == Qt::LeftButton) {
            // Id 0 stands for the dialog's own ground, since registered controls have ids above 0.
            impl_->doubleClicked(0);
            return;
        }
        QDialog::mouseDoubleClickEvent(event);
    }

    // Sees the events of a control before the control does. Returning true consumes the event; for
    // a key that happens when onKey or the F1 handling has used it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (impl_ == nullptr || impl_->closing) return false;
        if (event->type() == QEvent::KeyPress) return impl_->keyPressed(event);
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            impl_->doubleClicked(controlIdOf(watched));
            // An entry field still gets the double click, with which Qt selects a word; other
            // controls do not see it.
            return qobject_cast<QLineEdit*>(watched) == nullptr;
        }
        return false;
    }

private:
    Dialog::Impl* impl_;
};

// A list box asks for the room of its visible lines, not Qt's fixed default.
class ListWidget final : public QListWidget {
public:
    ListWidget(QSize hint, QWidget* parent) : QListWidget(parent), hint_(hint) {}
    QSize sizeHint() const override { return hint_; }

private:
    QSize hint_;
};

// A picture in a scroll area on a dark ground, centred while it is smaller than its room; it
// tells its dialog when its room changes size.
class PictureView final : public QScrollArea {
public:
    PictureView(QSize hint, QWidget* parent) : QScrollArea(parent), hint_(hint) {
        label_ = new QLabel;
        label_->setFrameShape(QFrame::Box);
        label_->setBackgroundRole(QPalette::Base);
        setWidget(label_);
        setAlignment(Qt::AlignCenter);
        setBackgroundRole(QPalette::Dark);
        setMinimumSize(hint);
    }
    QSize sizeHint() const override { return hint_; }
    QLabel* label() const { return label_; }
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        // Called after the scroll area has processed its new size, so a handler that asks for
        // pictureRoom gets the new values. The function is empty until Builder sets it.
        if (onResize) onResize();
    }

private:
    QSize hint_;
    QLabel* label_ = nullptr;
};

// The result of building one item: a widget, a layout or a stretch. With none of them set the item
// adds nothing.
struct Built {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    bool stretch = false;
};

// Pixel width for a number of average characters plus a fixed 14 pixels: 10 characters of 7 pixels
// give 84.
int widthForChars(const QWidget* widget, int chars) {
    return widget->fontMetrics().averageCharWidth() * chars + 14;
}

// Builds the widgets of a template into a dialog widget and registers its controls.
class Builder {
public:
    Builder(Dialog::Impl& impl, DialogWidget* dialog) : impl_(impl), dialog_(dialog) {}

    // A layout built for a nested row or column has no parent yet; addLayout makes it part of the
    // enclosing one.
    void add(QBoxLayout* box, const LayoutItem& item, QWidget* parent) {
        Built built = build(item, parent);
        if (built.stretch) {
            box->addStretch(1);
        } else if (built.widget != nullptr) {
            box->addWidget(built.widget);
        } else if (built.layout != nullptr) {
            box->addLayout(built.layout);
        }
    }

    // Labels that marked a mnemonic but got no control to lead to show their text plainly.
    void finish() {
        // Runs after the whole template is built, because a label gets its buddy only when a later
        // control is created. QLabel treats & as a mnemonic only if it has a buddy, so for the
        // others the marker has to go.
        for (auto& [label, text] : mnemonicLabels_) {
            if (label->buddy() != nullptr) continue;
            label->setText(toQt(text).remove(u'~'));
            // Once the flag is cleared, setText and getText convert this label as plain text. A
            // label without an id has no entry to correct.
            int id = controlIdOf(label);
            if (id != 0) impl_.controls[id].mnemonic = false;
        }
    }

private:
    // Builds one template item and, by recursion through add(), everything inside it. `parent` is
    // the widget that will own the controls; rows, columns and grids pass it on unchanged, while a
    // group passes itself.
    Built build(const LayoutItem& item, QWidget* parent) {
        switch (item.kind) {
            case LayoutItem::Kind::control:
                return {create(item.control, parent), nullptr, false};
            case LayoutItem::Kind::stretch:
                return {nullptr, nullptr, true};
            case LayoutItem::Kind::row:
            case LayoutItem::Kind::column: {
                QBoxLayout* box = item.kind == LayoutItem::Kind::row
                                      ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                      : static_cast<QBoxLayout*>(new QVBoxLayout);
                for (const auto& member : item.items) add(box, member, parent);
                return {nullptr, box, false};
            }
            case LayoutItem::Kind::group: {
                // The members become children of the group box. Qt makes radio buttons with the
                // same parent exclusive, so each group box forms a choice of its own, while radio
                // buttons in plain rows and columns share the choice of the surrounding widget.
                auto* group = new QGroupBox(toQtMnemonic(item.control.text), parent);
                registerControl(item.control, group);
                auto* box = new QVBoxLayout(group);
                for (const auto& member : item.items) add(box, member, group);
                return {group, nullptr, false};
            }
            case LayoutItem::Kind::grid: {
                auto* grid = new QGridLayout;
                int row = 0;
                // The members of a grid are its rows and their members are the cells; a row item's
                // own kind is not looked at.
                for (const auto& rowItem : item.items) {
                    int column = 0;
                    for (const auto& cell : rowItem.items) {
                        Built built = build(cell, parent);
                        int span = std::max(1, cell.span);
                        if (built.widget != nullptr) {
                            grid->addWidget(built.widget, row, column, 1, span);
                        } else if (built.layout != nullptr) {
                            grid->addLayout(built.layout, row, column, 1, span);
                        }
                        // Columns advance by the span even when the cell adds nothing, so a
                        // stretch works as an empty cell. Cells with spans 2 and 1 start in
                        // columns 0 and 2; a span below 1 counts as 1.
                        column += span;
                    }
                    ++row;
                }
                return {nullptr, grid, false};
            }
        }
        return {};
    }

    // Creates the widget for one control, registers it, and links a waiting mnemonic label to it.
    // A label marked with ~ waits in `pendingBuddy_` for the next control that is not a static
    // text; if that one cannot take a buddy, the label stops waiting. The order of the template's
    // items therefore decides which field a mnemonic leads to.
    QWidget* create(const ControlSpec& spec, QWidget* parent) {
        QWidget* widget = nullptr;
        bool takesBuddy = false;
        switch (spec.kind) {
            case ControlKind::staticText: {
                auto* label = new QLabel(parent);
                label->setTextFormat(Qt::PlainText);
                bool mnemonic = spec.text.find('~') != std::string::npos;
                label->setText(mnemonic ? toQtMnemonic(spec.text) : toQt(spec.text));
                if (spec.style & wordBreak) label->setWordWrap(true);
                Qt::Alignment align = Qt::AlignVCenter;
                align |= (spec.style & rightAligned)
                             ? Qt::AlignRight
                             : ((spec.style & centered) ? Qt::AlignHCenter : Qt::AlignLeft);
                label->setAlignment(align);
                if (spec.widthChars > 0)
                    label->setMinimumWidth(widthForChars(label, spec.widthChars));
                widget = label;
                // Static texts register here and return early, so they skip the code after the
                // switch that drops the waiting label. A plain text may therefore stand between a
                // label and its field.
                registerControl(spec, widget);
                if (mnemonic) {
                    mnemonicLabels_.emplace_back(label, spec.text);
                    // Has to follow registerControl, which throws if it finds an entry for the id.
                    if (spec.id != 0) impl_.controls[spec.id].mnemonic = true;
                    pendingBuddy_ = label;
                }
                return widget;
            }
            case ControlKind::entry: {
                auto* edit = new QLineEdit(parent);
                edit->setValidator(new Cp850Validator(edit));
                int limit = spec.textLimit > 0 ? spec.textLimit : kDefaultTextLimit;
                edit->setMaxLength(limit);
                edit->setReadOnly((spec.style & readOnly) != 0);
                if (spec.style & rightAligned) edit->setAlignment(Qt::AlignRight);
                // Without a width in the template the field is sized by its limit, at most 40,
                // plus one character. Limit 8 gives a fixed width of 9 characters; limit 100 gives
                // a minimum width of 41, and the field may grow.
                int chars = spec.widthChars > 0 ? spec.widthChars : std::min(limit, 40) + 1;
                if (spec.widthChars == 0 && limit <= 8) {
                    edit->setFixedWidth(widthForChars(edit, chars));
                } else {
                    edit->setMinimumWidth(widthForChars(edit, chars));
                }
                widget = edit;
                takesBuddy = true;
                break;
            }
            case ControlKind::listBox: {
                int lines = spec.lines > 0 ? spec.lines : 6;
                int chars = spec.widthChars > 0 ? spec.widthChars : 30;
                QFontMetrics metrics = parent->fontMetrics();
                QSize hint(metrics.averageCharWidth() * chars + 14,
                           metrics.lineSpacing() * lines + 2 * 4);
                auto* list = new ListWidget(hint, parent);
                list->setMinimumSize(hint);
                list->setSelectionMode((spec.style & multipleSelection)
                                           ? QAbstractItemView::MultiSelection
                                           : QAbstractItemView::SingleSelection);
                // Lets Qt measure a single line instead of all of them; it holds as long as the
                // lines are equally high.
                list->setUniformItemSizes(true);
                // Mouse events of a list go to its viewport, not to the list widget. The viewport
                // carries the same id and filter so that a double click is reported for the list.
                list->viewport()->setProperty(kControlIdProperty, spec.id);
                list->viewport()->installEventFilter(dialog_);
                widget = list;
                takesBuddy = true;
                break;
            }
            case ControlKind::comboBox:
            case ControlKind::dropDownList: {
                auto* combo = new QComboBox(parent);
                int chars = spec.widthChars > 0 ? spec.widthChars : 20;
                if (spec.kind == ControlKind::comboBox) {
                    combo->setEditable(true);
                    combo->setCompleter(nullptr);  // typing shows exactly what was typed
                    combo->setInsertPolicy(QComboBox::NoInsert);
                    combo->lineEdit()->setValidator(new Cp850Validator(combo->lineEdit()));
                    combo->lineEdit()->setMaxLength(spec.textLimit > 0 ? spec.textLimit
                                                                       : kDefaultTextLimit);
                    if (spec.widthChars == 0 && spec.textLimit > 0) {
                        // Limit 5 gives 12 characters and limit 100 gives 30. Without a limit or a
                        // width the 20 from above stays.
                        chars = std::clamp(spec.textLimit, 12, 30);
                    }
                }
                combo->setMinimumWidth(widthForChars(combo, chars));
                widget = combo;
                takesBuddy = true;
                break;
            }
            case ControlKind::checkBox:
                widget = new QCheckBox(toQtMnemonic(spec.text), parent);
                break;
            case ControlKind::radioButton:
                widget = new QRadioButton(toQtMnemonic(spec.text), parent);
                break;
            case ControlKind::pushButton: {
                auto* button = new QPushButton(toQtMnemonic(spec.text), parent);
                // With autoDefault on, Qt would let the focused push button take over Enter from
                // the template's default button.
                button->setAutoDefault(false);
                if (spec.style & defaultButton) {
                    button->setDefault(true);
                    impl_.defaultId = spec.id;
                }
                // Remembered for Dialog::Impl::cancel, which presses this button on Escape or on
                // closing the window.
                if (spec.style & cancelButton) impl_.cancelId = spec.id;
                widget = button;
                break;
            }
            case ControlKind::groupBox:
                widget = new QGroupBox(toQtMnemonic(spec.text), parent);
                break;
            case ControlKind::notebook: {
                auto* tabs = new NotebookWidget(parent);
                if (spec.widthChars > 0 || spec.lines > 0) {
                    tabs->setMinimumSize(widthForChars(tabs, spec.widthChars),
                                         tabs->fontMetrics().height() * spec.lines);
                }
                widget = tabs;
                break;
            }
            case ControlKind::icon: {
                auto* label = new QLabel(parent);
                label->setPixmap(toPixmap(spec.image));
                widget = label;
                break;
            }
            case ControlKind::progressBar: {
                auto* bar = new QProgressBar(parent);
                // An empty bar. A range of 0 to 0 would make Qt show a busy animation instead.
                bar->setRange(0, 1);
                bar->setValue(0);
                bar->setTextVisible(false);
                bar->setMinimumWidth(
                    widthForChars(bar, spec.widthChars > 0 ? spec.widthChars : 30));
                widget = bar;
                break;
            }
            case ControlKind::picture: {
                QFontMetrics metrics = parent->fontMetrics();
                QSize hint(widthForChars(parent, spec.widthChars > 0 ? spec.widthChars : 40),
                           metrics.lineSpacing() * (spec.lines > 0 ? spec.lines : 20));
                auto* view = new PictureView(hint, parent);
                // The lambda takes the Impl and the id by value, not the Builder, which lives only
                // during the Dialog constructor.
                Dialog::Impl* impl = &impl_;
                int id = spec.id;
                view->onResize = [impl, id] { impl->notify(id, Notification::resized); };
                widget = view;
                break;
            }
            case ControlKind::imageFile: {
                auto* label = new QLabel(parent);
                label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                label->setAlignment(Qt::AlignCenter);
                QFontMetrics metrics = parent->fontMetrics();
                QSize area(metrics.averageCharWidth() * spec.widthChars,
                           metrics.lineSpacing() * spec.lines);
                // The frame is added on both sides, so that the contents rectangle equals the area
                // asked for. An area of 200 by 100 with a frame width of 1 makes a label of 202 by
                // 102.
                int frame = 2 * label->frameWidth();
                label->setFixedSize(area + QSize(frame, frame));
                widget = label;
                break;
            }
            case ControlKind::spinButton: {
                auto* spin = new QSpinBox(parent);
                // The value is held at 1 until setSpinLimits gives a real range.
                spin->setRange(1, 1);
                spin->setAlignment(Qt::AlignRight);
                // Room for the digits and the arrows.
                int chars = spec.widthChars > 0 ? spec.widthChars : 4;
                spin->setMinimumWidth(widthForChars(spin, chars) + 24);
                widget = spin;
                takesBuddy = true;
                break;
            }
        }
        if (takesBuddy && pendingBuddy_ != nullptr) pendingBuddy_->setBuddy(widget);
        pendingBuddy_ = nullptr;
        registerControl(spec, widget);
        return widget;
    }

    // Makes a control reachable by its id and connects its events. Controls with id 0 or below are
    // shown but have no entry, so the program can neither address them nor hear from them. Using
    // an id twice throws out of the Dialog constructor.
    void registerControl(const ControlSpec& spec, QWidget* widget) {
        if (spec.id <= 0) return;
        auto [it, added] = impl_.controls.try_emplace(spec.id);
        if (!added) {
            throw std::logic_error("dialog template " + std::to_string(impl_.id) + ": control id " +
                                   std::to_string(spec.id) + " used twice");
        }
        it->second.kind = spec.kind;
        it->second.style = spec.style;
        it->second.widget = widget;
        widget->setProperty(kControlIdProperty, spec.id);
        // The id property is set before the filter, because the filter reads it to name the
        // control.
        widget->installEventFilter(dialog_);
        connect(spec.id, spec.kind, widget);
    }

    // Maps each kind's Qt signals to notifications. Here clicked, textEdited and activated come
    // from user actions, while itemSelectionChanged and valueChanged also follow changes by the
    // program; those are the ones a Quiet has to hold back. `dialog_` is the context object, so
    // the connections end when it is deleted.
    void connect(int id, ControlKind kind, QWidget* widget) {
        Dialog::Impl* impl = &impl_;
        switch (kind) {
            case ControlKind::pushButton:
                QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, dialog_,
                                 [impl, id] { impl->buttonPressed(id); });
                break;
            case ControlKind::checkBox:
            case ControlKind::radioButton:
                QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked,
                                 dialog_, [impl, id] { impl->notify(id, Notification::clicked); });
                break;
            case ControlKind::entry:
                QObject::connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, dialog_,
                                 [impl, id] { impl->notify(id, Notification::textChanged); });
                break;
            case ControlKind::listBox: {
                auto* list = static_cast<QListWidget*>(widget);
                QObject::connect(list, &QListWidget::itemSelectionChanged, dialog_,
                                 [impl, id] { impl->notify(id, Notification::selectionChanged); });
                break;
            }
            case ControlKind::comboBox:
            case ControlKind::dropDownList: {
                auto* combo = static_cast<QComboBox*>(widget);
                QObject::connect(combo, &QComboBox::activated, dialog_, [impl, id](int) {
                    impl->notify(id, Notification::selectionChanged);
                });
                if (combo->lineEdit() != nullptr) {
                    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, dialog_,
                                     [impl, id] { impl->notify(id, Notification::textChanged); });
                }
                break;
            }
            case ControlKind::spinButton:
                QObject::connect(static_cast<QSpinBox*>(widget), &QSpinBox::valueChanged, dialog_,
                                 [impl, id](int) { impl->notify(id, Notification::textChanged); });
                break;
            case ControlKind::notebook:
                // NotebookWidget reports through a function member instead of a signal, so it has
                // room for one listener.
                static_cast<NotebookWidget*>(widget)->onTurned = [impl, id](int) {
                    impl->notify(id, Notification::pageTurned);
                };
                break;
            default:
                break;
        }
        // Applies to every registered kind. With this policy Qt emits customContextMenuRequested
        // instead of letting the widget open a menu itself.
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(widget, &QWidget::customContextMenuRequested, dialog_,
                         [impl, id] { impl->notify(id, Notification::contextMenu); });
    }

    Dialog::Impl& impl_;
    DialogWidget* dialog_;
    // The latest label with a mnemonic that has not met its control yet; a further marked label
    // replaces it.
    QLabel* pendingBuddy_ = nullptr;
    // Keeps the template text with its ~, from which finish() makes the plain text.
    std::vector<std::pair<QLabel*, std::string>> mnemonicLabels_;
};

// Keeps notifications quiet while the program itself changes a control.
struct Quiet {
    // Counts instead of setting a flag, so that guards may nest; notifications resume when the
    // last one has gone.
    explicit Quiet(Dialog::Impl& impl) : impl_(impl) { ++impl_.quiet; }
    ~Quiet() { --impl_.quiet; }
    Dialog::Impl& impl_;
};

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::staticText:
            return "static text";
        case ControlKind::entry:
            return "entry field";
        case ControlKind::listBox:
            return "list box";
        case ControlKind::comboBox:
            return "combo box";
        case ControlKind::dropDownList:
            return "drop-down list";
        case ControlKind::checkBox:
            return "check box";
        case ControlKind::radioButton:
            return "radio button";
        case ControlKind::pushButton:
            return "push button";
        case ControlKind::groupBox:
            return "group box";
        case ControlKind::notebook:
            return "notebook";
        case ControlKind::icon:
            return "icon";
        case ControlKind::spinButton:
            return "spin button";
        case ControlKind::progressBar:
            return "progress bar";
        case ControlKind::imageFile:
            return "image file";
        case ControlKind::picture:
            return "picture";
    }
    return "control";
}

}  // namespace

// ---- Impl ----

int controlIdOf(const QObject* object) {
    // A null object or one without the property gives 0. QApplication::focusWidget() may be null,
    // so callers can pass its result directly.
    QVariant value = object == nullptr ? QVariant() : object->property(kControlIdProperty);
    return value.isValid() ? value.toInt() : 0;
}

// Does not return. Callers rely on that and go on without a further check or return value.
void Dialog::Impl::fault(int controlId, const char* what) const {
    throw std::logic_error("dialog " + std::to_string(id) + ", control " +
                           std::to_string(controlId) + ": " + what);
}

// Finds a control or throws. An entry whose widget Qt has already deleted counts as missing, so
// the widget of a returned entry is never null.
ControlEntry& Dialog::Impl::entry(int controlId) {
    auto it = controls.find(controlId);
    if (it == controls.end() || it->second.widget.isNull()) fault(controlId, "no such control");
    return it->second;
}

const ControlEntry& Dialog::Impl::entry(int controlId) const {
    return const_cast<Impl*>(this)->entry(controlId);
}

// Like entry(), and also requires one of the given kinds. This check is what makes the
// static_casts of the widget in the calling methods valid.
ControlEntry& Dialog::Impl::entryOf(int controlId, std::initializer_list<ControlKind> kinds) {
    ControlEntry& e = entry(controlId);
    if (std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end()) {
        std::string what = std::string("not offered by a ") + kindName(e.kind);
        throw std::logic_error("dialog " + std::to_string(id) + ", control " +
                               std::to_string(controlId) + ": " + what);
    }
    return e;
}

const ControlEntry& Dialog::Impl::entryOf(int controlId,
                                          std::initializer_list<ControlKind> kinds) const {
    return const_cast<Impl*>(this)->entryOf(controlId, kinds);
}

// Climbs from a notebook page to the dialog that holds the notebook, through several levels if
// notebooks are nested. A dialog that is no page returns itself.
Dialog& Dialog::Impl::topDialog() {
    Dialog* dialog = self;
    while (dialog->impl_->container != nullptr) dialog = dialog->impl_->container;
    return *dialog;
}

// The button's style picks the handler: help comes first, then system command, and a plain button
// ends in onCommand. The entry is not used after the handler, which may change the dialog.
void Dialog::Impl::buttonPressed(int controlId) {
    if (closing) return;
    const ControlEntry& e = entry(controlId);
    if (e.style & helpButton) {
        self->onHelp();
    } else if (e.style & sysCommand) {
        self->onSysCommand(controlId);
    } else {
        self->onCommand(controlId);
    }
}

void Dialog::Impl::cancel() {
    if (closing) return;
    if (cancelId != 0) {
        // While the cancel button is disabled, Escape and closing the window have no effect, just
        // as a click on the button would have none.
        if (entry(cancelId).widget->isEnabled()) buttonPressed(cancelId);
        return;
    }
    self->onCommand(kDialogClosed);
}

// The gate for control notifications: they are dropped while the program itself is changing a
// control or the dialog is being destroyed. A Quiet covers its own dialog only; a notebook page
// has its own counter.
void Dialog::Impl::notify(int controlId, Notification what) {
    if (quiet > 0 || closing) return;
    self->onControl(controlId, what);
}

void Dialog::Impl::doubleClicked(int controlId) {
    if (!closing) self->onDoubleClick(controlId);
}

// Returns true when the key is used up. The program's onKey comes first and may take F1 for
// itself; otherwise F1 without modifiers opens the help of the outermost dialog, also from a
// notebook page. The event must be a key event, since the cast does not check it.
bool Dialog::Impl::keyPressed(const QEvent* event) {
    auto key = fromQKeyEvent(*static_cast<const QKeyEvent*>(event));
    if (!key || closing) return false;
    if (self->onKey(*key)) return true;
    if (key->key == VirtualKey::f1 && key->modifiers == noModifier) {
        topDialog().onHelp();
        return true;
    }
    return false;
}

QDialog* detail::DialogAccess::widget(Dialog& dialog) {
    return dialog.impl_->widget;
}

// ---- Dialog ----

Dialog::Dialog(const DialogTemplate& dialogTemplate, Window* owner)
    : impl_(std::make_unique<Impl>()) {
    // Set before any widget exists, because handlers on the Qt side find the Dialog through it.
    // The constructor does not call onInit; that is left to run(), open() or Notebook::addPage.
    impl_->self = this;
    impl_->id = dialogTemplate.id;
    auto* widget = new DialogWidget(*impl_, detail::ownerWidget(owner));
    impl_->widget = widget;
    detail::WindowAccess::attach(*this, widget);
    widget->setWindowTitle(toQt(dialogTemplate.title));
    Builder builder(*impl_, widget);
    auto* outer = new QVBoxLayout(widget);
    for (const auto& item : dialogTemplate.body) builder.add(outer, item, widget);
    if (!dialogTemplate.buttons.empty()) {
        auto* row = new QHBoxLayout;
        for (const auto& item : dialogTemplate.buttons) builder.add(row, item, widget);
        // The stretch after the last button keeps the row at the left edge.
        row->addStretch(1);
        outer->addSpacing(4);
        outer->addLayout(row);
    }
    builder.finish();
}

Dialog::~Dialog() {
    // Stops notifications while the parts are taken down; the derived handlers no longer exist at
    // this point.
    impl_->closing = true;
    // A page leaves its notebook; a notebook's pages forget it.
    if (Dialog* container = impl_->container) {
        for (auto& [id, e] : container->impl_->controls) {
            // The page's entry goes, so Notebook::page cannot hand out a destroyed dialog.
            std::erase_if(e.pages, [this](const NotebookPage& p) { return p.page == this; });
        }
    }
    for (auto& [id, e] : impl_->controls) {
        // The page dialogs are not deleted here. With their link cleared, a page destroyed later
        // does not reach back into this dialog.
        for (auto& page : e.pages) page.page->impl_->container = nullptr;
    }
    if (QDialog* widget = impl_->widget) {
        // Detach first: deleting the widget may still deliver events, and they must not find the
        // Impl.
        static_cast<DialogWidget*>(widget)->detach();
        delete widget;
    }
}

int Dialog::id() const {
    return impl_->id;
}

// Shows the dialog modally and returns the result given to dismiss(), or kDialogClosed if there
// was none. A run starts from a clean state, so the same dialog can run again. When onInit
// dismisses the dialog, the modal loop is skipped and that result is returned at once.
int Dialog::run() {
    if (impl_->container != nullptr) {
        throw std::logic_error("dialog " + std::to_string(impl_->id) +
                               " is a notebook page and cannot run on its own");
    }
    impl_->dismissed = false;
    impl_->result = kDialogClosed;
    onInit();
    if (!impl_->dismissed) modalRunner().runDialog(*this);
    return impl_->result;
}

void Dialog::dismiss(int result) {
    impl_->result = result;
    impl_->dismissed = true;
    // Outside a modal loop just the flag and the result are stored. The 0 passed to done() is not
    // the dialog's result; run() returns `result`.
    if (impl_->inExec && impl_->widget) impl_->widget->done(0);
}

bool Dialog::isDismissed() const {
    return impl_->dismissed;
}

// Same preparation as run(), but the runner is asked to open the dialog and no result is returned.
// onInit runs before that.
void Dialog::open() {
    impl_->dismissed = false;
    impl_->result = kDialogClosed;
    onInit();
    modalRunner().openDialog(*this);
}

void Dialog::processEvents() {
    modalRunner().processDialogEvents(*this);
}

void Dialog::close() {
    modalRunner().closeDialog(*this);
}

// Each dialog id has its own panel number: dialog 12 uses the base plus 12.
int Dialog::helpPanel() const {
    return ids::kDialogHelpPanelBase + impl_->id;
}

void Dialog::onHelp() {
    showHelpPanel(helpPanel());
}

bool Dialog::hasControl(int id) const {
    return impl_->controls.count(id) > 0;
}

void Dialog::setText(int id, std::string_view text) {
    ControlEntry& e = impl_->entry(id);
    Quiet quiet(*impl_);
    switch (e.kind) {
        case ControlKind::staticText: {
            auto* label = static_cast<QLabel*>(e.widget.data());
            // A label that leads to a control reads ~ as its mnemonic marker; any other label
            // shows the text as it is.
            label->setText(e.mnemonic ? toQtMnemonic(text) : toQt(text));
            break;
        }
        case ControlKind::entry:
            static_cast<QLineEdit*>(e.widget.data())->setText(toQt(text));
            break;
        case ControlKind::comboBox:
            static_cast<QComboBox*>(e.widget.data())->setEditText(toQt(text));
            break;
        case ControlKind::dropDownList: {
            auto* combo = static_cast<QComboBox*>(e.widget.data());
            // A text equal to a line selects it. Any other text is kept in `freeText` and shown as
            // the placeholder while no line is selected: with lines A4 and A5, setting Letter
            // gives index -1, and getText returns Letter.
            int index = combo->findText(toQt(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
            e.freeText = index < 0 ? std::string(text) : std::string();
            combo->setPlaceholderText(toQt(e.freeText));
            combo->setCurrentIndex(index);
            break;
        }
        case ControlKind::checkBox:
        case ControlKind::radioButton:
        case ControlKind::pushButton:
            static_cast<QAbstractButton*>(e.widget.data())->setText(toQtMnemonic(text));
            break;
        case ControlKind::groupBox:
            static_cast<QGroupBox*>(e.widget.data())->setTitle(toQtMnemonic(text));
            break;
        case ControlKind::listBox:
        case ControlKind::notebook:
        case ControlKind::icon:
        case ControlKind::spinButton:
        case ControlKind::progressBar:
        case ControlKind::imageFile:
        case ControlKind::picture:
            // A spin button is refused here although getText reads it; its number is set with
            // setSpinValue.
            impl_->fault(id, "has no text");
    }
}

// The counterpart of setText. Texts with mnemonics are converted back to the program's marking,
// and a drop-down list without a selected line returns the text it was last given. Kinds without
// text leave the switch and end in the fault.
std::string Dialog::getText(int id) const {
    const ControlEntry& e = impl_->entry(id);
    switch (e.kind) {
        case ControlKind::staticText: {
            QString text = static_cast<QLabel*>(e.widget.data())->text();
            return e.mnemonic ? fromQtMnemonic(text) : fromQtChecked(text);
        }
        case ControlKind::entry:
            return fromQtChecked(static_cast<QLineEdit*>(e.widget.data())->text());
        case ControlKind::comboBox:
            return fromQtChecked(static_cast<QComboBox*>(e.widget.data())->currentText());
        case ControlKind::dropDownList: {
            auto* combo = static_cast<QComboBox*>(e.widget.data());
            return combo->currentIndex() >= 0 ? fromQtChecked(combo->currentText()) : e.freeText;
        }
        case ControlKind::checkBox:
        case ControlKind::radioButton:
        case ControlKind::pushButton:
            return fromQtMnemonic(static_cast<QAbstractButton*>(e.widget.data())->text());
        case ControlKind::groupBox:
            return fromQtMnemonic(static_cast<QGroupBox*>(e.widget.data())->title());
        case ControlKind::spinButton:
            return std::to_string(static_cast<QSpinBox*>(e.widget.data())->value());
        case ControlKind::listBox:
        case ControlKind::notebook:
        case ControlKind::icon:
        case ControlKind::progressBar:
        case ControlKind::imageFile:
        case ControlKind::picture:
            break;
    }
    impl_->fault(id, "has no text");
}

// Valid for entry fields and editable combo boxes, which are the kinds its callers let through; a
// drop-down list has no line edit.
static QLineEdit* lineEditOf(const ControlEntry& e) {
    if (e.kind == ControlKind::entry) return static_cast<QLineEdit*>(e.widget.data());
    return static_cast<QComboBox*>(e.widget.data())->lineEdit();
}

void Dialog::setTextLimit(int id, int limit) {
    const ControlEntry& e = impl_->entryOf(id, {ControlKind::entry, ControlKind::comboBox});
    Quiet quiet(*impl_);
    // Qt cuts a text that is longer than the new limit, hence the Quiet above. Zero or a negative
    // limit restores the default.
    lineEditOf(e)->setMaxLength(limit > 0 ? limit : kDefaultTextLimit);
}

int Dialog::textLimit(int id) const {
    const ControlEntry& e = impl_->entryOf(id, {ControlKind::entry, ControlKind::comboBox});
    return lineEditOf(e)->maxLength();
}

void Dialog::enable(int id, bool on) {
    impl_->entry(id).widget->setEnabled(on);
}

bool Dialog::isEnabled(int id) const {
    return impl_->entry(id).widget->isEnabled();
}

void Dialog::show(int id, bool on) {
    impl_->entry(id).widget->setVisible(on);
}

bool Dialog::isShown(int id) const {
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false for
    // a shown control while its dialog is not on screen yet.
    return !impl_->entry(id).widget->isHidden();
}

void Dialog::check(int id, bool on) {
    const ControlEntry& e = impl_->entryOf(id, {ControlKind::checkBox, ControlKind::radioButton});
    auto* button = static_cast<QAbstractButton*>(e.widget.data());
    Quiet quiet(*impl_);
    // An exclusive radio button cannot be unchecked directly; the program may leave a group
    // without a checked button, as the classic control allowed.
    bool exclusive = button->autoExclusive();
    if (!on && exclusive) button->setAutoExclusive(false);
    button->setChecked(on);
    // Exclusiveness is restored at once, so that the next checked button unchecks the others
    // again.
    if (!on && exclusive) button->setAutoExclusive(true);
}

bool Dialog::isChecked(int id) const {
    const ControlEntry& e = impl_->entryOf(id, {ControlKind::checkBox, ControlKind::radioButton});
    return static_cast<QAbstractButton*>(e.widget.data())->isChecked();
}

void Dialog::setFocus(int id) {
    impl_->entry(id).widget->setFocus(Qt::OtherFocusReason);
}

static QSpinBox* spinOf(const Dialog::Impl& impl, int id) {
    return static_cast<QSpinBox*>(impl.entryOf(id, {ControlKind::spinButton}).widget.data());
}

void Dialog::setSpinLimits(int id, int lowest, int highest) {
    Quiet quiet(*impl_);
    // Qt moves a value outside the new range to the nearest limit: 5 becomes 10 for a range of 10
    // to 20. The Quiet keeps this from being reported as user input.
    spinOf(*impl_, id)->setRange(lowest, highest);
}

void Dialog::setSpinValue(int id, int value) {
    Quiet quiet(*impl_);
    spinOf(*impl_, id)->setValue(value);
}

int Dialog::spinValue(int id) const {
    return spinOf(*impl_, id)->value();
}

int Dialog::spinLowest(int id) const {
    return spinOf(*impl_, id)->minimum();
}

int Dialog::spinHighest(int id) const {
    return spinOf(*impl_, id)->maximum();
}

static QProgressBar* barOf(const Dialog::Impl& impl, int id) {
    return static_cast<QProgressBar*>(impl.entryOf(id, {ControlKind::progressBar}).widget.data());
}

// A value outside the range is cut: 7 of 5 shows 5. A maximum of 0 or less gives the range 0 to 0,
// which Qt shows as a busy bar.
void Dialog::setProgress(int id, int value, int maximum) {
    QProgressBar* bar = barOf(*impl_, id);
    bar->setRange(0, std::max(0, maximum));
    bar->setValue(std::clamp(value, 0, std::max(0, maximum)));
}

int Dialog::progressValue(int id) const {
    return barOf(*impl_, id)->value();
}

int Dialog::progressMaximum(int id) const {
    return barOf(*impl_, id)->maximum();
}

static PictureView* pictureOf(const Dialog::Impl& impl, int id) {
    return static_cast<PictureView*>(impl.entryOf(id, {ControlKind::picture}).widget.data());
}

void Dialog::setPicture(int id, const Bitmap& picture) {
    QLabel* label = pictureOf(*impl_, id)->label();
    if (picture.isNull()) {
        label->setPixmap(QPixmap());
    } else {
        // The QImage borrows the picture's memory instead of copying it, so `pixels` must hold
        // width * height values. Rows follow each other without padding at 4 bytes per pixel: 100
        // pixels make a row of 400 bytes.
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                           picture.height, picture.width * 4, QImage::Format_ARGB32);
        label->setPixmap(QPixmap::fromImage(image));
    }
    // The scroll area does not resize its widget by itself, so the label has to take the size of
    // the new picture.
    label->adjustSize();
}

// Gives the size in pixels of the picture now shown, or 0 by 0 when there is none.
Size Dialog::pictureSize(int id) const {
    const ControlEntry& e = impl_->entryOf(id, {ControlKind::picture, ControlKind::imageFile});
    const QPixmap pixmap = e.kind == ControlKind::picture
                               ? static_cast<PictureView*>(e.widget.data())->label()->pixmap()
                               : static_cast<QLabel*>(e.widget.data())->pixmap();
    return {pixmap.width(), pixmap.height()};
}

Size Dialog::pictureRoom(int id) const {
    // The viewport's size as if no scroll bars were shown. A picture scaled to it fits without
    // bars, and the result does not depend on the picture shown at the moment.
    const QSize room = pictureOf(*impl_, id)->maximumViewportSize();
    return {room.width(), room.height()};
}

bool Dialog::showImageFile(int id, const std::string& nativePath) {
    const ControlEntry& e = impl_->entryOf(id, {ControlKind::imageFile});
    auto* label = static_cast<QLabel*>(e.widget.data());
    // Cleared first, so that an empty path or an unreadable file leaves an empty area instead of
    // the previous picture.
    label->clear();
    if (nativePath.empty()) return false;
    // The label has a fixed size: its room inside the frame is the area of the template.
    std::optional<QImage> image = readImageToFit(nativePath, label->contentsRect().size());
    if (!image) return false;
    label->setPixmap(QPixmap::fromImage(*image));
    return true;
}

ListBox Dialog::list(int id) {
    // A wrong id or kind is reported here, where the handle is made. The handle refers to this
    // dialog and must not be used after it.
    impl_->entryOf(id, {ControlKind::listBox, ControlKind::comboBox, ControlKind::dropDownList});
    return ListBox(*this, id);
}

Notebook Dialog::notebook(int id) {
    impl_->entryOf(id, {ControlKind::notebook});
    return Notebook(*this, id);
}

// ---- ListBox ----

namespace {

// One of the two is set, depending on the control's kind; callers test `list` and otherwise use
// `combo`.
struct ListTarget {
    QListWidget* list = nullptr;
    QComboBox* combo = nullptr;
};

ListTarget targetOf(Dialog::Impl& impl, int id) {
    ControlEntry& e =
        impl.entryOf(id, {ControlKind::listBox, ControlKind::comboBox, ControlKind::dropDownList});
    if (e.kind == ControlKind::listBox)
        return {static_cast<QListWidget*>(e.widget.data()), nullptr};
    return {nullptr, static_cast<QComboBox*>(e.widget.data())};
}

// Valid lines run from 0 to count - 1, so every index fails on an empty list.
void checkIndex(Dialog::Impl& impl, int id, int index, int count) {
    if (index < 0 || index >= count) impl.fault(id, "line index out of range");
}

}  // namespace

int ListBox::count() const {
    auto t = targetOf(detail::DialogAccess::impl(*dialog_), id_);
    return t.list ? t.list->count() : t.combo->count();
}

int ListBox::insert(std::string_view text, int at) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    Quiet quiet(impl);
    int n = count();
    // Positions outside the list append: with 3 lines, -1 and 7 both become 3. The position really
    // used is returned.
    int index = (at < 0 || at > n) ? n : at;
    if (t.list) {
        t.list->insertItem(index, toQt(text));
    } else {
        // A drop-down list keeps showing the text it was given; inserting never picks a line.
        int current = t.combo->currentIndex();
        t.combo->insertItem(index, toQt(text));
        // Qt makes the first line put into an empty combo box current; this undoes it.
        if (current < 0) t.combo->setCurrentIndex(-1);
    }
    return index;
}

void ListBox::setLines(const std::vector<std::string>& lines) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    // Combo boxes go through clear() and insert(), which keep the shown text and the missing
    // selection. A list box takes all lines in one step, which is quicker for long lists.
    if (!t.list) {
        clear();
        for (const std::string& line : lines) insert(line);
        return;
    }
    Quiet quiet(impl);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) texts.push_back(toQt(line));
    t.list->clear();
    t.list->addItems(texts);
}

void ListBox::setItemText(int index, std::string_view text) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    checkIndex(impl, id_, index, count());
    Quiet quiet(impl);
    if (t.list) {
        t.list->item(index)->setText(toQt(text));
    } else {
        t.combo->setItemText(index, toQt(text));
    }
}

std::string ListBox::itemText(int index) const {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    checkIndex(impl, id_, index, count());
    return fromQtChecked(t.list ? t.list->item(index)->text() : t.combo->itemText(index));
}

void ListBox::remove(int index) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    checkIndex(impl, id_, index, count());
    Quiet quiet(impl);
    if (t.list) {
        // The other lines keep their selection; Qt would move it onto a neighbour of a
        // selected line that goes.
        QList<QListWidgetItem*> kept = t.list->selectedItems();
        QListWidgetItem* removed = t.list->takeItem(index);
        kept.removeOne(removed);
        delete removed;
        t.list->clearSelection();
        for (QListWidgetItem* item : kept) item->setSelected(true);
    } else {
        t.combo->removeItem(index);
    }
}

void ListBox::clear() {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    Quiet quiet(impl);
    if (t.list) {
        t.list->clear();
    } else {
        // The entry text of a combo box stays, as the classic control kept it.
        QString text = t.combo->currentText();
        bool free = t.combo->currentIndex() < 0;
        t.combo->clear();
        if (t.combo->isEditable()) {
            // If a line was selected, its text moves into `freeText`, so getText answers the same
            // before and after. If none was, `freeText` already holds the shown text and stays.
            t.combo->setEditText(text);
        } else if (!free) {
            ControlEntry& e = impl.entry(id_);
            e.freeText = fromQtChecked(text);
            t.combo->setPlaceholderText(text);
        }
    }
}

// Replaces all lines of a list box in one step. Combo boxes and drop-down lists are refused with a
// fault, while setLines accepts them.
void ListBox::setItems(const std::vector<std::string_view>& lines) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    if (!t.list) impl.fault(id_, "all lines of a drop-down list at once");
    Quiet quiet(impl);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (std::string_view line : lines) texts.push_back(toQt(line));
    t.list->clear();
    t.list->addItems(texts);
}

void ListBox::setMultipleSelection(bool on) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    if (!t.list) impl.fault(id_, "selection mode of a drop-down list");
    Quiet quiet(impl);
    // Leaving multiple selection starts with nothing selected, so several marked lines cannot
    // survive into single selection.
    if (!on) t.list->clearSelection();
    t.list->setSelectionMode(on ? QAbstractItemView::MultiSelection
                                : QAbstractItemView::SingleSelection);
}

// In single selection the new line replaces the old one; in multiple selection it is added to
// those already selected. In a combo box, switching off a line that is not the current one changes
// nothing.
void ListBox::select(int index, bool on) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    checkIndex(impl, id_, index, count());
    Quiet quiet(impl);
    if (t.list) {
        if (on && t.list->selectionMode() == QAbstractItemView::SingleSelection) {
            t.list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        } else {
            t.list->item(index)->setSelected(on);
            // Moves the keyboard position to the line; NoUpdate keeps the other selected lines as
            // they are.
            if (on) t.list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        }
    } else if (on) {
        // A chosen line replaces the free text; otherwise the old text would come back from
        // getText after deselecting.
        impl.entry(id_).freeText.clear();
        t.combo->setCurrentIndex(index);
    } else if (t.combo->currentIndex() == index) {
        t.combo->setCurrentIndex(-1);
    }
}

void ListBox::deselectAll() {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    Quiet quiet(impl);
    if (t.list) {
        t.list->clearSelection();
    } else {
        t.combo->setCurrentIndex(-1);
    }
}

// Returns the topmost selected line, since the indices come in ascending order, or -1 when none is
// selected.
int ListBox::selected() const {
    auto selection = selectedIndices();
    return selection.empty() ? -1 : selection.front();
}

std::vector<int> ListBox::selectedIndices() const {
    auto t = targetOf(detail::DialogAccess::impl(*dialog_), id_);
    std::vector<int> out;
    if (t.list) {
        for (int i = 0; i < t.list->count(); ++i) {
            if (t.list->item(i)->isSelected()) out.push_back(i);
        }
    } else if (t.combo->currentIndex() >= 0) {
        out.push_back(t.combo->currentIndex());
    }
    return out;
}

// Ignored for combo boxes and empty lists. An index outside the list is moved to the nearest line.
void ListBox::setTop(int index) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto t = targetOf(impl, id_);
    if (!t.list || t.list->count() == 0) return;
    index = std::clamp(index, 0, t.list->count() - 1);
    t.list->scrollToItem(t.list->item(index), QAbstractItemView::PositionAtTop);
}

int ListBox::top() const {
    auto t = targetOf(detail::DialogAccess::impl(*dialog_), id_);
    if (!t.list || t.list->count() == 0) return 0;
    // Asks for the line under a point just inside the upper left corner of the view; without a
    // line there the answer is 0.
    QModelIndex index = t.list->indexAt(QPoint(2, 2));
    return index.isValid() ? index.row() : 0;
}

// ---- Notebook ----

namespace {

NotebookWidget* tabsOf(Dialog::Impl& impl, int id) {
    return static_cast<NotebookWidget*>(impl.entryOf(id, {ControlKind::notebook}).widget.data());
}

}  // namespace

// Puts another dialog's widget into a new tab, with a status line below it, and returns the tab's
// index. The notebook stores a pointer to `page` and does not take ownership; whichever dialog is
// destroyed first clears the link. A page can be in one notebook at a time, and a dialog cannot be
// a page of itself.
int Notebook::addPage(Dialog& page, std::string_view tabText, std::string_view statusText,
                      std::string_view minorTabText) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto& pageImpl = detail::DialogAccess::impl(page);
    if (pageImpl.container != nullptr || &page == dialog_) {
        impl.fault(id_, "page is already in a notebook");
    }
    NotebookWidget* tabs = tabsOf(impl, id_);
    Quiet quiet(impl);
    auto* container = new QWidget;
    auto* box = new QVBoxLayout(container);
    QDialog* pageWidget = pageImpl.widget;
    // Turns the dialog from a window of its own into an ordinary child widget. Changing the flags
    // hides it, so show() has to follow.
    pageWidget->setWindowFlags(Qt::Widget);
    box->addWidget(pageWidget, 1);
    pageWidget->show();
    auto* status = new QLabel(toQt(statusText), container);
    status->setTextFormat(Qt::PlainText);
    box->addWidget(status);
    int index = tabs->addPage(container, toQtMnemonic(tabText), toQtMnemonic(minorTabText));
    // Set before the page's initialisation below, so that its onInit already finds the outer
    // dialog and its place in the notebook.
    pageImpl.container = dialog_;
    impl.entry(id_).pages.push_back({&page, container, status});
    detail::DialogAccess::init(page);
    return index;
}

int Notebook::pageCount() const {
    return static_cast<int>(detail::DialogAccess::impl(*dialog_).entry(id_).pages.size());
}

Dialog& Notebook::page(int index) const {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto& pages = impl.entryOf(id_, {ControlKind::notebook}).pages;
    checkIndex(impl, id_, index, static_cast<int>(pages.size()));
    return *pages[static_cast<std::size_t>(index)].page;
}

void Notebook::turnTo(int index) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    checkIndex(impl, id_, index, pageCount());
    // Turning by the program raises no pageTurned notification.
    Quiet quiet(impl);
    tabsOf(impl, id_)->setCurrentIndex(index);
}

int Notebook::currentPage() const {
    return tabsOf(detail::DialogAccess::impl(*dialog_), id_)->currentIndex();
}

void Notebook::setStatusText(int index, std::string_view text) {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto& pages = impl.entryOf(id_, {ControlKind::notebook}).pages;
    checkIndex(impl, id_, index, static_cast<int>(pages.size()));
    if (QLabel* status = pages[static_cast<std::size_t>(index)].status) {
        status->setText(toQt(text));
    }
}

std::string Notebook::statusText(int index) const {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    auto& pages = impl.entryOf(id_, {ControlKind::notebook}).pages;
    checkIndex(impl, id_, index, static_cast<int>(pages.size()));
    QLabel* status = pages[static_cast<std::size_t>(index)].status;
    return status == nullptr ? std::string() : fromQtChecked(status->text());
}

std::string Notebook::tabText(int index) const {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    checkIndex(impl, id_, index, pageCount());
    // Converted back from Qt's mnemonic form, so the caller gets the marking that addPage was
    // given.
    return fromQtMnemonic(tabsOf(impl, id_)->tabText(index));
}

std::string Notebook::minorTabText(int index) const {
    auto& impl = detail::DialogAccess::impl(*dialog_);
    checkIndex(impl, id_, index, pageCount());
    return fromQtMnemonic(tabsOf(impl, id_)->minorTabText(index));
}

}  // namespace spulora::window
