/*
 * Edits which columns a table shows and the filter of a single column. Both edit functions give
 * their dialog a copy, which it changes on kOk, and write that copy back only when run returns
 * kOk, so a cancelled dialog changes nothing for the caller. The filter controls are filled,
 * checked and read by free functions, which lets other dialogs with the same control ids use them.
 */
#include "table/table_dialogs.hpp"

#include "dialogs/film_form.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/number_field_check.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

class ColumnsDialog : public window::Dialog {
public:
    ColumnsDialog(TableSettings& settings, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTableColumnsDialog), owner), settings_(settings) {}

protected:
    void onInit() override {
        // Flag i belongs to check box kFirstColumnFlag + i, here and when the boxes are read back.
        // The title column has no flag and so no box.
        for (int i = 0; i < kTableFlagCount; ++i)
            check(ids::kFirstColumnFlag + i, settings_.columnShown[i] != 0);
    }
    void onCommand(int id) override {
        if (id == ids::kOk) {
            for (int i = 0; i < kTableFlagCount; ++i)
                settings_.columnShown[i] = isChecked(ids::kFirstColumnFlag + i) ? 1 : 0;
        }
        dismiss(id);
    }

private:
    TableSettings& settings_;
};

class FilterDialog : public window::Dialog {
public:
    FilterDialog(ColumnFilter& filter, TableColumn column, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kTableFilterDialog), owner),
          filter_(filter),
          column_(column) {}

protected:
    void onInit() override {
        setTitle(filter_.name);
        showFilterControls(*this, filter_);
    }
    void onCommand(int id) override {
        if (id == ids::kOk) {
            // The text is checked before anything is written to filter_, so a refused text leaves
            // the filter unchanged. Returning without dismiss keeps the dialog open.
            if (!acceptFilterText(getText(ids::kFilterText), filter_, column_, this)) {
                setFocus(ids::kFilterText);
                return;
            }
            readFilterControls(*this, filter_);
        }
        dismiss(id);
    }

private:
    ColumnFilter& filter_;
    TableColumn column_;
};

}  // namespace

void showFilterControls(window::Dialog& dialog, const ColumnFilter& filter) {
    // A longer text from the settings file is shown whole, so that it is kept unchanged.
    setTextLimitFitting(dialog, ids::kFilterText, resources::kFilterTextLimit, filter.text);
    dialog.setText(ids::kFilterText, filter.text);
    dialog.check(ids::kFilterCaseSensitive, filter.caseSensitive != 0);
    // The box shows the stored case flag even while it is disabled, because readFilterControls
    // reads it back in either state.
    dialog.enable(ids::kFilterCaseSensitive, filter.caseOption != 0);
    dialog.check(filter.include != 0 ? ids::kFilterInclude : ids::kFilterExclude);
}

void readFilterControls(const window::Dialog& dialog, ColumnFilter& filter) {
    filter.text = dialog.getText(ids::kFilterText);
    // Include is read from its own button alone; whenever that one is not checked, the filter
    // excludes.
    filter.caseSensitive = dialog.isChecked(ids::kFilterCaseSensitive) ? 1 : 0;
    filter.include = dialog.isChecked(ids::kFilterInclude) ? 1 : 0;
}

bool editColumnsDialog(TableSettings& settings, window::Window* owner) {
    TableSettings copy = settings;
    if (ColumnsDialog(copy, owner).run() != ids::kOk) return false;
    settings = copy;
    return true;
}

bool acceptFilterText(std::string_view text, const ColumnFilter& filter, TableColumn column,
                      window::Window* owner) {
    // The short circuit keeps the number check, and with it the message, away from text columns.
    return !isNumberColumn(column) || acceptNumberCriterion(text, filter.name, owner);
}

bool editFilterDialog(ColumnFilter& filter, TableColumn column, window::Window* owner) {
    ColumnFilter copy = filter;
    if (FilterDialog(copy, column, owner).run() != ids::kOk) return false;
    filter = copy;
    return true;
}

}  // namespace spulora
