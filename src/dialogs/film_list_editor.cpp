/*
 * Edits one plain list of a film through two dialogs, a list editor and an entry dialog for a
 * single text. The entry dialog only reads the film and hands back a text; its callers then add,
 * replace or remove the entry. Removing by clearing the text and replacing both go through
 * editFilmListEntry, which also works without the list editor. After a change the list editor
 * refills its box from the film, so line numbers and entry indexes stay equal.
 */
#include "dialogs/film_list_editor.hpp"

#include <optional>

#include "db/stored_text.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/film_form.hpp"
#include "dialogs/stored_text_input.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

// The template ids of the two dialogs that belong to one list: its editor and its entry dialog.
struct ListDialogs {
    int list;
    int entry;
};

ListDialogs dialogsOf(ListField list) {
    switch (list) {
        case ListField::Categories:
            return {ids::kCategoryListDialog, ids::kCategoryEntryDialog};
        case ListField::Files:
            return {ids::kFileListDialog, ids::kFileEntryDialog};
        case ListField::Pictures:
            break;
    }
    return {ids::kPictureListDialog, ids::kPictureEntryDialog};
}

// One entry: the text in 101 (with the suggestions of a category), the list's entries in 105.
// "~Ok" keeps the trimmed text; a refused one keeps the dialog open.
class ListEntryDialog : public window::Dialog {
public:
    // The text is copied into text_, so the dialog edits its own copy while the film's entry stays
    // as it was.
    ListEntryDialog(ListField list, const FilmRecord& film, std::string_view text,
                    const DefaultsList& suggestions, window::Window* owner)
        : window::Dialog(resources::dialogTemplate(dialogsOf(list).entry), owner),
          list_(list),
          film_(film),
          suggestions_(suggestions),
          text_(text) {}

    // Holds the starting text until Ok replaces it, so it is a result only when run() has returned
    // kOk.
    const String255& text() const { return text_; }

protected:
    void onInit() override {
        if (list_ == ListField::Categories) {
            window::ListBox offered = list(ids::kListEntryField);
            for (const String255& entry : suggestions_.entries) offered.insert(entry);
        }
        // The longest entry the list keeps: its line of a database file holds 255 bytes.
        int limit = static_cast<int>(storedTextLimit(storedTextOf(list_)));
        // An entry that is already longer than the limit widens the field, so opening it does not
        // cut it.
        setTextLimitFitting(*this, ids::kListEntryField, limit, text_);
        setText(ids::kListEntryField, text_);
        // The box under kCastList shows the list's present entries here, for reference while
        // typing.
        fillPlainList(*this, ids::kCastList, film_, list_);
        setFocus(ids::kListEntryField);
    }

    void onCommand(int id) override {
        // Every command but Ok ends with the same result, which leaves entryDialog just two cases
        // to tell apart.
        if (id != ids::kOk) {
            dismiss(ids::kCancel);
            return;
        }
        String255 text(trimBlanks(getText(ids::kListEntryField)));
        // Empty means no entry (or, editing, none any more), which the caller handles.
        if (!text.empty() && !acceptStoredText(*this, ids::kListEntryField,
                                               checkStoredText(storedTextOf(list_), text)))
            return;
        text_ = std::move(text);
        dismiss(ids::kOk);
    }

private:
    ListField list_;
    const FilmRecord& film_;
    const DefaultsList& suggestions_;
    String255 text_;
};

// The entry dialog showing `text`: the trimmed text after "~Ok", nothing after "~Abbruch".
std::optional<String255> entryDialog(ListField list, const FilmRecord& film, std::string_view text,
                                     const DefaultsList& suggestions, window::Window* owner) {
    ListEntryDialog dialog(list, film, text, suggestions, owner);
    if (dialog.run() != ids::kOk) return std::nullopt;
    // Returned by value, since the dialog is destroyed on leaving the function.
    return dialog.text();
}

// The list editor: list 105 shows the entries and is refreshed after every change, with the
// changed entry selected.
class FilmListDialog : public window::Dialog {
public:
    FilmListDialog(ListField list, FilmRecord& film, const DefaultsList& suggestions,
                   window::Window* owner)
        : window::Dialog(resources::dialogTemplate(dialogsOf(list).list), owner),
          list_(list),
          film_(film),
          suggestions_(suggestions) {}

protected:
    void onInit() override { refresh(-1); }

    void onCommand(int id) override {
        switch (id) {
            case ids::kEnterButton:
                enterNew();
                return;
            case ids::kEditButton:
                editSelected();
                return;
            case ids::kDeleteButton:
                deleteSelected();
                return;
            default:
                // Ending undoes nothing: additions, edits and deletions are in the film already.
                dismiss(ids::kEnd);
        }
    }

    void onDoubleClick(int) override { editSelected(); }

private:
    // Refilling drops the selection, so it is set again here. An index outside the list, such as
    // -1 for none, selects nothing.
    void refresh(int select) {
        fillPlainList(*this, ids::kCastList, film_, list_);
        if (select >= 0 && select < static_cast<int>(film_.listSize(list_)))
            list(ids::kCastList).select(select);
    }

    void enterNew() {
        auto text = entryDialog(list_, film_, "", suggestions_, this);
        // Cancelling and confirming an empty text both leave the list unchanged.
        if (!text || text->empty()) return;
        film_.addToList(list_, *text);
        // Entries keep the order in which they were entered, so the new one is the last line.
        refresh(static_cast<int>(film_.listSize(list_)) - 1);
    }

    void editSelected() {
        int line = list(ids::kCastList).selected();
        // False means that no line was selected or the entry dialog was cancelled; the box is then
        // still right and keeps its selection.
        if (!editFilmListEntry(list_, film_, line, suggestions_, this)) return;
        refresh(std::min(line, static_cast<int>(film_.listSize(list_)) - 1));
    }

    // Without a question, as the cast editors delete; the line that follows is selected.
    void deleteSelected() {
        int line = list(ids::kCastList).selected();
        if (line < 0 || static_cast<std::size_t>(line) >= film_.listSize(list_)) return;
        film_.removeListEntry(list_, static_cast<std::size_t>(line));
        // The size is made an int before 1 is subtracted, so deleting the only entry gives min(0,
        // -1), which is -1, and refresh selects nothing.
        refresh(std::min(line, static_cast<int>(film_.listSize(list_)) - 1));
    }

    ListField list_;
    FilmRecord& film_;
    const DefaultsList& suggestions_;
};

}  // namespace

void editFilmList(ListField list, FilmRecord& film, const DefaultsList& suggestions,
                  window::Window* owner) {
    FilmListDialog(list, film, suggestions, owner).run();
}

bool editFilmListEntry(ListField list, FilmRecord& film, int index, const DefaultsList& suggestions,
                       window::Window* owner) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= film.listSize(list)) return false;
    auto i = static_cast<std::size_t>(index);
    auto text = entryDialog(list, film, film.listEntry(list, i), suggestions, owner);
    // No text means cancelled and changes nothing, while an empty text means confirmed after
    // clearing and removes the entry below.
    if (!text) return false;
    if (text->empty()) {
        film.removeListEntry(list, i);
    } else {
        film.setListEntry(list, i, *text);
    }
    return true;
}

}  // namespace spulora
