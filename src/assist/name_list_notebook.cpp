/*
 * Lets the user browse the actor or crew names of a collection by letter and rename them. The
 * notebook owns 26 pages that share one NameListContext; a page fills itself from the index when
 * first turned to, and again when its stale flag is set. A line number in the name list doubles as
 * the index of an entry on that letter's page, so a change to the index has to refill the list or
 * mark the page stale. A rename passes from the dialog through checkRename to the index, then to
 * the films, and sets filmsChanged for the caller.
 */
#include "assist/name_list_notebook.hpp"

#include "db/cp850_literal.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/film_clipboard.hpp"
#include "dialogs/film_display_dialog.hpp"
#include "dialogs/message_dialog.hpp"
#include "dialogs/stored_text_input.hpp"
#include "print/film_print_job.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/popup_menu.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

// Control numbers count within one template: kNames on a letter page and kNotebook in the notebook
// dialog are both 100.
constexpr int kNames = 100;
constexpr int kNamesLabel = 101;
constexpr int kNameCount = 102;
constexpr int kFilms = 103;
constexpr int kFilmCount = 105;
constexpr int kNotebook = 100;

// Templates 17 and 54: the old text in static 102, the new one typed into entry 103; 54 adds
// the choice between every film (105) and the listed films (106). The entry takes any stored
// text whole, so that "~Ok" without typing keeps the old text.
class RenameDialog : public window::Dialog {
public:
    // The check and the choice are held by reference and must outlive run(). The choice is written
    // only when "~Ok" is accepted, so cancelling leaves it untouched.
    RenameDialog(int templateId, std::string_view oldText, const RenameCheck& check,
                 RenameChoice& choice, window::Window* owner)
        : Dialog(resources::dialogTemplate(templateId), owner),
          oldText_(oldText),
          check_(check),
          choice_(choice) {}

protected:
    void onInit() override {
        setText(102, oldText_);
        setText(103, oldText_);
        if (hasControl(105)) check(105);
        enableOk();
    }
    void onControl(int id, window::Notification what) override {
        if (id == 103 && what == window::Notification::textChanged) enableOk();
    }
    void onCommand(int id) override {
        if (id == ids::kOk) {
            std::string newText(trimBlanks(getText(103)));
            if (newText.empty()) return;
            // Without button 106 there is nothing to choose, and the rename covers every film.
            bool allFilms = !hasControl(106) || !isChecked(106);
            // An empty check function accepts everything. On a refusal the return skips dismiss,
            // so the typed text can be corrected.
            if (newText != oldText_ && check_) {
                std::string label = hasControl(106) ? "Neuer Name" : "Neue Bezeichnung";
                if (!acceptStoredText(*this, 103, check_(newText, allFilms), label)) return;
            }
            choice_.newName = std::move(newText);
            choice_.allFilms = allFilms;
        }
        dismiss(id);
    }

private:
    void enableOk() { enable(ids::kOk, !trimBlanks(getText(103)).empty()); }

    std::string oldText_;
    const RenameCheck& check_;
    RenameChoice& choice_;
};

std::string pageStatus(NameKind kind, int letter) {
    std::string text = kind == NameKind::actors ? "Schauspielernamen" : "Mitarbeiternamen";
    text += " mit dem Anfangsbuchstaben \"";
    text += static_cast<char>('A' + letter);
    text += '"';
    return text;
}

}  // namespace

bool askNewName(std::string_view oldName, const RenameCheck& check, RenameChoice& choice,
                window::Window* owner) {
    return RenameDialog(ids::kRenameNameDialog, oldName, check, choice, owner).run() == ids::kOk;
}

bool askNewTitle(std::string_view oldTitle, const RenameCheck& check, std::string& newTitle,
                 window::Window* owner) {
    RenameChoice choice;
    if (RenameDialog(ids::kRenameTitleDialog, oldTitle, check, choice, owner).run() != ids::kOk)
        return false;
    newTitle = std::move(choice.newName);
    return true;
}

std::vector<const FilmRecord*> filmsOf(const FilmCollection& films) {
    std::vector<const FilmRecord*> out;
    out.reserve(films.size());
    for (std::size_t i = 0; i < films.size(); ++i) out.push_back(&films.at(i));
    return out;
}

