#pragma once

#include "dialogs/defaults_list.hpp"
#include "document/film_document.hpp"
#include "print/print_settings.hpp"
#include "search/film_select_dialog.hpp"

// The film list dialogs of the film commands that change or hand on films. "~Anzeigen" (402)
// is the base dialog itself. Each works on films of `document` (406: on films read from the
// clipboard) and records every change in the document's undo history.
namespace spulora {

// Dialog 61: the collection holds 65,535 films and takes no more.
void showCollectionFull(window::Window* owner);

// 403 "Filme editieren": the selected film in the entry form; on "~Ok" the edited version
// replaces it in document and list, the list is sorted again and the film stays selected.
class EditFilmsDialog : public FilmSelectDialog {
public:
    EditFilmsDialog(FilmSelection films, FilmDocument& document, const DefaultsLists& defaults,
                    window::Window* owner);

protected:
    void actOnSelected() override;

private:
    FilmDocument& document_;
    const DefaultsLists& defaults_;
};

// 404 "Filme löschen": deletes the selected film without asking; "~Alle" deletes every
// listed film after dialog 501. The dialog ends when its list is empty.
class DeleteFilmsDialog : public FilmSelectDialog {
public:
    DeleteFilmsDialog(FilmSelection films, FilmDocument& document, window::Window* owner);

protected:
    void actOnSelected() override;
    void actOnAll() override;

private:
    FilmDocument& document_;
};

// 405 "Filme kopieren": the selected (or all) films onto the clipboard, each followed by
// "*END*", in list order; then the dialog ends.
class CopyFilmsDialog : public FilmSelectDialog {
public:
    CopyFilmsDialog(FilmSelection films, window::Window* owner);

protected:
    void actOnSelected() override;
    void actOnAll() override;
};

// 406 "Filme einfügen": clipboard films, sorted by title at first. Each is added to the
// document, unchanged when check box 101 is ticked, else after the entry form confirms it,
// and then leaves the list; the dialog ends when the list is empty and after "~Alle". A full
// collection is reported and keeps the film in the list.
class PasteFilmsDialog : public FilmSelectDialog {
public:
    PasteFilmsDialog(FilmSelection films, FilmDocument& document, const DefaultsLists& defaults,
                     window::Window* owner);

protected:
    void onInit() override;
    void actOnSelected() override;
    void actOnAll() override;

private:
    enum class Pasted { yes, declined, noRoom };
    Pasted paste(int index);

    FilmDocument& document_;
    const DefaultsLists& defaults_;
};

// 407 "Filme drucken": the data sheets of the selected (or all) films as one print job on
// the document's printer; dialog 55 when the printer fails. The dialog ends after "~Alle",
// and after "~Drucken" once something was printed.
class PrintFilmsDialog : public FilmSelectDialog {
public:
    PrintFilmsDialog(FilmSelection films, FilmDocument& document, const PrintSettings& settings,
                     window::Window* owner);

protected:
    void actOnSelected() override;
    void actOnAll() override;
    // "~Vorschau": the sheets of the selected films, or of all listed films when none is
    // selected; "~Drucken" in the preview prints them as "~Drucken" or "~Alle" would.
    void onCommand(int id) override;

private:
    bool print(const std::vector<FilmRecord*>& films);

    FilmDocument& document_;
    const PrintSettings& settings_;
};

}  // namespace spulora
