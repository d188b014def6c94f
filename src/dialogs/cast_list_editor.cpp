/*
 * Runs the list editor for a film's actors or crew as a series of short-lived dialogs. Each button
 * handler works on the caller's film through a reference and reports whether it changed something;
 * a change closes the dialog with the button's id. The loop in editList then builds a fresh
 * dialog, whose onInit fills the list again, and stops only at kEnd. This keeps list positions
 * usable as indexes into the film, which editing and deleting depend on.
 */
#include "dialogs/cast_list_editor.hpp"

#include <optional>
#include <string>
#include <vector>

#include "db/clipboard_form.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/cast_entry_dialogs.hpp"
#include "dialogs/film_clipboard.hpp"
#include "dialogs/film_form.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

enum class Cast { actors, crew };

// One opening of the list editor. It ends with the id of the button whose change it made
// (the caller then reopens it) or with "E~nde" (201).
class CastListDialog : public window::Dialog {
public:
    CastListDialog(Cast cast, FilmRecord& film, window::Window* owner,
                   CastEditorTemplates templates)
        : window::Dialog(resources::dialogTemplate(templates.list), owner),
          cast_(cast),
          entryTemplate_(templates.entry),
          film_(film) {}

protected:
    void onInit() override {
        if (cast_ == Cast::actors) {
            fillActorList(*this, ids::kCastList, film_);
        } else {
            fillCrewList(*this, ids::kCastList, film_);
        }
    }

    // A handler that returns false leaves the dialog open as it is, for example after a cancelled
    // entry or with no line selected.
    void onCommand(int id) override {
        bool changed = false;
        switch (id) {
            case ids::kEnterButton:
                changed = enterNew();
                break;
            case ids::kEditButton:
                changed = editSelected();
                break;
            case ids::kDeleteButton:
                changed = deleteSelected();
                break;
            case ids::kPasteButton:
                changed = paste();
                break;
            // Every other id is turned into kEnd, because editList would reopen the editor for any
            // other result.
            default:
                dismiss(ids::kEnd);
                return;
        }
        if (changed) dismiss(id);
    }

    // The argument is ignored; the line comes from the list's selection. Closing with the edit
    // button's id makes a double click end like that button.
    void onDoubleClick(int) override {
        if (editSelected()) dismiss(ids::kEditButton);
    }

private:
    bool enterNew() {
        if (cast_ == Cast::actors) {
            ActorValues values;
            // The entry dialog also returns kOk when the name was left blank, so the name is
            // tested separately before anything is added.
            if (actorEntryDialog(values, film_, this, entryTemplate_) != ids::kOk ||
                values.name.empty())
                return false;
            film_.addActor(values.name, values.role, values.isLead);
        } else {
            CrewValues values;
            if (crewEntryDialog(values, film_, this, entryTemplate_) != ids::kOk ||
                values.name.empty())
                return false;
            film_.addCrewMember(values.profession, values.name);
        }
        return true;
    }

    // A confirmed entry dialog counts as a change, also when nothing was altered.
    bool editSelected() {
        // May be -1 when no line is selected; editActor and editCrewMember check the index
        // themselves and return false.
        int line = list(ids::kCastList).selected();
        return cast_ == Cast::actors ? editActor(film_, line, this, entryTemplate_)
                                     : editCrewMember(film_, line, this, entryTemplate_);
    }

    // Removes the entry of the selected line without a question.
    bool deleteSelected() {
        int line = list(ids::kCastList).selected();
        // Tested before the cast, since -1 would become a huge unsigned index.
        if (line < 0) return false;
        auto i = static_cast<std::size_t>(line);
        if (cast_ == Cast::actors) {
            // The range test must stand first: it stops the entry from being read when the index
            // is past the end. An entry without a name is left alone, as in editing.
            if (i >= film_.actorCount() || film_.actor(i).name.empty()) return false;
            film_.removeActor(i);
        } else {
            if (i >= film_.crewCount() || film_.crewMember(i).name.empty()) return false;
            film_.removeCrewMember(i);
        }
        return true;
    }

    // Every clipboard line with a name becomes an entry, in text order; tag lines such as
    // "*FT*" and empty lines have none. False when the clipboard holds no usable text.
    bool paste() {
        // An empty result covers both an empty clipboard and text that could not be converted; in
        // the second case the user has already been told.
        std::optional<std::string> text = clipboardTextForPaste(this);
        if (!text) return false;
        ClipboardLineReader in(*text);
        if (cast_ == Cast::actors) {
            std::vector<ActorLine> lines;
            while (!in.atEnd()) {
                ActorLine line = parseActorLine(in.next());
                if (!line.name.empty()) lines.push_back(std::move(line));
            }
            // The entries are collected first and handed over in one call. When no line had a name
            // the vector is empty and the result is still true, so the editor reopens.
            film_.addActors(lines);
        } else {
            std::vector<CrewLine> lines;
            while (!in.atEnd()) {
                CrewLine line = parseCrewLine(in.next());
                if (!line.name.empty()) lines.push_back(std::move(line));
            }
            film_.addCrewMembers(lines);
        }
        return true;
    }

    Cast cast_;
    int entryTemplate_;
    // Held by reference, so the film must outlive the dialog, and changes stay in it when the
    // dialog closes.
    FilmRecord& film_;
};

void editList(Cast cast, FilmRecord& film, window::Window* owner, CastEditorTemplates templates) {
    // The temporary dialog lives until run() has returned and is gone before the next one opens.
    // Deleting a line, for instance, returns kDeleteButton, so another round starts with the
    // shortened list.
    while (CastListDialog(cast, film, owner, templates).run() != ids::kEnd) {
    }
}

}  // namespace

void editActorList(FilmRecord& film, window::Window* owner, CastEditorTemplates templates) {
    editList(Cast::actors, film, owner, templates);
}

void editCrewList(FilmRecord& film, window::Window* owner, CastEditorTemplates templates) {
    editList(Cast::crew, film, owner, templates);
}

}  // namespace spulora