// Tests the new text alone first, then beside its partner in each matching entry, because actor
// and role, or profession and name, are judged together. The first refusal ends the search; if no
// entry matches, the result for the text alone stands.
TextCheck checkRename(StoredText kind, std::span<const FilmRecord* const> films,
                      std::string_view oldText, std::string_view newText) {
    TextCheck alone = checkStoredText(kind, newText);
    if (!alone.ok()) return alone;
    // A line that gets too long is the new text's fault: its room is what the line leaves.
    auto blame = [&](TextCheck check, std::string_view other) {
        if (check.ok() || check.kind == kind) return check;
        // The other text is taken to stop fitting at check.position. If a role of 20 characters
        // fails at 15, 5 are too many; a new name of 12 then has room for 7, and the fault is
        // reported at its position 7. If the excess is as long as the new text or longer, the room
        // is 0.
        std::size_t excess = other.size() - check.position;
        std::size_t room = newText.size() > excess ? newText.size() - excess : 0;
        return TextCheck{TextFault::tooLong, kind, room, newText[room]};
    };
    for (const FilmRecord* film : films) {
        if (kind == StoredText::actorName) {
            for (std::size_t i = 0; i < film->actorCount(); ++i) {
                ActorEntry a = film->actor(i);
                if (a.name != oldText) continue;
                TextCheck check = blame(checkActorEntry(newText, a.role, a.isLead != 0), a.role);
                if (!check.ok()) return check;
            }
            continue;
        }
        for (std::size_t i = 0; i < film->crewCount(); ++i) {
            CrewEntry c = film->crewMember(i);
            // One half of the crew entry is compared and replaced; the other half goes into the
            // check as it is.
            bool renamesName = kind == StoredText::crewName;
            if ((renamesName ? c.name : c.profession) != oldText) continue;
            TextCheck check = renamesName
                                  ? blame(checkCrewEntry(c.profession, newText), c.profession)
                                  : blame(checkCrewEntry(newText, c.name), c.name);
            if (!check.ok()) return check;
        }
    }
    return alone;
}

NameListPage::NameListPage(NameListContext& context, int letter, window::Window* owner)
    : Dialog(resources::dialogTemplate(ids::kNameListPage), owner),
      context_(context),
      letter_(letter) {
    if (context_.kind == NameKind::crew) setText(kNamesLabel, "Anzahl Mitarbeiter:");
}

void NameListPage::prepareToShow() {
    if (filled_ && !context_.stale[letter_]) return;
    int keep = -1;
    if (filled_ && shown_ >= 0) {
        // The name shown before, if it is still on the page.
        std::string name = list(kNames).itemText(shown_);
        keep = context_.index.find(letter_, name);
    }
    filled_ = true;
    context_.stale[letter_] = false;
    fillNames(keep);
}

void NameListPage::fillNames(int select) {
    const auto& bucket = context_.index.bucket(letter_);
    std::vector<std::string> names;
    names.reserve(bucket.size());
    for (const NameEntry& entry : bucket) names.push_back(entry.name);
    window::ListBox lines = list(kNames);
    lines.setLines(names);
    setText(kNameCount, formatNumber(static_cast<long>(bucket.size())));
    // Forgets the old line; otherwise a new selection with the same number would look unchanged
    // and the former entry's films would stay listed.
    shown_ = -1;
    if (select >= 0 && select < lines.count()) {
        lines.select(select);
        lines.setTop(select);
    }
    showFilmsOfSelection();
}

void NameListPage::showFilmsOfSelection() {
    int selected = list(kNames).selected();
    if (selected < 0) {
        list(kFilms).clear();
        setText(kFilmCount, "");
        shown_ = -1;
        return;
    }
    // Refilling for a repeated notification could lose the selection among the films.
    if (selected == shown_) return;
    shown_ = selected;
    const NameEntry& entry = context_.index.bucket(letter_)[static_cast<std::size_t>(selected)];
    std::vector<std::string> titles;
    titles.reserve(entry.films.size());
    for (const FilmRecord* film : entry.films) titles.emplace_back(film->title());
    list(kFilms).setLines(titles);
    setText(kFilmCount, formatNumber(static_cast<long>(entry.filmCount())));
}

// Goes by shown_, not by the highlighted name, because the film lines belong to that entry.
// Returns null when no name is shown or no film is selected, so callers have to test the result.
FilmRecord* NameListPage::selectedFilm() {
    if (shown_ < 0) return nullptr;
    int line = list(kFilms).selected();
    const NameEntry& entry = context_.index.bucket(letter_)[static_cast<std::size_t>(shown_)];
    if (line < 0 || static_cast<std::size_t>(line) >= entry.films.size()) return nullptr;
    return entry.films[static_cast<std::size_t>(line)];
}

void NameListPage::onControl(int id, window::Notification what) {
    if (id == kNames && what == window::Notification::selectionChanged) showFilmsOfSelection();
    if (id == kFilms && what == window::Notification::contextMenu) filmMenu();
}

