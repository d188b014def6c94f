#include "table/table_settings_dialog.hpp"

#include <array>
#include <memory>
#include <string>

#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "table/table_dialogs.hpp"
#include "window/dialog.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

constexpr int kFirstKeyButton = 100;  // radio button of sort key 1
constexpr int kSortKeyCount = 9;

// Each page keeps its own copy of what it edits and writes its controls into that copy
// whenever the user changes one of them; "~Ok" collects the copies.

// Page "~Spalten": the eleven column flags.
class ColumnsPage : public window::Dialog {
public:
    ColumnsPage(const TableSettings& settings, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTableColumnsPage), owner), copy_(settings) {}
    const TableSettings& copy() const { return copy_; }

protected:
    void onInit() override {
        for (int i = 0; i < kTableFlagCount; ++i)
            check(ids::kFirstColumnFlag + i, copy_.columnShown[i] != 0);
    }
    void onControl(int, window::Notification) override {
        for (int i = 0; i < kTableFlagCount; ++i) {
            copy_.columnShown[i] = isChecked(ids::kFirstColumnFlag + i) ? 1 : 0;
        }
    }

private:
    TableSettings copy_;
};

// Page "S~ortieren": the sort key 1 to 9.
class SortPage : public window::Dialog {
public:
    SortPage(SortKey key, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTableSortPage), owner), key_(key) {}
    SortKey key() const { return key_; }

protected:
    void onInit() override {
        const int index = static_cast<int>(key_) - 1;
        if (index >= 0 && index < kSortKeyCount) check(kFirstKeyButton + index);
    }
    void onControl(int, window::Notification) override {
        for (int i = 0; i < kSortKeyCount; ++i) {
            if (isChecked(kFirstKeyButton + i)) key_ = static_cast<SortKey>(i + 1);
        }
    }

private:
    SortKey key_;
};

// A filter page (template 850): one column filter. It writes back only once it has been on
// top, so a page the user never saw hands back exactly what it was given.
class FilterPage : public window::Dialog {
public:
    FilterPage(const ColumnFilter& filter, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTableFilterPage), owner), filter_(filter) {}
    const ColumnFilter& filter() const { return filter_; }
    void markShown() { shown_ = true; }

protected:
    void onInit() override { showFilterControls(*this, filter_); }
    void onControl(int, window::Notification) override {
        if (shown_) readFilterControls(*this, filter_);
    }

private:
    ColumnFilter filter_;
    bool shown_ = false;
};

struct FilterTab {
    std::string tab;
    std::string status;
};

// Tabs and status texts of filters 1 to 11, in page order.
const std::array<FilterTab, kTableFilterCount>& filterTabs() {
    static const std::array<FilterTab, kTableFilterCount> tabs{{
        {"~Kassetten-Nr.", "Filter für die Kassettennummer bearbeiten"_cp},
        {"~Reihenfolge", "Filter für die Reihenfolge bearbeiten"_cp},
        {"~Filmtitel", "Filter für den Filmtitel bearbeiten"_cp},
        {"~Produzent", "Filter für den Produzenten bearbeiten"_cp},
        {"Re~gie", "Filter für die Regie bearbeiten"_cp},
        {"~Tonart", "Filter für die Tonart bearbeiten"_cp},
        {"~Bildformat", "Filter für das Bildformat bearbeiten"_cp},
        {"SP/~LP", "Filter für SP/LP bearbeiten"_cp},
        {"L~and", "Filter für das Herstellungsland bearbeiten"_cp},
        {"~Jahr", "Filter für das Herstellungsjahr bearbeiten"_cp},
        {"Lauf~zeit", "Filter für die Laufzeit bearbeiten"_cp},
    }};
    return tabs;
}

constexpr int kFirstFilterPage = 2;  // notebook index of filter 1

class TableSettingsDialog : public window::Dialog {
public:
    TableSettingsDialog(const TableSettings& settings, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTableSettingsDialog), owner),
          settings_(settings),
          columns_(settings, this),
          sort_(settings.sortKey, this) {
        for (int i = 0; i < kTableFilterCount; ++i) {
            filters_[i] = std::make_unique<FilterPage>(settings.filters[i], this);
        }
    }

    const TableSettings& settings() const { return settings_; }

protected:
    void onInit() override {
        window::Notebook pages = notebook(ids::kTableSettingsNotebook);
        pages.addPage(columns_, "~Spalten", "Einstellung der Spalten ändern"_cp);
        pages.addPage(sort_, "S~ortieren", "Das Sortierkriterium ändern"_cp);
        for (int i = 0; i < kTableFilterCount; ++i) {
            pages.addPage(*filters_[i], filterTabs()[i].tab, filterTabs()[i].status);
        }
        pages.turnTo(0);
    }

    void onControl(int id, window::Notification what) override {
        if (id != ids::kTableSettingsNotebook || what != window::Notification::pageTurned) return;
        const int page = notebook(ids::kTableSettingsNotebook).currentPage() - kFirstFilterPage;
        if (page >= 0 && page < kTableFilterCount) filters_[page]->markShown();
    }

    void onCommand(int id) override {
        if (id == ids::kOk) {
            if (!numberFiltersAccepted()) return;
            collect();
        }
        dismiss(id);
    }

private:
    // A number filter that fits no number form is named in a message; its page comes to the
    // top with the focus in its text.
    bool numberFiltersAccepted() {
        for (int i = 0; i < kTableFilterCount; ++i) {
            const ColumnFilter& filter = filters_[i]->filter();
            if (acceptFilterText(filter.text, filter, filterColumn(i + 1), this)) continue;
            notebook(ids::kTableSettingsNotebook).turnTo(kFirstFilterPage + i);
            filters_[i]->markShown();
            filters_[i]->setFocus(ids::kFilterText);
            return false;
        }
        return true;
    }

    // Column flags, sort key and the filters in page order; the second sort key stays, and the
    // pages change no filter's name or case option.
    void collect() {
        settings_.columnShown = columns_.copy().columnShown;
        settings_.sortKey = sort_.key();
        for (int i = 0; i < kTableFilterCount; ++i) settings_.filters[i] = filters_[i]->filter();
    }

    TableSettings settings_;
    ColumnsPage columns_;
    SortPage sort_;
    std::array<std::unique_ptr<FilterPage>, kTableFilterCount> filters_;
};

}  // namespace

bool editTableSettings(TableSettings& settings, window::Window* owner) {
    TableSettingsDialog dialog(settings, owner);
    if (dialog.run() != ids::kOk) return false;
    settings = dialog.settings();
    return true;
}

}  // namespace spulora
