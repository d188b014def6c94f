/*
 * Turns help requests into HTML and shows it in a text browser inside a top-level window of its
 * own. A request from show, from the contents or index button or from a clicked link goes through
 * go, which appends it to a history and renders it with display; goBack drops the newest entry and
 * renders the one before it. Links travel as "panel:" addresses that the click handler turns back
 * into requests. The help file is loaded by the first display, and tried again by later ones until
 * a load succeeds. Showing the window also ties it to the active modal dialog, if there is one.
 */
#include "window/help_viewer.hpp"

#include <QApplication>
#include <QCollator>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "window/help_file.hpp"
#include "window/qt_support.hpp"
#include "window/standard_ids.hpp"

namespace spulora::window {
namespace {

// Escapes text from the help file, so that a "<" or "&" in it shows as a character and does not
// act as markup. The result is HTML and must not be escaped a second time.
QString html(const std::string& utf8) {
    return QString::fromStdString(utf8).toHtmlEscaped();
}

// The text goes in as it is, so callers escape it first. The "panel:" prefix has to match the one
// the click handler in the constructor strips. The number is filled in before the text, so a "%1"
// inside the text is not taken for a placeholder.
QString link(int panel, const QString& text) {
    return QStringLiteral("<a href=\"panel:%1\">%2</a>").arg(panel).arg(text);
}

QString heading(const QString& text) {
    return QStringLiteral("<h2>%1</h2>").arg(text);
}

// Stands in when the help file has no panel on using the help. It carries its own markup and so
// reaches the browser unescaped.
const char kHelpOnHelpText[] =
    "<p>Die Hilfe zeigt zu jedem Fenster und jedem Menüpunkt einen Hilfetext. Drücken Sie F1 "
    "oder die Schaltfläche \"Hilfe\" eines Dialogs, um die Hilfe zum gerade benutzten Teil "
    "des Programms zu sehen.</p><p>Unterstrichene Begriffe führen zu weiteren Hilfetexten. "
    "\"Inhalt\" zeigt das Inhaltsverzeichnis, \"Index\" alle Stichwörter in alphabetischer "
    "Reihenfolge, \"Zurück\" den vorher gezeigten Text.</p>";

// Whether the two windows overlap on the screen, frames included.
bool overlapOnScreen(const QWidget& a, const QWidget& b) {
    return a.frameGeometry().intersects(b.frameGeometry());
}

// Puts the help window beside the dialog on the dialog's screen: to its right, to its left,
// below or above it, whichever side first has room for the help window (shrunk down to its
// smallest size if need be); right of the dialog, overlapping, when no side has.
void placeBeside(QWidget& help, const QWidget& dialog) {
    const QScreen* screen = dialog.screen();
    // Without a screen, a nominal area keeps the arithmetic below defined.
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect box = dialog.frameGeometry();
    // Frame sizes, so that the frames (not only the contents) stay apart.
    const QSize frame = help.frameGeometry().size() - help.geometry().size();
    // Both sizes include the frame: the present size, and the smallest one the help window may be
    // shrunk to.
    const QSize wanted = help.size() + frame;
    const QSize least = help.minimumSizeHint().expandedTo(help.minimumSize()) + frame;
    constexpr int kGap = 8;
    // QRect::right() and bottom() name the last pixel inside, so these differences are pixel
    // counts. With free.right() 1919 and box.right() 999, the room on the right is 1919 - 999 - 8
    // = 912, the pixels 1008 to 1919. A negative result simply fails the tests below.
    const int rightRoom = free.right() - box.right() - kGap;
    const int leftRoom = box.left() - free.left() - kGap;
    const int belowRoom = free.bottom() - box.bottom() - kGap;
    const int aboveRoom = box.top() - free.top() - kGap;
    // Capped to the screen, because std::clamp below needs an upper bound that is not under its
    // lower one.
    const int fullWidth = std::min(wanted.width(), free.width());
    const int fullHeight = std::min(wanted.height(), free.height());
    const auto clampX = [&](int x, int w) {
        return std::clamp(x, free.left(), free.right() + 1 - w);
    };
    const auto clampY = [&](int y, int h) {
        return std::clamp(y, free.top(), free.bottom() + 1 - h);
    };
    QRect place;
    // The side is accepted by the smallest size, then used with as much of the wanted size as it
    // has. With 912 pixels of room, a window 650 wide keeps its width and starts at x = 1008; one
    // 1000 wide is cut to 912.
    if (rightRoom >= least.width()) {
        const int w = std::min(fullWidth, rightRoom);
        place = QRect(box.right() + 1 + kGap, clampY(box.top(), fullHeight), w, fullHeight);
    } else if (leftRoom >= least.width()) {
        const int w = std::min(fullWidth, leftRoom);
        place = QRect(box.left() - kGap - w, clampY(box.top(), fullHeight), w, fullHeight);
    } else if (belowRoom >= least.height()) {
        const int h = std::min(fullHeight, belowRoom);
        place = QRect(clampX(box.left(), fullWidth), box.bottom() + 1 + kGap, fullWidth, h);
    } else if (aboveRoom >= least.height()) {
        const int h = std::min(fullHeight, aboveRoom);
        place = QRect(clampX(box.left(), fullWidth), box.top() - kGap - h, fullWidth, h);
    } else {
        // No side has room: the clamps pull the window back onto the screen, at the price of
        // covering part of the dialog.
        place = QRect(clampX(box.right() + 1 + kGap, fullWidth), clampY(box.top(), fullHeight),
                      fullWidth, fullHeight);
    }
    // resize takes the size without the frame, while place includes it.
    help.resize(place.size() - frame);
    help.move(place.topLeft());  // the frame's top-left corner
}

// Follows the modality events of the help window: a window blocked by a modal dialog takes
// no clicks and no keys.
class BlockWatcher final : public QObject {
public:
    using QObject::QObject;
    // Holds the last event's state; a window starts out unblocked.
    bool blocked = false;

protected:
    // Returns false for every event, so the window still handles all of them; the filter just
    // takes note.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) blocked = true;
        if (event->type() == QEvent::WindowUnblocked) blocked = false;
        return false;
    }
};

}  // namespace