void NameListPage::onDoubleClick(int controlId) {
    if (controlId == kNames) {
        renameSelected();
    } else if (controlId == kFilms) {
        if (FilmRecord* film = selectedFilm()) showFilmDialog(*film, this);
    }
}

void NameListPage::filmMenu() {
    FilmRecord* film = selectedFilm();
    if (film == nullptr) return;
    window::Menu menu{ids::kFilmPopupMenu,
                      {window::menu::item(ids::kPopupShowFilm, "~Anzeigen"),
                       window::menu::item(ids::kPopupCopyFilm, "~Kopieren"),
                       window::menu::item(ids::kPopupPrintFilm, "~Drucken")}};
    switch (window::popupMenu(menu, this)) {
        case ids::kPopupShowFilm:
            showFilmDialog(*film, this);
            break;
        case ids::kPopupCopyFilm:
            copyFilmToClipboard(*film);
            break;
        case ids::kPopupPrintFilm:
            if (printFilmSheets(context_.printer, {film}, context_.printSettings) ==
                PrintOutcome::failed) {
                MessageDialog(ids::kPrinterFailedDialog, this).run();
            }
            break;
        default:
            break;
    }
}

void NameListPage::renameSelected() {
    int selected = list(kNames).selected();
    if (selected < 0) return;
    // A reference into the index, valid only until the rename below takes the entry out. The
    // dialog's check may use it, but the old name is copied because the films need it afterwards.
    const NameEntry& entry = context_.index.bucket(letter_)[static_cast<std::size_t>(selected)];
    const std::string oldName = entry.name;
    const StoredText kind =
        context_.kind == NameKind::actors ? StoredText::actorName : StoredText::crewName;
    RenameCheck check = [&](std::string_view newName, bool allFilms) {
        std::vector<const FilmRecord*> films(entry.films.begin(), entry.films.end());
        if (allFilms) films = filmsOf(context_.films);
        return checkRename(kind, films, oldName, newName);
    };
    RenameChoice choice;
    if (!askNewName(oldName, check, choice, this)) return;
    // An unchanged name changes no film.
    if (oldName.empty() || choice.newName.empty() || choice.newName == oldName) return;
    // Copied before the index changes, since rename moves this list and may merge it with another
    // name's. The merged list could include films that never held the old name.
    const std::vector<FilmRecord*> listed = entry.films;

    NameIndex::Place place = context_.index.rename(letter_, selected, choice.newName);
    bool actors = context_.kind == NameKind::actors;
    // The index holds just the films its builder took, so with a role or profession filter the two
    // branches can reach different films.
    if (choice.allFilms) {
        if (actors)
            context_.films.renameActorInAll(oldName, choice.newName);
        else
            context_.films.renameCrewNameInAll(oldName, choice.newName);
    } else {
        for (FilmRecord* film : listed) {
            if (actors)
                film->renameActor(oldName, choice.newName);
            else
                film->renameCrewName(oldName, choice.newName);
        }
    }
    context_.filmsChanged = true;

    if (place.letter == letter_) {
        fillNames(place.index);
    } else {
        // That page is not on screen and its lines no longer match the index; prepareToShow
        // catches up when it is turned to.
        context_.stale[place.letter] = true;
        fillNames(selected - 1);
    }
}

NameListNotebook::NameListNotebook(NameListContext& context, int firstLetter, window::Window* owner)
    : Dialog(resources::dialogTemplate(ids::kNameListNotebook), owner),
      context_(context),
      firstLetter_(firstLetter) {
    // The pages must exist before onInit hands them to the notebook control by reference; they
    // live as long as this dialog.
    for (int letter = 0; letter < kNameLetters; ++letter)
        pages_[letter] = std::make_unique<NameListPage>(context_, letter, this);
}

void NameListNotebook::onInit() {
    window::Notebook pages = notebook(kNotebook);
    for (int letter = 0; letter < kNameLetters; ++letter) {
        std::string tab = "~";
        tab += static_cast<char>('A' + letter);
        pages.addPage(*pages_[letter], tab, pageStatus(context_.kind, letter));
    }
    pages.turnTo(firstLetter_);
    // Fills the opening page whether or not turnTo reports a turned page. If it did, this second
    // call returns at once.
    pages_[firstLetter_]->prepareToShow();
}

void NameListNotebook::onControl(int id, window::Notification what) {
    if (id == kNotebook && what == window::Notification::pageTurned) {
        // Page numbers equal letter indexes, because onInit adds the pages from A to Z.
        int page = notebook(kNotebook).currentPage();
        if (page >= 0) pages_[page]->prepareToShow();
    }
}

}  // namespace spulora
