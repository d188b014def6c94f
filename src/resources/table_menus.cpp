/*
 * Builds three variants of a popup menu, their status hints and their help panel numbers from one
 * set of entry tables. build() assembles a menu from the tables, while forEachEntry() walks the
 * same tables for the hints and the panels. An entry added to one of the arrays therefore reaches
 * menu, hint and panel together, but a new single entry has to be added to both functions. The
 * results are function-local statics, made on the first call and handed out by reference.
 */
#include "resources/table_menus.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"

namespace spulora::resources {

using namespace spulora::literals;
using window::MenuItem;
namespace menu = window::menu;

namespace {

struct Entry {
    int id;
    const char* text;  // UTF-8
    const char* hint;  // UTF-8
};

// Passes table text to the _cp literal operator as an ordinary function call, since the text is a
// run-time pointer and not a literal. The length is in bytes, not characters: "~Löschen" has 8
// characters but 9 bytes in UTF-8.
std::string cp(const char* utf8) {
    return operator""_cp(utf8, std::strlen(utf8));
}

const Entry kFilters[] = {
    {19030, "~Kassettennummer", "Den Filter für die Kassettennummer bearbeiten"},
    {19040, "~Reihenfolge", "Den Filter für die Reihenfolge bearbeiten"},
    {19050, "~Filmtitel", "Den Filter für den Filmtitel bearbeiten"},
    {19060, "~Produzent", "Den Filter für den Produzent bearbeiten"},
    {19070, "Re~gie", "Den Filter für die Regie bearbeiten"},
    {19080, "~Tonart", "Den Filter für die Tonart bearbeiten"},
    {19090, "~Bildformat", "Den Filter für das Bildformat bearbeiten"},
    {19100, "~SP/LP", "Den Filter für SP/LP bearbeiten"},
    {19110, "L~and", "Den Filter für das Herstellungsland bearbeiten"},
    {19120, "~Jahr", "Den Filter für das Herstellungsjahr bearbeiten"},
    {19130, "La~ufzeit", "Den Filter für die Laufzeit bearbeiten"},
};

const Entry kSortKeys[] = {
    {19210, "~Kassettennummer", "Die Tabelle nach der Kassettennummer sortieren"},
    {19220, "~Reihenfolge", "Die Tabelle nach der Reihenfolge sortieren"},
    {19230, "~Filmtitel", "Die Tabelle nach dem Filmtitel sortieren"},
    {19240, "~Tonart", "Die Tabelle nach der Tonart sortieren"},
    {19250, "~Bildformat", "Die Tabelle nach dem Bildformat sortieren"},
    {19260, "~SP/LP", "Die Tabelle nach SP/LP sortieren"},
    {19270, "L~and", "Die Tabelle nach dem Herstellungsland sortieren"},
    {19280, "~Jahr", "Die Tabelle nach dem Herstellungsjahr sortieren"},
    {19290, "La~ufzeit", "Die Tabelle nach der Laufzeit sortieren"},
};

const Entry kFilm[] = {
    {ids::kTableShowFilm, "~Anzeigen", "Den ausgewählten Film anzeigen"},
    {ids::kTableEditFilm, "~Editieren", "Den ausgewählten Film editieren"},
    {ids::kTableDeleteFilm, "~Löschen", "Den ausgewählten Film löschen"},
    {ids::kTableCopyFilm, "~Kopieren", "Den ausgewählten Film in die Zwischenablage kopieren"},
    {ids::kTablePrintFilm, "~Drucken", "Den ausgewählten Film auf dem aktuellen Drucker ausgeben"},
    {ids::kTablePreviewFilm, "~Vorschau", "Den ausgewählten Film so zeigen, wie er gedruckt wird"},
};

const Entry kCurrentColumn{ids::kTableCurrentColumn, "~Akt. Spalte",
                           "Den Filter für die aktuelle Spalte berabeiten"};
const Entry kColumns{ids::kTableColumns, "~Einstellungen", "Die Einstellungen der Tabelle ändern"};
// The ids of the three submenu entries do double duty: they identify the submenu and are the help
// panel number of the entries inside it.
const Entry kFilterMenu{ids::kTableFilterMenu, "~Filter", "Die Filter bearbeiten"};
const Entry kSortMenu{ids::kTableSortMenu, "~Sortieren",
                      "Das Sortierkriterium der Tabelle kann geändert werden"};
const Entry kFilmMenu{ids::kTableFilmMenu, "F~ilm",
                      "Der ausgewählte Film kann angezeigt, editiert, gelöscht, kopiert oder "
                      "gedruckt werden"};
const Entry kPrint{ids::kTablePrint, "~Tabelle drucken", "Die aktuelle Tabelle ausdrucken"};

// N is deduced from the array, so a table can grow without a count to adjust. The menu keeps the
// order of the table.
template <std::size_t N>
std::vector<MenuItem> items(const Entry (&entries)[N]) {
    std::vector<MenuItem> out;
    for (const Entry& e : entries) out.push_back(menu::item(e.id, cp(e.text)));
    return out;
}

MenuItem item(const Entry& e) {
    return menu::item(e.id, cp(e.text));
}
MenuItem submenu(const Entry& e, std::vector<MenuItem> members) {
    return menu::submenu(e.id, cp(e.text), std::move(members));
}

// The push order is the order on screen. The menu on a cell gets six top-level entries; the one on
// a number lacks the current column and has five; the one beside the rows also lacks the film
// submenu and has four.
window::Menu build(int menuId) {
    window::Menu out;
    out.id = menuId;
    if (menuId == ids::kTablePopupOnCell) out.items.push_back(item(kCurrentColumn));
    out.items.push_back(item(kColumns));
    out.items.push_back(submenu(kFilterMenu, items(kFilters)));
    out.items.push_back(submenu(kSortMenu, items(kSortKeys)));
    if (menuId != ids::kTablePopupBesideRows) out.items.push_back(submenu(kFilmMenu, items(kFilm)));
    out.items.push_back(item(kPrint));
    return out;
}

// Every entry with its help panel: a sub-menu's entries share the sub-menu's panel; the
// panel of any other entry has the entry's number.
template <typename F>
void forEachEntry(F f) {
    // Visits 32 entries: these 3, 11 filters, the sort submenu, 9 sort keys, the film submenu, 6
    // film commands and print. For example, 19050 is passed with the id of kFilterMenu as its
    // panel. The walk ignores which menu variant shows an entry.
    for (const Entry* e : {&kCurrentColumn, &kColumns, &kFilterMenu}) f(*e, e->id);
    for (const Entry& e : kFilters) f(e, kFilterMenu.id);
    f(kSortMenu, kSortMenu.id);
    for (const Entry& e : kSortKeys) f(e, kSortMenu.id);
    f(kFilmMenu, kFilmMenu.id);
    for (const Entry& e : kFilm) f(e, kFilmMenu.id);
    f(kPrint, kPrint.id);
}

}  // namespace

// The first call builds all three menus, whichever id is asked for. The reference stays valid
// until the program ends.
const window::Menu& tablePopupMenu(int menuId) {
    static const window::Menu menus[] = {build(ids::kTablePopupBesideRows),
                                         build(ids::kTablePopupOnCell),
                                         build(ids::kTablePopupOnNumber)};
    for (const window::Menu& m : menus)
        if (m.id == menuId) return m;
    // Reached for an id other than the three built above; there is no empty menu to fall back on.
    throw std::out_of_range("no table popup menu " + std::to_string(menuId));
}

const std::vector<window::StatusHint>& tablePopupHints() {
    // Filled once by the lambda that is called on the spot, so the vector can be const.
    static const std::vector<window::StatusHint> hints = [] {
        std::vector<window::StatusHint> out;
        forEachEntry([&](const Entry& e, int) { out.push_back({e.id, cp(e.hint)}); });
        return out;
    }();
    return hints;
}

const std::vector<std::pair<int, int>>& tablePopupHelpPanels() {
    static const std::vector<std::pair<int, int>> panels = [] {
        std::vector<std::pair<int, int>> out;
        // The hint text plays no part here; the pair is entry id first, panel second.
        forEachEntry([&](const Entry& e, int panel) { out.emplace_back(e.id, panel); });
        return out;
    }();
    return panels;
}

}  // namespace spulora::resources
