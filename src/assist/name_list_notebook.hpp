#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assist/name_index.hpp"
#include "db/stored_text.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"
#include "window/dialog.hpp"

namespace spulora {

enum class NameKind : std::uint8_t { actors, crew };

// What the pages of one name notebook share.
struct NameListContext {
    NameIndex& index;
    FilmCollection& films;
    PrinterDevice& printer;
    const PrintSettings& printSettings;
    NameKind kind = NameKind::actors;
    bool filmsChanged = false;
    // Pages whose names changed while they were not shown; they refill when shown next.
    std::array<bool, kNameLetters> stale{};
};

// One letter page (template 49): the names of the letter (list 100, count 102) and the films
// of the selected name (list 103, count 105). A double click on a name renames it; on a film
// shows it; the right mouse button over a selected film offers show, copy and print.
class NameListPage : public window::Dialog {
public:
    NameListPage(NameListContext& context, int letter, window::Window* owner);

    // Fills the name list when the page is shown for the first time or its names changed.
    void prepareToShow();

protected:
    void onControl(int id, window::Notification what) override;
    void onDoubleClick(int controlId) override;

private:
    void fillNames(int select);
    void showFilmsOfSelection();
    FilmRecord* selectedFilm();
    void filmMenu();
    void renameSelected();

    NameListContext& context_;
    int letter_;
    bool filled_ = false;
    int shown_ = -1;  // the entry whose films list 103 shows
};

// Template 602 with 26 letter pages, opened at `firstLetter` (0 to 25). The title is the
// template's for actors; callers set the crew titles.
class NameListNotebook : public window::Dialog {
public:
    NameListNotebook(NameListContext& context, int firstLetter, window::Window* owner);

protected:
    void onInit() override;
    void onControl(int id, window::Notification what) override;

private:
    NameListContext& context_;
    int firstLetter_;
    std::array<std::unique_ptr<NameListPage>, kNameLetters> pages_;
};

// Template 54: the new name (trimmed; "~Ok" only while it holds more than blanks) and whether
// every film of the database or only the listed films change.
struct RenameChoice {
    std::string newName;
    bool allFilms = true;
};
// Judges a changed text before "~Ok" takes it (db/stored_text.hpp): whether every entry it
// would go into (every film, or only the listed ones) can store it. A refused text keeps the
// dialog open with a message that names the character.
using RenameCheck = std::function<TextCheck(std::string_view newText, bool allFilms)>;
// The entry field holds the whole old text, however long; an unchanged text is not judged.
bool askNewName(std::string_view oldName, const RenameCheck& check, RenameChoice& choice,
                window::Window* owner);
// Template 17: the new text for a profession, trimmed.
bool askNewTitle(std::string_view oldTitle, const RenameCheck& check, std::string& newTitle,
                 window::Window* owner);

// Whether every entry of the films that holds `oldText` (as actor name, crew name or
// profession: the kind) can take `newText` instead (db/stored_text.hpp). A line too long
// for the new text is blamed on it.
TextCheck checkRename(StoredText kind, std::span<const FilmRecord* const> films,
                      std::string_view oldText, std::string_view newText);
// Every film of the collection, in its order.
std::vector<const FilmRecord*> filmsOf(const FilmCollection& films);

}  // namespace spulora
