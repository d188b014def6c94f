/*
 * Runs the three assistants, each starting with a small dialog whose cancel ends it with false.
 * The numbering assistant applies one change to the cassette numbers. The actor and crew
 * assistants build a name index from the films and show it in a notebook, the crew one optionally
 * by way of a list of professions. Whether films changed travels back through the notebook's
 * context or a dialog flag to the return value, by which the caller learns of it.
 */
#include "assist/assistants.hpp"

#include <optional>

#include "assist/cassette_numbering.hpp"
#include "assist/name_list_notebook.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

namespace spulora {

namespace {

// Template 18; the choice is read on "~Ok".
class NumberingDialog : public window::Dialog {
public:
    explicit NumberingDialog(window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kNumberingDialog), owner) {}

    NumberingKind kind = NumberingKind::renumber;
    // Stays 0 unless the dialog ends with Ok; applyNumbering treats 0 as nothing to do.
    std::int16_t number = 0;

protected:
    void onInit() override {
        check(101);
        setFocus(105);
    }
    void onCommand(int id) override {
        if (id == ids::kOk) {
            // When neither 101 nor 102 is checked, the third choice applies, which deletes the
            // films of the given cassette number.
            kind = isChecked(101)   ? NumberingKind::renumber
                   : isChecked(102) ? NumberingKind::insert
                                    : NumberingKind::remove;
            number = numberingInput(getText(105));
        }
        dismiss(id);
    }
};

// Template 16: the role filter and the optional initial letter.
class ActorStartDialog : public window::Dialog {
public:
    explicit ActorStartDialog(window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kActorAssistantDialog), owner) {}

    RoleFilter roles = RoleFilter::leadRoles;
    std::optional<char> initial;

protected:
    void onInit() override { check(101); }
    void onCommand(int id) override {
        if (id == ids::kOk) {
            roles = isChecked(101)   ? RoleFilter::leadRoles
                    : isChecked(102) ? RoleFilter::supportingRoles
                                     : RoleFilter::allRoles;
            std::string letter = getText(106);
            // Only the first character counts: "Be" gives 'B'. An empty field leaves the value
            // unset, which is distinct from any letter.
            if (!letter.empty()) initial = letter[0];
        }
        dismiss(id);
    }
};

// Template 20: 1 for the professions, 2 for the crew names.
class CrewStartDialog : public window::Dialog {
public:
    explicit CrewStartDialog(window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kCrewAssistantDialog), owner) {}

    bool professions = true;

protected:
    void onInit() override { check(101); }
    void onCommand(int id) override {
        if (id == ids::kOk) professions = isChecked(101);
        dismiss(id);
    }
};

int firstLetterOf(std::optional<char> initial) {
    if (!initial) return 0;
    int letter = nameLetterIndex(static_cast<unsigned char>(*initial));
    // No initial and a character without a letter index both give 0, so the notebook always gets a
    // start index that is not negative.
    return letter < 0 ? 0 : letter;
}

// Shows the crew names of one profession (all for the empty text); true when films changed.
bool showCrewNames(std::string_view profession, FilmCollection& films, PrinterDevice& printer,
                   const PrintSettings& printSettings, window::Window* owner) {
    NameIndex index;
    buildCrewIndex(index, profession, films);
    // The index must be built before the notebook is made from this context, and the context must
    // live until filmsChanged has been read after run.
    NameListContext context{index, films, printer, printSettings, NameKind::crew};
    NameListNotebook notebook(context, 0, owner);
    std::string title = "Mitarbeiterliste";
    // The heading names the profession if there is one: "Kamera" gives "Mitarbeiterliste: Kamera",
    // the empty text just "Mitarbeiterliste".
    if (!profession.empty()) {
        title += ": ";
        title += profession;
    }
    notebook.setTitle(title);
    notebook.run();
    return context.filmsChanged;
}

// Template 21: the professions in byte order; "~Namen" lists the names of the selected one,
// a double click renames it in every film.
class ProfessionListDialog : public window::Dialog {
public:
    ProfessionListDialog(FilmCollection& films, PrinterDevice& printer,
                         const PrintSettings& printSettings, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kProfessionListDialog), owner),
          films_(films),
          printer_(printer),
          printSettings_(printSettings) {
        // Built here because onInit already fills the list box from it.
        buildProfessionList(index_, films_);
    }

    bool filmsChanged() const { return filmsChanged_; }