struct HelpViewer::Impl {
    std::string fileName;
    // Qt clears this pointer if the widget is destroyed elsewhere, and the destructor's delete
    // then does nothing.
    QPointer<QWidget> widget;
    // The browser, the back button and the watcher are children of the widget, which deletes them.
    QTextBrowser* browser = nullptr;
    QPushButton* back = nullptr;
    BlockWatcher* blockWatcher = nullptr;
    bool loaded = false;
    // Result of the latest load attempt; fileProblem words its message by it.
    HelpFileLoad::Status status = HelpFileLoad::Status::missing;
    HelpFile file;
    // The last entry is the request on display, so going back needs at least two.
    std::vector<HelpRequest> history;
    int currentPanel = 0;

    void load() {
        // A file that was missing may have been put there since; a loaded file stays.
        if (loaded) return;
        HelpFileLoad result = loadHelpFile(fileName);
        status = result.status;
        if (status == HelpFileLoad::Status::ok) {
            file = std::move(result.file);
            loaded = true;
        }
    }

    // Called just while no file is loaded, so the default case stands for the remaining failures
    // and not for success.
    QString fileProblem() const {
        QString name = QString::fromStdString(fileName).toHtmlEscaped();
        switch (status) {
            case HelpFileLoad::Status::missing:
                return QStringLiteral("<p>Die Hilfedatei %1 ist nicht vorhanden.</p>").arg(name);
            case HelpFileLoad::Status::tooLarge:
                return QStringLiteral("<p>Die Hilfedatei %1 ist zu groß.</p>").arg(name);
            default:
                return QStringLiteral("<p>Die Hilfedatei %1 kann nicht gelesen werden.</p>")
                    .arg(name);
        }
    }

    // Returns escaped HTML, ready for link. A panel that is missing or has no title is named by
    // its number, so its link still has something to click.
    QString panelTitle(int id) const {
        const HelpPanel* panel = file.find(id);
        return panel == nullptr || panel->title.empty() ? QString::number(id) : html(panel->title);
    }

