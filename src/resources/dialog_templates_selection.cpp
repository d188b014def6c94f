/*
 * Describes how films are narrowed down, sorted and picked before a command acts on them. The six
 * picking dialogs are rows in a table that one function turns into templates, so a new film
 * command needs a row and not a new layout. The sort dialog places two groups with the same keys
 * next to each other, told apart by their base id.
 */
#include <string>

#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The pre-selection dialog, the sort dialog and the film selection dialogs of the film
// commands.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

namespace {

// One row of the table of film commands. It is filled by position, so the order of the members is
// part of its use; the two neighbouring bools are easily swapped without a compiler error.
struct FilmListSpec {
    int id;
    std::string title;
    // Id reported by the default button, the one that carries out the command.
    int actionId;
    std::string action;
    bool multiple;         // list box with multiple selection
    bool withAll;          // "~Alle" offered
    std::string checkBox;  // empty: none
};

// List 100 of titles; the buttons that act report as system commands, "~Ende" ends the
// dialog (also for Escape and the close control).
DialogTemplate filmList(const FilmListSpec& spec) {
    DialogTemplate out;
    out.id = spec.id;
    out.title = spec.title;
    // Copying and printing take several films at once; the other commands take a single one.
    out.body.push_back(
        tpl::listBox(ids::kFilmList, 14, 44, spec.multiple ? multipleSelection : plain));
    // The check box has a fixed id, so a second dialog with such a text would share
    // kPasteUnchanged.
    if (!spec.checkBox.empty())
        out.body.push_back(tpl::checkBox(ids::kPasteUnchanged, spec.checkBox));
    // From here on the order of the calls is the order of the buttons. Showing films gives
    // "~Anzeigen", "~Sortieren", "~Ende" and help; printing adds "~Alle" and "~Vorschau" after its
    // action.
    out.buttons.push_back(tpl::pushButton(spec.actionId, spec.action, sysCommand | defaultButton));
    if (spec.withAll) out.buttons.push_back(tpl::pushButton(ids::kAll, "~Alle", sysCommand));
    // "Filme drucken" shows its sheets first on request: the selected films, or all.
    if (spec.id == ids::kPrintFilmsDialog)
        out.buttons.push_back(tpl::pushButton(ids::kPreviewButton, "~Vorschau"));
    out.buttons.push_back(tpl::pushButton(ids::kSort, "~Sortieren", sysCommand));
    out.buttons.push_back(tpl::pushButton(ids::kEnd, "~Ende", cancelButton));
    out.buttons.push_back(tpl::helpButton());
    return out;
}

// Builds one group of nine keys, used for the first and the second criterion alike.
LayoutItem sortGroup(int groupId, std::string title) {
    static const char* const keys[] = {"Kassetten-Nr.", "Reihenfolge", "Filmtitel",
                                       "Tonart",        "Bildformat",  "sp/lp",
                                       "Land",          "Jahr",        "Laufzeit"};
    std::vector<LayoutItem> radios;
    // The radio ids follow the group id directly: "Kassetten-Nr." is groupId + 1, "Filmtitel"
    // groupId + 3, "Laufzeit" groupId + 9. The two group ids must therefore lie at least ten
    // apart, and the chosen key is the radio id minus the group id.
    for (int i = 0; i < 9; ++i) radios.push_back(tpl::radioButton(groupId + 1 + i, keys[i]));
    return tpl::group(groupId, std::move(title), std::move(radios));
}

}  // namespace

const std::vector<DialogTemplate>& selectionDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // The title is empty here, so the same dialog can serve several commands under different
        // names.
        out.push_back(DialogTemplate{
            ids::kPreselectionDialog,
            "",
            {tpl::grid({tpl::row({tpl::staticText(100, "Feld:"),
                                  tpl::dropDownList(ids::kPreselectionField, 20)}),
                        tpl::row({tpl::staticText(101, "Kriterium:"),
                                  tpl::entry(ids::kPreselectionCriterion, 40, plain, 30)})}),
             tpl::checkBox(ids::kPreselectionMatchCase, "Groß- und Kleinschreibung beachten"_cp)},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        out.push_back(DialogTemplate{
            ids::kSortDialog,
            "Sortierkriterien",
            {tpl::row({sortGroup(ids::kSortGroup1, "1. Kriterium"),
                       sortGroup(ids::kSortGroup2, "2. Kriterium")})},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        // Deleting has false, true: one film at a time, or all of them through "~Alle". Pasting is
        // the one row with a check box text.
        const FilmListSpec lists[] = {
            {ids::kShowFilmsDialog, "Filme anzeigen", ids::kShowButton, "~Anzeigen", false, false,
             ""},
            {ids::kEditFilmsDialog, "Filme editieren", ids::kEditButton, "E~ditieren", false, false,
             ""},
            {ids::kDeleteFilmsDialog, "Filme löschen"_cp, ids::kDeleteButton, "~Löschen"_cp, false,
             true, ""},
            {ids::kCopyFilmsDialog, "Filme kopieren", ids::kCopyButton, "~Kopieren", true, true,
             ""},
            {ids::kPasteFilmsDialog, "Filme einfügen"_cp, ids::kPasteButton, "E~infügen"_cp, false,
             true, "Filme ohne Änderung einfügen"_cp},
            {ids::kPrintFilmsDialog, "Filme drucken", ids::kPrintButton, "~Drucken", true, true,
             ""},
        };
        // The dialogs are added in the order of the table, after the two above.
        for (const auto& spec : lists) out.push_back(filmList(spec));
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