protected:
    void onInit() override { fill(-1); }
    void onCommand(int id) override {
        if (id == ids::kNamesButton) {
            int selected = list(100).selected();
            // Nothing is selected at first, since onInit fills the list with -1; the button then
            // does nothing.
            if (selected < 0) return;
            // A copy: the list may change while the names are shown.
            std::string profession = index_.professions[static_cast<std::size_t>(selected)];
            if (showCrewNames(profession, films_, printer_, printSettings_, this)) {
                // The flag is only ever set, so a later look at names without a change does not
                // lose an earlier one.
                filmsChanged_ = true;
            }
            return;
        }
        dismiss(id);
    }
    void onDoubleClick(int controlId) override {
        if (controlId == 100) rename();
    }

private:
    void fill(int select) {
        window::ListBox lines = list(100);
        // The lines go in exactly in the order of the vector, so a selected row number serves
        // directly as an index into it. Refill after each change of the vector, or rows and
        // professions drift apart.
        lines.setLines(index_.professions);
        setText(102, formatNumber(static_cast<long>(index_.professions.size())));
        if (select >= 0) {
            lines.select(select);
            lines.setTop(select);
        }
    }
    void rename() {
        int selected = list(100).selected();
        if (selected < 0) return;
        // Copied, not referenced: renameInSortedList changes the vector, while the old text is
        // still needed afterwards to rename it in the films.
        const std::string oldText = index_.professions[static_cast<std::size_t>(selected)];
        // Captures oldText and the films by reference, which is fine because the check is used
        // while this method is still running.
        RenameCheck check = [&](std::string_view text, bool) {
            return checkRename(StoredText::crewProfession, filmsOf(films_), oldText, text);
        };
        std::string newText;
        // An unchanged text changes no film.
        if (!askNewTitle(oldText, check, newText, this) || newText == oldText) return;
        int at = renameInSortedList(index_.professions, oldText, newText);
        // A negative position ends the rename before any film is touched, so the list is updated
        // first and the films only after it succeeded.
        if (at < 0) return;
        films_.renameProfessionInAll(oldText, newText);
        filmsChanged_ = true;
        // The new text may sort elsewhere, so the list is refilled and the renamed entry selected
        // and scrolled to at its new row.
        fill(at);
    }

    FilmCollection& films_;
    PrinterDevice& printer_;
    const PrintSettings& printSettings_;
    NameIndex index_;
    bool filmsChanged_ = false;
};

}  // namespace

bool runNumberingAssistant(FilmCollection& films, window::Window* owner) {
    NumberingDialog dialog(owner);
    if (dialog.run() != ids::kOk) return false;
    NumberingResult result = applyNumbering(films, dialog.kind, dialog.number);
    if (result == NumberingResult::noRoom) MessageDialog(ids::kNumberingNoRoomDialog, owner).run();
    // A refused insert and a number of 0 both count as no change, so the caller gets true only
    // when the numbering was applied.
    return result == NumberingResult::changed;
}

bool runActorAssistant(FilmCollection& films, PrinterDevice& printer,
                       const PrintSettings& printSettings, window::Window* owner) {
    ActorStartDialog start(owner);
    if (start.run() != ids::kOk) return false;
    NameIndex index;
    buildActorIndex(index, start.initial, start.roles, films);
    NameListContext context{index, films, printer, printSettings, NameKind::actors};
    NameListNotebook(context, firstLetterOf(start.initial), owner).run();
    return context.filmsChanged;
}

bool runCrewAssistant(FilmCollection& films, PrinterDevice& printer,
                      const PrintSettings& printSettings, window::Window* owner) {
    CrewStartDialog start(owner);
    if (start.run() != ids::kOk) return false;
    // The empty profession stands for the whole crew, so this path skips the profession list.
    if (!start.professions) return showCrewNames("", films, printer, printSettings, owner);
    ProfessionListDialog dialog(films, printer, printSettings, owner);
    dialog.run();
    return dialog.filmsChanged();
}

}  // namespace spulora
