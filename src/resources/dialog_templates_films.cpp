/*
 * Builds the forms that take in and show a film, the editors for its cast, crew, categories, files
 * and pictures, and their messages. One grid function arranges both film forms; each form passes
 * in functions that make its controls, so entry fields and static texts come out in the same
 * places under the same ids. The entry form is also open to other tables, which build their
 * criteria forms on it. The editors share ids across dialogs in the same way, so what a control
 * holds depends on the dialog it is in. The table is built on the first call and kept.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The film entry and display forms, the actor and crew editors and their messages.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

namespace {

// Size of the actor and crew lists in both film forms. Two of them stand side by side, so a change
// to the width counts twice.
constexpr int kListLines = 6;
constexpr int kListChars = 34;
// The plain lists (categories, files, pictures) take less room: three fit below the two
// cast lists, and the form still fits a screen of 768 lines.
constexpr int kPlainListLines = 4;
// Three plain lists of 22 come to 66 characters, just under the 68 of the two cast lists above
// them, so they do not widen the form.
constexpr int kPlainListChars = 22;

// The push button above a list box, at its left edge.
LayoutItem listWithButton(int buttonId, const char* buttonText, int listId, int lines = kListLines,
                          int chars = kListChars) {
    // The stretch takes up the rest of the row, so the button keeps its own width instead of
    // growing to that of the list.
    return tpl::column({tpl::row({tpl::pushButton(buttonId, buttonText), tpl::stretch()}),
                        tpl::listBox(listId, lines, chars)});
}

LayoutItem plainListWithButton(int buttonId, const char* buttonText, int listId) {
    return listWithButton(buttonId, buttonText, listId, kPlainListLines, kPlainListChars);
}

// Both forms share one arrangement: numbers and names on top, the cast and crew lists and
// below them the plain lists in the middle, the short texts and numbers below, in two
// label-and-field columns. `field` makes the value control of an id, `label` the label beside
// it.
template <typename Field, typename Label>
LayoutItem filmForm(Field field, Label label, LayoutItem castLists, LayoutItem plainLists,
                    LayoutItem runningTime) {
    // The grid has four columns: label, field, label, field. A row with one long field spans the
    // last three, and the list rows span all four, so each row fills the same columns. The running
    // time comes in ready made because the unit stands beside its field. The lists are moved into
    // the grid, so the caller's items are used up.
    return tpl::grid({
        tpl::row({label(100, "Kassetten-Nr.:"), field(ids::kFilmCassetteNumber),
                  label(102, "Reihenfolge:"), field(ids::kFilmPosition)}),
        tpl::row({label(104, "Titel:"), tpl::span(3, field(ids::kFilmTitle))}),
        tpl::row({label(106, "Prod.:"), tpl::span(3, field(ids::kFilmProducer))}),
        tpl::row({label(108, "Regie:"), tpl::span(3, field(ids::kFilmDirector))}),
        tpl::row({tpl::span(4, std::move(castLists))}),
        tpl::row({tpl::span(4, std::move(plainLists))}),
        tpl::row({label(114, "Tonart:"), field(ids::kFilmSoundType), label(118, "Jahr:"),
                  field(ids::kFilmYear)}),
        tpl::row({label(116, "Bildformat:"), field(ids::kFilmPictureFormat),
                  label(120, "Laufzeit:"), std::move(runningTime)}),
        tpl::row({label(123, "Land:"), field(ids::kFilmCountry), label(125, "sp/lp:"),
                  field(ids::kFilmRecordingMode)}),
    });
}

}  // namespace

// The parameter `plain` hides the style of the same name from the window namespace throughout this
// function. A control that needs that style here has to name it with its namespace.
DialogTemplate filmEntryFormTemplate(int id, std::string title, int numberLimit,
                                     std::vector<LayoutItem> buttons, PlainLists plain) {
    // The return type is deduced, so each branch has to return the same type. The inner id is that
    // of a control and hides the dialog's id.
    auto field = [numberLimit](int id) {
        switch (id) {
            case ids::kFilmTitle:
                return tpl::entry(id, 50);
            case ids::kFilmProducer:
            case ids::kFilmDirector:
                return tpl::entry(id, 40);
            case ids::kFilmSoundType:
            case ids::kFilmPictureFormat:
            case ids::kFilmCountry:
                return tpl::comboBox(id, 40, 24);
            case ids::kFilmRecordingMode:
                // The stretch keeps the short drop-down list from being pulled to the width of its
                // column.
                return tpl::row({tpl::dropDownList(id, 6), tpl::stretch()});
            default:  // the four number fields
                // Cassette number, position, year and running time end up here. A new text field
                // without a case of its own would also do so, and would then be cut to the number
                // limit, 4 characters in the entry form.
                return tpl::entry(id, numberLimit);
        }
    };
    // The labels of the entry form are never addressed.
    auto label = [](int, const char* text) { return tpl::label(text); };
    LayoutItem lists =
        tpl::row({listWithButton(ids::kActorsButton, "Schauspieler", ids::kFilmActors),
                  listWithButton(ids::kCrewButton, "Mitarbeiter", ids::kFilmCrew)});
    LayoutItem categories =
        plainListWithButton(ids::kCategoriesButton, "~Kategorien", ids::kFilmCategories);
    // Only one branch runs, so the categories are moved once. Without the files and pictures,
    // their buttons and lists do not exist in the dialog at all, and code shared with the full
    // form must not count on finding them.
    LayoutItem plainLists =
        plain == PlainLists::all
            ? tpl::row({std::move(categories),
                        plainListWithButton(ids::kFilesButton, "~Dateien", ids::kFilmFiles),
                        plainListWithButton(ids::kPicturesButton, "~Bilder", ids::kFilmPictures)})
            : tpl::row({std::move(categories), tpl::stretch()});
    // Made with the same function as the other number fields, so the running time follows the
    // number limit too.
    LayoutItem runningTime =
        tpl::row({field(ids::kFilmRunningTime), tpl::label("min"), tpl::stretch()});
    return DialogTemplate{
        id,
        std::move(title),
        {filmForm(field, label, std::move(lists), std::move(plainLists), std::move(runningTime))},
        std::move(buttons)};
}

namespace {

DialogTemplate filmEntryTemplate() {
    // Four characters are enough for numbers up to 9999. The criteria forms pass a larger limit,
    // since their fields also take ranges.
    return filmEntryFormTemplate(
        ids::kFilmEntryDialog, "Filmdaten Eingabe", 4,
        {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
         tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()},
        PlainLists::all);
}

// The values are static texts under the ids that the entry form uses for its fields, so a value is
// addressed by the same id in both forms. Unlike there, the labels keep their numbers here.
DialogTemplate filmDisplayTemplate() {
    auto field = [](int id) {
        switch (id) {
            // Short values get 6 characters, the others 24. The running time does not pass through
            // this function; it is made below, right-aligned and 4 wide, so that the digits stand
            // next to the unit.
            case ids::kFilmCassetteNumber:
            case ids::kFilmPosition:
            case ids::kFilmYear:
            case ids::kFilmRecordingMode:
                return tpl::staticText(id, {}, plain, 6);
            default:
                return tpl::staticText(id, {}, plain, 24);
        }
    };
    auto label = [](int id, const char* text) { return tpl::staticText(id, text); };
    auto heading = [](int labelId, const char* text) { return tpl::staticText(labelId, text); };
    // Takes the place of listWithButton from the entry form: a heading instead of a button, above
    // a list of the same size, so the cast lists look alike in both forms.
    auto titled = [&](int labelId, const char* text, int listId) {
        return tpl::column({heading(labelId, text), tpl::listBox(listId, kListLines, kListChars)});
    };
    LayoutItem lists = tpl::row({titled(110, "Schauspieler:", ids::kFilmActors),
                                 titled(112, "Mitarbeiter:", ids::kFilmCrew)});
    // A file opens on request only: the button beside the list's heading. The headings
    // share one row, so the three lists line up below it.
    auto plainList = [](int id) { return tpl::listBox(id, kPlainListLines, kPlainListChars); };
    // The grid has one row for the headings and one for the lists. The middle heading cell is
    // itself a row, in which the stretch pushes the button to the right edge of the files list. In
    // separate columns, the taller button would push only its own list down.
    LayoutItem plainLists =
        tpl::grid({tpl::row({heading(127, "Kategorien:"),
                             tpl::row({heading(129, "Dateien:"), tpl::stretch(),
                                       tpl::pushButton(ids::kOpenFileButton, "Ö~ffnen"_cp)}),
                             heading(131, "Bilder:")}),
                   tpl::row({plainList(ids::kFilmCategories), plainList(ids::kFilmFiles),
                             plainList(ids::kFilmPictures)})});
    LayoutItem runningTime = tpl::row({tpl::staticText(ids::kFilmRunningTime, {}, rightAligned, 4),
                                       tpl::staticText(122, "min"), tpl::stretch()});
    // The picture beside the form, about as high as it: room for a cassette cover.
    LayoutItem cover = tpl::column({tpl::imageFile(ids::kFilmCover, 40, 24), tpl::stretch()});
    // The form and the cover stand side by side in one row; the stretch below the cover leaves the
    // picture at the top. Nothing can be changed here, so one button serves as both default and
    // cancel.
    return DialogTemplate{ids::kFilmDisplayDialog,
                          "Filmdaten Ausgabe",
                          {tpl::row({filmForm(field, label, std::move(lists), std::move(plainLists),
                                              std::move(runningTime)),
                                     std::move(cover)})},
                          {tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton)}};
}

// Puts the given fields above a list of the entries. The ids of the fields are the same for actors
// and crew, but their meaning is not: the first field is the name of an actor but the profession
// of a crew member, whose name is in the second.
DialogTemplate castEntryTemplate(int id, const char* title, LayoutItem fields) {
    return DialogTemplate{id,
                          title,
                          {std::move(fields), tpl::listBox(ids::kCastList, kListLines, 40)},
                          {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
                           tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton)}};
}

// The only editor here with a paste button; the plain lists do without it. Ende is both default
// and cancel, so Enter and Escape leave alike and the template offers no way to drop changes. Many
// captions begin with E, so the marked letters are E, d, L, i and n.
DialogTemplate castListTemplate(int id, const char* title) {
    return DialogTemplate{
        id,
        title,
        {tpl::row(
            {tpl::listBox(ids::kCastList, 10, 40),
             tpl::column({tpl::pushButton(ids::kEnterButton, "~Eingeben"),
                          tpl::pushButton(ids::kEditButton, "E~ditieren"),
                          tpl::pushButton(ids::kDeleteButton, "~Löschen"_cp),
                          tpl::pushButton(ids::kPasteButton, "E~infügen"_cp), tpl::stretch()})})},
        {tpl::pushButton(ids::kEnd, "E~nde", defaultButton | cancelButton), tpl::helpButton()}};
}

// The editors of the plain lists: entering, editing and deleting entries in the order given.
DialogTemplate plainListTemplate(int id, const char* title, int chars) {
    // Uses the button and list ids of the cast editors, kCastList included, so code written for
    // those ids finds its controls here too. The width is a parameter because file and picture
    // entries need more room than categories.
    return DialogTemplate{
        id,
        title,
        {tpl::row(
            {tpl::listBox(ids::kCastList, 10, chars),
             tpl::column({tpl::pushButton(ids::kEnterButton, "~Eingeben"),
                          tpl::pushButton(ids::kEditButton, "E~ditieren"),
                          tpl::pushButton(ids::kDeleteButton, "~Löschen"_cp), tpl::stretch()})})},
        {tpl::pushButton(ids::kEnd, "E~nde", defaultButton | cancelButton), tpl::helpButton()}};
}

// One entry: the text, and the list's entries for orientation. The longest text an entry
// keeps is set by the dialog.
DialogTemplate plainEntryTemplate(int id, const char* title, const char* label, LayoutItem field,
                                  int chars) {
    // The field is passed in ready made, since a category is picked or typed in a combo box while
    // files and pictures have a plain entry field. Each must carry kListEntryField to be found
    // under the shared id.
    return DialogTemplate{
        id,
        title,
        {tpl::row({tpl::label(label), std::move(field)}), tpl::listBox(ids::kCastList, 6, chars)},
        {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
         tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton)}};
}

}  // namespace

const std::vector<DialogTemplate>& filmDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        // Escape answers a message like its only button.
        auto ok = [] { return tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton); };
        std::vector<DialogTemplate> out;
        out.push_back(filmEntryTemplate());
        out.push_back(filmDisplayTemplate());
        // The empty label fills the first column of the third row, so the check box lines up with
        // the fields above it. Crew members have no such row.
        out.push_back(castEntryTemplate(
            ids::kActorEntryDialog, "Schauspieler Eingabe",
            tpl::grid({tpl::row({tpl::label("Name:"), tpl::entry(ids::kCastFirstField)}),
                       tpl::row({tpl::label("Rolle:"), tpl::entry(ids::kCastSecondField)}),
                       tpl::row({tpl::label(""), tpl::checkBox(ids::kCastLead, "Hauptrolle")})})));
        out.push_back(castEntryTemplate(
            ids::kCrewEntryDialog, "Mitarbeiter Eingabe",
            tpl::grid({tpl::row({tpl::label("Beruf:"), tpl::entry(ids::kCastFirstField)}),
                       tpl::row({tpl::label("Name:"), tpl::entry(ids::kCastSecondField)})})));
        out.push_back(castListTemplate(ids::kActorListDialog, "Schauspieler bearbeiten"));
        out.push_back(castListTemplate(ids::kCrewListDialog, "Mitarbeiter bearbeiten"));
        // The widths match those of the entry dialogs below, 40 for categories and 56 for files
        // and pictures. Change them in pairs to keep the lists alike.
        out.push_back(plainListTemplate(ids::kCategoryListDialog, "Kategorien bearbeiten", 40));
        out.push_back(plainListTemplate(ids::kFileListDialog, "Dateien bearbeiten", 56));
        out.push_back(plainListTemplate(ids::kPictureListDialog, "Bilder bearbeiten", 56));
        out.push_back(plainEntryTemplate(ids::kCategoryEntryDialog, "Kategorie Eingabe",
                                         "Kategorie:", tpl::comboBox(ids::kListEntryField, 0, 36),
                                         40));
        out.push_back(plainEntryTemplate(ids::kFileEntryDialog, "Datei Eingabe", "Datei:",
                                         tpl::entry(ids::kListEntryField, 0, plain, 50), 56));
        out.push_back(plainEntryTemplate(ids::kPictureEntryDialog, "Bild Eingabe", "Bild:",
                                         tpl::entry(ids::kListEntryField, 0, plain, 50), 56));
        // The second line is the longer one, with 60 characters against 47, and sets the width of
        // both: 62 at one byte per character.
        out.push_back(messageTemplate(
            ids::kFileNotOpenedDialog, "Fehler: Die Datei konnte nicht geöffnet werden."_cp,
            "Sie fehlt, oder für ihre Art ist kein Programm eingerichtet."_cp, {ok()}));
        // The empty second line leaves static 101 out, so code must not address it in this dialog.
        // The 43 characters give a width of 45.
        out.push_back(messageTemplate(ids::kNoTitleDialog,
                                      "Fehler: Es wurde kein Filmtitel eingegeben.", "", {ok()}));
        out.push_back(messageTemplate(ids::kBadNumberDialog,
                                      "Fehler: Die Eingabe in einem Zahlenfeld ist fehlerhaft.", "",
                                      {ok()}));
        // The two adjacent literals are joined before the suffix applies, so the whole text is
        // converted. With 89 characters it would need 91; the width stops at 64 and the line
        // wraps.
        out.push_back(messageTemplate(
            ids::kClipboardUnusableDialog,
            "Fehler: Der Text in der Zwischenablage enthält Zeichen, die Spulora nicht "
            "speichern kann."_cp,
            "Es wurde nichts eingefügt."_cp, {ok()}));
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
