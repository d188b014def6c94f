/*
 * Shows one page at a time below rows of major tabs, one for each section, and a row with the
 * minor tabs of the current section. addPage records a page under the same index in pages_ and in
 * the stack, then measures the tabs again. Tab clicks and the page keys go through
 * setCurrentIndex, which turns the stack, updates the tabs and calls onTurned. Tabs are positioned
 * by hand and not by a layout, so layOutTabs must have set the common tab size before
 * placeMajorTabs and showCurrentTabs use it.
 */
#include "window/notebook_widget.hpp"

#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace spulora::window {
namespace {

// One tab, drawn by the style as a tab of a tab bar above its page. A "&" in its text marks
// the mnemonic, which turns to its page like a click.
class TabButton final : public QAbstractButton {
public:
    TabButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
        setText(text);
        // The Tab key reaches a tab, but a mouse click does not move the focus to it.
        setFocusPolicy(Qt::TabFocus);
    }

    void setSelected(bool on) {
        selected_ = on;
        update();
    }
    void setPlace(QStyleOptionTab::TabPosition place) {
        place_ = place;
        update();
    }

    // As a tab bar sizes its tabs: the text and the style's room around it.
    QSize sizeHint() const override {
        QStyleOptionTab option;
        initOption(option);
        const QFontMetrics metrics = fontMetrics();
        // TextShowMnemonic leaves the "&" marker out of the measured width.
        const QSize contents(
            metrics.size(Qt::TextShowMnemonic, text()).width() +
                style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
            metrics.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
        return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionTab option;
        initOption(option);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }

private:
    // initFrom overwrites the option's state, so the selected flag has to be added after it.
    void initOption(QStyleOptionTab& option) const {
        option.initFrom(this);
        option.text = text();
        option.shape = QTabBar::RoundedNorth;
        option.position = place_;
        if (selected_) option.state |= QStyle::State_Selected;
    }

    bool selected_ = false;
    QStyleOptionTab::TabPosition place_ = QStyleOptionTab::OnlyOneTab;
};

// The cast is unchecked; it holds because addPage, which fills majors_ and the pages' minor tabs,
// creates nothing but TabButtons.
TabButton* asTab(QAbstractButton* button) {
    return static_cast<TabButton*>(button);
}

// In a row of three, columns 0, 1 and 2 give Beginning, Middle and End. The single tab is tested
// first, since column 0 would make it a Beginning.
QStyleOptionTab::TabPosition placeIn(int column, int columns) {
    if (columns == 1) return QStyleOptionTab::OnlyOneTab;
    if (column == 0) return QStyleOptionTab::Beginning;
    return column == columns - 1 ? QStyleOptionTab::End : QStyleOptionTab::Middle;
}

}  // namespace

NotebookWidget::NotebookWidget(QWidget* parent)
    : QWidget(parent),
      majorRow_(new QWidget(this)),
      minorRow_(new QWidget(this)),
      stack_(new QStackedWidget(this)) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(majorRow_);
    box->addWidget(minorRow_);
    box->addWidget(stack_, 1);
    stack_->setFrameShape(QFrame::StyledPanel);
    // Stays hidden until layOutTabs finds a page with a minor tab.
    minorRow_->hide();
}

int NotebookWidget::addPage(QWidget* page, const QString& majorTab, const QString& minorTab) {
    const int index = count();
    // The first page opens a section even without a major text, so every page has a section to
    // belong to.
    if (!majorTab.isEmpty() || majors_.empty()) {
        auto* tab = new TabButton(majorTab, majorRow_);
        const int section = static_cast<int>(majors_.size());
        majors_.push_back(tab);
        sectionStart_.push_back(index);
        // Captures the section's number; a click turns to the first page of that section.
        connect(tab, &QAbstractButton::clicked, this,
                [this, section] { setCurrentIndex(sectionStart_[section]); });
    }
    // The page joins the newest section. Adding major "A", then minor "x", then major "B" gives
    // sections 0, 0, 1 and section starts 0, 2.
    Page entry{static_cast<int>(majors_.size()) - 1, nullptr};
    if (!minorTab.isEmpty()) {
        entry.minor = new TabButton(minorTab, minorRow_);
        connect(entry.minor, &QAbstractButton::clicked, this,
                [this, index] { setCurrentIndex(index); });
    }
    pages_.push_back(entry);
    stack_->addWidget(page);
    // Sizes first: showCurrentTabs places the minor tabs with them.
    layOutTabs();
    showCurrentTabs();
    return index;
}

int NotebookWidget::currentIndex() const {
    return stack_->currentIndex();
}

void NotebookWidget::setCurrentIndex(int index) {
    // Turning to the current page is ignored too, so onTurned reports real changes only.
    if (index < 0 || index >= count() || index == currentIndex()) return;
    stack_->setCurrentIndex(index);
    showCurrentTabs();
    // Called last, when the stack and the tabs already show the new page.
    if (onTurned) onTurned(index);
}

// The first page of a section goes by its major tab's text, even if it has a minor tab as well.
QString NotebookWidget::tabText(int index) const {
    const Page& page = pages_.at(index);
    if (sectionStart_[page.section] == index) return majors_[page.section]->text();
    return minorTabText(index);
}