    // Blocks come as a flat sequence, so the list tags are derived from the changes between
    // neighbours: paragraph, item, item, paragraph gives one "ul" around the two items.
    QString renderPanel(const HelpPanel& panel) const {
        QString out = heading(html(panel.title));
        bool inList = false;
        for (const auto& block : panel.blocks) {
            QString text;
            for (const auto& span : block.spans) {
                // A link number of 0 marks plain text.
                text += span.link != 0 ? link(span.link, html(span.text)) : html(span.text);
            }
            bool item = block.kind == HelpBlock::Kind::listItem;
            if (item && !inList) out += QStringLiteral("<ul>");
            if (!item && inList) out += QStringLiteral("</ul>");
            inList = item;
            switch (block.kind) {
                case HelpBlock::Kind::listItem:
                    out += QStringLiteral("<li>%1</li>").arg(text);
                    break;
                case HelpBlock::Kind::heading:
                    out += QStringLiteral("<h3>%1</h3>").arg(text);
                    break;
                case HelpBlock::Kind::paragraph:
                    out += QStringLiteral("<p>%1</p>").arg(text);
                    break;
            }
        }
        // A panel that ends with a list item has no following block to close the list.
        if (inList) out += QStringLiteral("</ul>");
        return out;
    }

    QString renderContents() const {
        QString out = heading(QStringLiteral("Inhalt"));
        // A file without a table of contents still gets a usable page: its panels in file order.
        if (file.contents.empty()) {
            for (const auto& panel : file.panels) {
                out += QStringLiteral("<p>%1</p>").arg(link(panel.id, panelTitle(panel.id)));
            }
            return out;
        }
        for (const auto& entry : file.contents) {
            // Level 1 stands at the margin, level 3 is indented by (3 - 1) * 24 = 48 pixels.
            out += QStringLiteral("<p style=\"margin-left:%1px\">%2</p>")
                       .arg((entry.level - 1) * 24)
                       .arg(link(entry.panel, panelTitle(entry.panel)));
        }
        return out;
    }

    QString renderIndex() const {
        // Pointers are sorted, so the entries are not copied and file.index keeps its order.
        std::vector<const HelpIndexEntry*> entries;
        for (const auto& entry : file.index) entries.push_back(&entry);
        // German collation, since comparing character codes would put terms that begin with an
        // umlaut after "Z".
        QCollator collator(QLocale(QLocale::German, QLocale::Germany));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Stable, so terms that compare equal stay in file order.
        std::stable_sort(entries.begin(), entries.end(), [&](const auto* a, const auto* b) {
            return collator.compare(QString::fromStdString(a->term),
                                    QString::fromStdString(b->term)) < 0;
        });
        QString out = heading(QStringLiteral("Index"));
        for (const auto* entry : entries) {
            out += QStringLiteral("<p>%1</p>").arg(link(entry->panel, html(entry->term)));
        }
        return out;
    }

    // Renders without touching the history, which lets go and goBack share it. The panel number is
    // reset first and set again only where a panel was found, so contents, index and messages
    // leave it at 0.
    void display(const HelpRequest& request) {
        load();
        currentPanel = 0;
        QString text;
        if (!loaded) {
            text = fileProblem();
        } else {
            switch (request.kind) {
                case HelpRequest::Kind::contents:
                    text = renderContents();
                    break;
                case HelpRequest::Kind::index:
                    text = renderIndex();
                    break;
                case HelpRequest::Kind::helpOnHelp:
                    // A panel in the file takes precedence over the built-in text.
                    if (const HelpPanel* panel = file.find(ids::kHelpOnHelpPanel)) {
                        text = renderPanel(*panel);
                        currentPanel = ids::kHelpOnHelpPanel;
                    } else {
                        text = heading(QStringLiteral("Hilfe verwenden")) +
                               QString::fromUtf8(kHelpOnHelpText);
                    }
                    break;
                case HelpRequest::Kind::panel:
                    if (const HelpPanel* panel = file.find(request.panel)) {
                        text = renderPanel(*panel);
                        currentPanel = request.panel;
                    } else {
                        text = QStringLiteral(
                                   "<p>Zu diesem Thema ist keine Hilfe vorhanden "
                                   "(Hilfetext %1).</p>")
                                   .arg(request.panel);
                    }
                    break;
            }
        }
        browser->setHtml(text);
    }

    // The request is stored by value and pushed even if it equals the one on display. Back becomes
    // usable with the second entry.
    void go(const HelpRequest& request) {
        history.push_back(request);
        display(request);
        back->setEnabled(history.size() > 1);
    }

    // From A, B, C it drops C and shows B. C is not kept, so there is no way forward again.
    void goBack() {
        if (history.size() < 2) return;
        history.pop_back();
        display(history.back());
        back->setEnabled(history.size() > 1);
    }
};

