/*
 * Lets the user edit the lists of default values, one notebook page per list, with a small dialog
 * for the text of a single entry. editDefaultsLists copies the caller's lists into a
 * DefaultsDialog, whose pages hold references into that copy and change it at once. Entering and
 * editing go through defaultEntryDialog, which yields a text only once it has been accepted. The
 * caller's lists are overwritten in one assignment at the end, and only when the dialog was closed
 * with kEnd.
 */
#include "prefs/defaults_dialog.hpp"

#include <algorithm>

#include "db/stored_text.hpp"
#include "dialogs/film_form.hpp"
#include "dialogs/stored_text_input.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

// Dialog 36: "~Ok" follows the field after every key.
class DefaultEntryDialog : public window::Dialog {
public:
    DefaultEntryDialog(std::string_view text, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kDefaultEntryDialog), owner), text_(text) {}

    const String255& text() const { return text_; }

protected:
    // The limit is set before the text, so that the field already has room for a long one.
    // updateOk reads the field and therefore comes after setText.
    void onInit() override {
        // A longer value read from the settings file is shown whole.
        setTextLimitFitting(*this, ids::kDefaultEntryField, window::kDefaultTextLimit, text_);
        setText(ids::kDefaultEntryField, text_);
        setFocus(ids::kDefaultEntryField);
        updateOk();
    }
    void onControl(int, window::Notification) override { updateOk(); }
    void onCommand(int id) override {
        if (id == ids::kOk) {
            String255 text = getText(ids::kDefaultEntryField);
            if (text.empty()) return;  // Enter on an empty field
            // The settings file must give the value back: one shaped like a tag would end
            // the list there.
            if (!acceptStoredText(*this, ids::kDefaultEntryField,
                                  checkStoredText(StoredText::defaultValue, text)))
                return;
            // text_ changes only here, after the check; a refused text returns above and leaves
            // the dialog open for another try.
            text_ = std::move(text);
        }
        // Ids other than kOk come here directly and end the dialog with text_ as it was given.
        dismiss(id);
    }

private:
    void updateOk() { enable(ids::kOk, !getText(ids::kDefaultEntryField).empty()); }

    String255 text_;
};

// A page of dialog 600: the list in list box 101, newest entry at the top.
class DefaultsPage : public window::Dialog {
public:
    DefaultsPage(DefaultsList& list, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kDefaultsPage), owner), list_(list) {}

protected:
    // From here on row i of the box stands for entries[i]; entering, editing and deleting change
    // both together to keep it so. This relies on insert without a position appending the row.
    void onInit() override {
        window::ListBox box = list(ids::kPrefsList);
        for (const String255& entry : list_.entries) box.insert(entry);
    }
    void onCommand(int id) override {
        switch (id) {
            case ids::kEnterButton:
                enterEntry();
                break;
            case ids::kEditButton:
                editEntry();
                break;
            case ids::kDeleteButton:
                deleteEntry();
                break;
            default:
                break;
        }
    }
    void onDoubleClick(int) override { editEntry(); }

private:
    // With A and B listed, entering C gives C, A, B in both the vector and the box, and C is
    // selected. A text already in the list is not turned away.
    void enterEntry() {
        auto text = defaultEntryDialog("", this);
        if (!text) return;
        list_.entries.insert(list_.entries.begin(), *text);
        window::ListBox box = list(ids::kPrefsList);
        box.select(box.insert(*text, 0));
    }
    // Serves both the button and the double-click. A negative index means that no row is selected,
    // and must be caught before it reaches the vector.
    void editEntry() {
        window::ListBox box = list(ids::kPrefsList);
        int index = box.selected();
        if (index < 0) return;
        auto text = defaultEntryDialog(list_.entries[index], this);
        if (!text) return;
        list_.entries[index] = *text;
        box.setItemText(index, *text);
        box.select(index);
    }
    void deleteEntry() {
        window::ListBox box = list(ids::kPrefsList);
        int index = box.selected();
        if (index < 0) return;
        list_.entries.erase(list_.entries.begin() + index);
        box.remove(index);
        // The row above takes the selection: deleting row 2 selects row 1. After row 0 no
        // selection is set here.
        if (index > 0) box.select(index - 1);
    }

    DefaultsList& list_;
};

// The pages edit the dialog's own copies; only "~Ende" hands them on.
class DefaultsDialog : public window::Dialog {
public:
    DefaultsDialog(const DefaultsLists& lists, int firstPage, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kDefaultsDialog), owner),
          working_(lists),
          firstPage_(firstPage),
          sound_(working_.soundTypes, this),
          picture_(working_.pictureFormats, this),
          country_(working_.countries, this) {}

    const DefaultsLists& working() const { return working_; }

protected:
    void onInit() override {
        window::Notebook pages = notebook(ids::kPrefsNotebook);
        pages.addPage(sound_, "~Ton", "Tonartvorgaben bearbeiten");
        pages.addPage(picture_, "~Bild", "Bildformatvorgaben bearbeiten");
        pages.addPage(country_, "~Land", "Landvorgaben bearbeiten");
        // Page numbers count from 1 and turnTo from 0, so page 2 becomes index 1. The clamp needs
        // the page count and so has to follow the addPage calls.
        pages.turnTo(std::clamp(firstPage_, 1, pages.pageCount()) - 1);
    }

private:
    // Members are initialised in the order they stand here. The pages bind references into
    // working_, so it stays ahead of them.
    DefaultsLists working_;
    int firstPage_;
    DefaultsPage sound_;
    DefaultsPage picture_;
    DefaultsPage country_;
};

}  // namespace

std::optional<String255> defaultEntryDialog(std::string_view text, window::Window* owner) {
    DefaultEntryDialog dialog(text, owner);
    if (dialog.run() != ids::kOk) return std::nullopt;
    return dialog.text();
}

// The numbers follow the order in which DefaultsDialog::onInit adds its pages; when a page moves
// there, its number here must change with it.
int defaultsFirstPage(int command) {
    switch (command) {
        case ids::kCmdDefaultsPicture:
            return 2;
        case ids::kCmdDefaultsCountry:
            return 3;
        default:
            return 1;
    }
}

bool editDefaultsLists(DefaultsLists& lists, int firstPage, window::Window* owner) {
    DefaultsDialog dialog(lists, firstPage, owner);
    if (dialog.run() != ids::kEnd) return false;
    lists = dialog.working();
    return true;
}

}  // namespace spulora
