#pragma once

#include <string>
#include <vector>

#include "window/dialog_template.hpp"

// The program's dialog templates. Each part of the program keeps its templates in its own
// table (dialog_templates_<part>.cpp) and lists that table in dialog_templates.cpp.
namespace spulora::resources {

// The template with that id; throws std::out_of_range for an id no table holds.
const window::DialogTemplate& dialogTemplate(int id);

// A message dialog: no title, one or two lines of text (statics 100 and 101; an empty second
// line leaves 101 out) and a row of buttons.
window::DialogTemplate messageTemplate(int id, std::string line1, std::string line2,
                                       std::vector<window::LayoutItem> buttons);

// Which plain lists of a film a form edits: the entry form all three, the criteria forms the
// categories alone (files and pictures are no criteria).
enum class PlainLists { all, categories };

// The film entry form (template 14) under another id, title and buttons, with number fields
// of `numberLimit` characters: the criteria forms are built on it, with number criteria of at
// most kNumberCriterionLimit characters, room for "32767 - 32767" (blanks around the hyphen).
inline constexpr int kNumberCriterionLimit = 13;
window::DialogTemplate filmEntryFormTemplate(int id, std::string title, int numberLimit,
                                             std::vector<window::LayoutItem> buttons,
                                             PlainLists lists = PlainLists::categories);

// Text limits of entry fields that show stored texts; a longer stored text widens the field
// when it is shown (setTextLimitFitting), so that it is never cut.
inline constexpr int kPrintListTextLimit = 40;  // list titles and subtitles (56, 57, 1512)
inline constexpr int kFilterTextLimit = 40;     // a table filter's text (800, 604)

// The tables.
const std::vector<window::DialogTemplate>& messageDialogTemplates();
const std::vector<window::DialogTemplate>& printDialogTemplates();
const std::vector<window::DialogTemplate>& filmDialogTemplates();
const std::vector<window::DialogTemplate>& mainWindowDialogTemplates();
const std::vector<window::DialogTemplate>& selectionDialogTemplates();
const std::vector<window::DialogTemplate>& tableDialogTemplates();
// The check boxes of the eleven optional table columns, in the order of their flags (dialog
// 801 and the "~Spalten" page of 604).
inline constexpr const char* kTableColumnFlagTexts[11] = {
    "Laufende Nummer", "Kassettennummer", "Reihenfolge", "Produzent", "Regie",   "Tonart",
    "Bildformat",      "SP/LP",           "Land",        "Jahr",      "Laufzeit"};
const std::vector<window::DialogTemplate>& listDialogTemplates();
const std::vector<window::DialogTemplate>& searchDialogTemplates();
const std::vector<window::DialogTemplate>& assistDialogTemplates();
const std::vector<window::DialogTemplate>& prefsDialogTemplates();
const std::vector<window::DialogTemplate>& tableSettingsDialogTemplates();
const std::vector<window::DialogTemplate>& exchangeDialogTemplates();
const std::vector<window::DialogTemplate>& tapeDialogTemplates();

}  // namespace spulora::resources