QString NotebookWidget::minorTabText(int index) const {
    const Page& page = pages_.at(index);
    return page.minor != nullptr ? page.minor->text() : QString();
}

// The tab that stands for the page: the major one for a section's first page and for a page
// without a minor tab.
QAbstractButton* NotebookWidget::tabOf(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    const Page& page = pages_[index];
    if (sectionStart_[page.section] == index || page.minor == nullptr) return majors_[page.section];
    return page.minor;
}

void NotebookWidget::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Page Down and Ctrl+Page Up turn to the next and the previous page.
    if (count() > 0 && event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp)) {
        const int step = event->key() == Qt::Key_PageDown ? 1 : -1;
        // Wraps around at both ends. Adding count() keeps the remainder from going negative: with
        // 5 pages, Page Up on page 0 gives (0 - 1 + 5) % 5 = 4.
        setCurrentIndex((currentIndex() + step + count()) % count());
        return;
    }
    QWidget::keyPressEvent(event);
}

// All tabs are at least as wide as the widest tab text needs. As many stand in a row as the
// notebook's width takes (its template's width or its widest page, whichever is more), in
// rows of nearly equal length, the longer ones first.
void NotebookWidget::layOutTabs() {
    tabWidth_ = 0;
    tabHeight_ = 0;
    std::vector<QAbstractButton*> all = majors_;
    for (const Page& page : pages_)
        if (page.minor != nullptr) all.push_back(page.minor);
    for (QAbstractButton* tab : all) {
        tabWidth_ = std::max(tabWidth_, tab->sizeHint().width());
        tabHeight_ = std::max(tabHeight_, tab->sizeHint().height());
    }
    // Uses the minimum width and not the present one, so resizing stretches the tabs but does not
    // change the number of rows.
    const int room = std::max(minimumWidth(), stack_->sizeHint().width());
    const int tabs = static_cast<int>(majors_.size());
    // The inner max calls guard against a division by zero and against an upper bound below 1.
    // With 7 tabs of 100 pixels and room for 450, 4 fit in a row, which makes 2 rows of 3 tabs;
    // the one left over goes to the first row: 4 and 3.
    const int perRow = std::clamp(room / std::max(1, tabWidth_), 1, std::max(1, tabs));
    const int rows = (tabs + perRow - 1) / perRow;
    rowLengths_.assign(static_cast<std::size_t>(rows), tabs / std::max(1, rows));
    for (int r = 0; r < tabs % std::max(1, rows); ++r) ++rowLengths_[static_cast<std::size_t>(r)];
    majorRow_->setFixedHeight(rows * tabHeight_);
    majorRow_->setMinimumWidth(std::min(tabs, perRow) * tabWidth_);
    const bool minors = all.size() > majors_.size();
    // Depends on all pages, not on the current section, so the page area does not jump when a
    // section has no minor tabs.
    minorRow_->setVisible(minors);
    if (minors) minorRow_->setFixedHeight(tabHeight_);
    placeMajorTabs();
}

// Each row of major tabs fills the notebook's width, its tabs sharing it equally.
void NotebookWidget::placeMajorTabs() {
    // Before the layout has run, the row may still be narrower than its minimum.
    const int width = std::max(majorRow_->width(), majorRow_->minimumWidth());
    std::size_t tab = 0;
    for (std::size_t row = 0; row < rowLengths_.size(); ++row) {
        const int inRow = rowLengths_[row];
        for (int column = 0; column < inRow && tab < majors_.size(); ++column, ++tab) {
            // Computing both edges from the full width spreads the rounding without gaps: 3 tabs
            // in 100 pixels have their edges at 0, 33, 66 and 100.
            const int left = width * column / inRow;
            const int right = width * (column + 1) / inRow;
            majors_[tab]->setGeometry(left, static_cast<int>(row) * tabHeight_, right - left,
                                      tabHeight_);
            asTab(majors_[tab])->setPlace(placeIn(column, inRow));
        }
    }
}

void NotebookWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeMajorTabs();
}

// The major tab of the current section is selected; the minor row shows that section's minor
// tabs, the current page's selected.
void NotebookWidget::showCurrentTabs() {
    const int current = currentIndex();
    // There is no current page while the stack is empty.
    if (current < 0) return;
    const int section = pages_[current].section;
    for (std::size_t i = 0; i < majors_.size(); ++i)
        asTab(majors_[i])->setSelected(static_cast<int>(i) == section);
    std::vector<QAbstractButton*> shown;
    for (const Page& page : pages_) {
        if (page.minor == nullptr) continue;
        if (page.section == section) {
            shown.push_back(page.minor);
        } else {
            page.minor->hide();
        }
    }
    const int columns = static_cast<int>(shown.size());
    for (int i = 0; i < columns; ++i) {
        // Minor tabs keep the common width and are not stretched to fill the row.
        shown[i]->setGeometry(i * tabWidth_, 0, tabWidth_, tabHeight_);
        asTab(shown[i])->setPlace(placeIn(i, columns));
        asTab(shown[i])->setSelected(shown[i] == pages_[current].minor);
        // Needed for tabs hidden while another section was current, and for those added after the
        // notebook was shown.
        shown[i]->show();
    }
}

}  // namespace spulora::window
