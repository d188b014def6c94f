#pragma once

// Private to the window layer: the notebook control.
//
// Every tab stays visible: the major tabs stand in as many rows above the pages as the
// notebook's width needs (the width its template and its widest page give it), each row
// filling that width. A page may belong to the section of the major tab before it;
// the minor tabs of the current section stand in a row of their own below the major tabs.

#include <QAbstractButton>
#include <QStackedWidget>
#include <QWidget>
#include <functional>
#include <vector>

namespace spulora::window {

class NotebookWidget final : public QWidget {
public:
    explicit NotebookWidget(QWidget* parent);

    // Adds a page. An empty major text puts it into the section of the page before; a minor
    // text gives it a tab in the minor row. Returns its index.
    int addPage(QWidget* page, const QString& majorTab, const QString& minorTab);
    int count() const { return static_cast<int>(pages_.size()); }
    int currentIndex() const;
    // Turns to a page; calls onTurned when the page on top changed.
    void setCurrentIndex(int index);
    // The major tab's text of a page, or its minor tab's when it has no major tab.
    QString tabText(int index) const;
    QString minorTabText(int index) const;
    // The tab a user clicks for the page from anywhere: the major tab for the first page of a
    // section, else its minor tab (shown while its section is on top); nullptr for no page.
    QAbstractButton* tabOf(int index) const;
    QAbstractButton* sectionTabOf(int index) const { return majors_[pages_.at(index).section]; }
    bool hasMinorTab(int index) const { return pages_.at(index).minor != nullptr; }

    std::function<void(int)> onTurned;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Page {
        int section = 0;                   // index of its major tab in majors_
        QAbstractButton* minor = nullptr;  // its minor tab, if it has one
    };

    void layOutTabs();
    void placeMajorTabs();
    void showCurrentTabs();

    QWidget* majorRow_;
    QWidget* minorRow_;
    QStackedWidget* stack_;
    std::vector<QAbstractButton*> majors_;
    std::vector<int> sectionStart_;  // first page of each section
    std::vector<Page> pages_;
    std::vector<int> rowLengths_;  // major tabs per row, from the top
    int tabWidth_ = 0;
    int tabHeight_ = 0;
};

}  // namespace spulora::window