HelpViewer::HelpViewer(std::string fileName, std::string_view windowTitle)
    : impl_(std::make_unique<Impl>()) {
    impl_->fileName = std::move(fileName);
    auto* widget = new QWidget(nullptr, Qt::Window);
    // An open help window does not keep the program running once the other windows are closed.
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    impl_->widget = widget;
    detail::WindowAccess::attach(*this, widget);
    widget->setWindowTitle(toQt(windowTitle));
    impl_->blockWatcher = new BlockWatcher(widget);
    widget->installEventFilter(impl_->blockWatcher);
    auto* box = new QVBoxLayout(widget);
    auto* buttons = new QHBoxLayout;
    auto* contents = new QPushButton(QStringLiteral("&Inhalt"), widget);
    auto* index = new QPushButton(QStringLiteral("I&ndex"), widget);
    impl_->back = new QPushButton(QStringLiteral("&Zurück"), widget);
    auto* close = new QPushButton(QStringLiteral("&Schließen"), widget);
    for (QPushButton* b : {contents, index, impl_->back, close}) buttons->addWidget(b);
    buttons->addStretch(1);
    impl_->browser = new QTextBrowser(widget);
    // Otherwise the browser would try to load "panel:12" as a document; now it just reports the
    // click.
    impl_->browser->setOpenLinks(false);
    box->addLayout(buttons);
    box->addWidget(impl_->browser, 1);
    widget->resize(640, 480);
    impl_->back->setEnabled(false);

    // The handlers hold a plain pointer to Impl. That works because the destructor deletes the
    // widget, and with it these connections, while Impl still exists.
    Impl* impl = impl_.get();
    QObject::connect(contents, &QPushButton::clicked, widget, [impl] {
        impl->go({HelpRequest::Kind::contents, 0});
    });
    QObject::connect(index, &QPushButton::clicked, widget, [impl] {
        impl->go({HelpRequest::Kind::index, 0});
    });
    QObject::connect(impl_->back, &QPushButton::clicked, widget, [impl] { impl->goBack(); });
    QObject::connect(close, &QPushButton::clicked, widget, [widget] { widget->close(); });
    QObject::connect(impl_->browser, &QTextBrowser::anchorClicked, widget, [impl](const QUrl& url) {
        QString target = url.toString();
        // "panel:12" leaves "12" after six characters. Text that is no number becomes 0, and
        // addresses of other kinds are ignored.
        if (target.startsWith(QStringLiteral("panel:"))) {
            impl->go({HelpRequest::Kind::panel, target.mid(6).toInt()});
        }
    });
}

// Runs before impl_ is released, so no button or link handler can outlive the Impl it points to.
HelpViewer::~HelpViewer() {
    delete impl_->widget.data();
}

void HelpViewer::show(const HelpRequest& request) {
    impl_->go(request);
    QWidget* widget = impl_->widget;
    // Has to be read before show(), which would make it true; the placement below depends on it.
    const bool wasVisible = widget->isVisible();
    // Help asked for from a modal dialog belongs to that dialog: the dialog's modality does
    // not block it, so it can be scrolled, followed and closed while the dialog waits.
    QWidget* dialog = QApplication::activeModalWidget();
    // The help window cannot be its own transient parent.
    if (dialog == widget) dialog = nullptr;
    widget->show();
    // The native window exists once show() has run, hence the order. Passing null drops the tie to
    // an earlier dialog.
    widget->windowHandle()->setTransientParent(dialog != nullptr ? dialog->windowHandle()
                                                                 : nullptr);
    // A help window already open and clear of the dialog stays where the user put it.
    if (dialog != nullptr && (!wasVisible || overlapOnScreen(*widget, *dialog))) {
        placeBeside(*widget, *dialog);
    }
    widget->raise();
    widget->activateWindow();
}

bool HelpViewer::takesInput() const {
    return impl_->widget->isVisible() && !impl_->blockWatcher->blocked;
}

// False when the other window has no widget or either one is hidden. Frames that merely touch do
// not overlap.
bool HelpViewer::covers(const Window& other) const {
    QWidget* widget = detail::WindowAccess::widget(&other);
    return widget != nullptr && widget->isVisible() && impl_->widget->isVisible() &&
           overlapOnScreen(*impl_->widget, *widget);
}

int HelpViewer::currentPanel() const {
    return impl_->currentPanel;
}

std::string HelpViewer::shownText() const {
    return impl_->browser->toPlainText().toStdString();
}

// The history is kept, so after a later show Back still reaches the earlier texts.
void HelpViewer::close() {
    impl_->widget->close();
}

}  // namespace spulora::window
