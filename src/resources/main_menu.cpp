/*
 * Builds the main window's menu, status line hints, help panel list and accelerator table. The
 * first three come from one tree of entries: mainMenu() converts it recursively into the window
 * layer's menu items, while mainMenuHints() and mainMenuHelpPanels() flatten it into lists keyed
 * by command id. The accelerator table is written out separately, so a shortcut shown in the menu
 * and the key that triggers it have to be kept in step by hand. Each table is built on the first
 * call of its function and then shared as a constant, so the calls may come in any order.
 */
#include "resources/main_menu.hpp"

#include <cstring>
#include <string>

#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"

namespace spulora::resources {

using namespace spulora::literals;
using window::Accelerator;
using window::KeyEvent;
using window::VirtualKey;

namespace {

// One menu bar entry, submenu, item or separator with everything the main window takes from
// it. Texts are UTF-8 here and become code page 850 when the menu is built.
struct Entry {
    // Also the key under which the entry appears in the hint and help panel lists. A real entry
    // must not use 0, because it would be drawn as a separator and left out of both lists.
    int id = 0;  // 0: separator
    // This and the next two members are bare pointers that own nothing. That holds because the
    // table passes string literals, which live as long as the program; a pointer into a temporary
    // std::string would dangle once the table is cached.
    const char* text = "";
    // Display text only: it names the shortcut beside the item but binds no key. The binding is
    // the row with the same id in mainAccelerators().
    const char* accel = "";
    // The sentence paired with this id in mainMenuHints(). It is not part of the menu item itself.
    const char* hint = "";
    // Help panel number, given explicitly because it can't be computed from the id: 17101 goes
    // with 2101, but 17121 goes with 2110 and 17703 with 2712.
    int panel = 0;
    // Being non-empty is what makes an entry a submenu in toMenuItem(); there is no separate type
    // flag. A submenu without members would therefore turn into an ordinary item.
    std::vector<Entry> items;  // a submenu's members
    // Only honoured for plain items, since toMenuItem() returns a submenu before it looks at this
    // flag. Undo and redo are the entries that set it.
    bool startsDisabled = false;
};

// Id and panel are both plain ints at opposite ends of the list, with three strings of the same
// type between them, so the compiler won't notice swapped texts. The order is label, shortcut,
// hint.
Entry item(int id, const char* text, const char* accel, const char* hint, int panel,
           bool startsDisabled = false) {
    Entry entry;
    entry.id = id;
    entry.text = text;
    entry.accel = accel;
    entry.hint = hint;
    entry.panel = panel;
    entry.startsDisabled = startsDisabled;
    return entry;
}

// Builds on item() with a blank shortcut, then attaches the members. The vector is taken by value
// so that it can be moved into the entry, and nesting works by passing further submenu() results
// among the members, as the settings menu does.
Entry submenu(int id, const char* text, const char* hint, int panel, std::vector<Entry> items) {
    Entry entry = item(id, text, "", hint, panel);
    // Moves the list instead of copying the whole subtree once more; the parameter isn't used
    // afterwards.
    entry.items = std::move(items);
    return entry;
}

Entry separator() {
    // All defaults, and so id 0, which is the mark that forEachEntry() and toMenuItem() test for.
    return Entry{};
}

// Calls the literal operator as an ordinary function, since the text arrives here as a pointer and
// the suffix form works on literals only. The pointer must not be null, because strlen reads
// through it.
std::string cp(const char* utf8) {
    // The length is in bytes, not characters: "Ö~ffnen" has 7 characters but 8 bytes in UTF-8, as
    // the "Ö" takes two.
    return operator""_cp(utf8, std::strlen(utf8));
}

// The single source for menu, hints and help panels, so adding a command here puts it into all
// three at once. A shortcut also needs a row in mainAccelerators(). Keeping the table inside a
// function means it is complete whenever it is first asked for, even during the start-up of
// another static object.
const std::vector<Entry>& menuEntries() {
    // Order here is order on screen and in the derived lists, independent of the numbers: the
    // window menu (17800) stands before the help menu (17700). Some commands are addressed by
    // offset and rely on consecutive ids: kCmdQuery1 + 2 is 17407, directly before kCmdQuery4 at
    // 17408, and kCmdToolbarFile + 3 is 17614, directly before kCmdToolbarHelp at 17615.
    static const std::vector<Entry> entries{
        submenu(ids::kFileMenu, "~Datei", "Dateiverwaltung (Neu,Laden,Speichern)", 2100,
                {
                    item(ids::kCmdNew, "~Neu", "", "Die vorhandenen Daten werden gelöscht", 2101),
                    item(ids::kCmdOpen, "Ö~ffnen", "F3", "Eine Datei auswählen und einladen", 2102),
                    item(ids::kCmdSave, "~Speichern", "F2", "Die aktuellen Daten speichern", 2103),
                    item(ids::kCmdSaveAs, "Speichern ~Unter", "",
                         "Die aktuellen Daten unter einem neuen Namen speichern", 2104),
                    separator(),
                    item(ids::kCmdImport, "~Importieren...", "",
                         "Filme aus einer CSV-Datei zur aktuellen Datenbank hinzufügen", 2110),
                    item(ids::kCmdExport, "E~xportieren...", "",
                         "Filme als CSV-Datei oder HTML-Seite ausgeben", 2111),
                    separator(),
                    item(ids::kCmdAutoMode, "~Automatik", "",
                         "Das automatische Laden und Speichern kann ausgewählt werden", 2105),
                    item(ids::kCmdBackupMode, "BA~K-Datei", "",
                         "Automatisches erzeugen einer Sicherheitskopie auswählen", 2106),
                    separator(),
                    item(ids::kCmdPrintList, "~Drucken", "",
                         "Liste aller Filme in der aktuellen Datei ausdrucken", 2107),
                    item(ids::kCmdPrinterSetup, "Drucker~einstellung", "",
                         "Druckereinstellung ändern", 2108),
                    separator(),
                    item(ids::kCmdExit, "~Beenden", "Alt+X", "Programm verlassen", 2109),
                }),
        submenu(
            ids::kEditMenu, "~Bearbeiten", "Kommandos um einzelne Filme zu bearbeiten", 2200,
            {
                item(ids::kCmdUndo, "~Rückgängig", "Alt+Backsapce",
                     "Letzte Aktion rückgängig machen", 2201, true),
                item(ids::kCmdRedo, "~Widerrufen", "Shift+Alt+BkSp",
                     "Letztes 'Rückgängig' widerrufen", 2202, true),
                separator(),
                item(ids::kCmdEnterFilm, "~Eingeben", "Insert", "Einen neuen Film eingeben", 2203),
                item(ids::kCmdEditFilm, "E~ditieren", "Alt+Ins", "Einen vorhandenen Film editieren",
                     2204),
                item(ids::kCmdDeleteFilm, "~Löschen", "Shift+Del", "Einen vorhandenen Film löschen",
                     2205),
                separator(),
                item(ids::kCmdCopyFilm, "~Kopieren", "Strg+Ins",
                     "Einen vorhandenen Film ins Clipboard kopieren", 2206),
                item(ids::kCmdPasteFilm, "Ein~fügen", "Shift+Ins",
                     "Einen Film aus dem Clipboard in die Filmliste einfügen", 2207),
            }),
        submenu(
            ids::kOutputMenu, "~Ausgabe",
            "Ausgabe von Informationen, einzelnen Filmen und Filmlisten", 2300,
            {
                item(ids::kCmdInformation, "~Information", "Alt+I",
                     "Informationen über aktuelle Daten", 2301),
                separator(),
                item(ids::kCmdShowFilm, "~Bildschirm", "",
                     "Einen Film auswählen und auf dem Bildschirm ausgegeben", 2302),
                item(ids::kCmdPrintFilm, "~Drucker", "",
                     "Einen Film auswählen und auf dem Drucker ausgegeben", 2303),
                separator(),
                item(ids::kCmdFilmList, "~Filmliste", "Alt+F", "Liste aller Filmtitel ausgeben",
                     2304),
                item(ids::kCmdOccupancyList, "B~elegung", "Alt+B",
                     "Die Filmtitel werden nach der Reihenfolge der Cassetten ausgegeben", 2305),
                separator(),
                item(ids::kCmdTable, "~Tabelle", "Alt+T",
                     "Die aktuelle Datei wird als Tabelle angezeigt", 2306),
            }),
        submenu(
            ids::kDatabaseMenu, "Da~tenbank", "Datenbankfunktionen ausführen", 2400,
            {
                item(ids::kCmdSearch, "~Suchen", "Alt+S",
                     "Filme werden nach Suchkriterien ausgewählt und ausgegeben", 2401),
                separator(),
                item(ids::kCmdQueryNew, "~Neu", "", "Eine neue Abfrage kann definiert werden",
                     2402),
                item(ids::kCmdQueryEdit, "~Bearbeiten", "",
                     "Eine vorhandene Abfrage kann bearbeiten werden", 2403),
                item(ids::kCmdQueryDelete, "~Löschen", "",
                     "Eine vorhandene Abfrage kann gelöscht werden", 2404),
                separator(),
                item(
                    ids::kCmdQuery1, "Abfrage ~1", "F5",
                    "Abfrage 1 wird ausgeführt und eine Liste der gefundenen Filme wird ausgegeben",
                    2405),
                item(
                    ids::kCmdQuery1 + 1, "Abfrage ~2", "F6",
                    "Abfrage 2 wird ausgeführt und eine Liste der gefundenen Filme wird ausgegeben",
                    2406),
                item(
                    ids::kCmdQuery1 + 2, "Abfrage ~3", "F7",
                    "Abfrage 3 wird ausgeführt und eine Liste der gefundenen Filme wird ausgegeben",
                    2407),
                item(
                    ids::kCmdQuery4, "Abfrage ~4", "F8",
                    "Abfrage 4 wird ausgeführt und eine Liste der gefundenen Filme wird ausgegeben",
                    2408),
            }),
        submenu(ids::kAssistantsMenu, "Ass~istenten",
                "Verschiedene Hilfsprogramme zum Bearbeiten der Datenbank", 2500,
                {
                    item(ids::kCmdNumbering, "~Numerierung", "Strg+N",
                         "Hilfen beim Umgang mit der Kassettennumerierung", 2501),
                    item(ids::kCmdActorAssistant, "~Schauspieler", "Strg+S",
                         "Hilfen beim Umgang mit den Schauspielerdaten", 2502),
                    item(ids::kCmdCrewAssistant, "~Mitarbeiter", "Strg+M",
                         "Hilfen beim Umgang mit den Mitarbeiterdaten", 2503),
                    item(ids::kCmdFindSpace, "Platz ~finden", "",
                         "Eine Kassette mit genug freiem Band für eine neue Aufnahme finden", 2504),
                }),
        submenu(
            ids::kSettingsMenu, "~Einstellungen",
            "Es können die Einstellungen des Programmes geändert werden", 2600,
            {
                submenu(ids::kDefaultsMenu, "~Vorgaben",
                        "Die Vorgaben für Tonart, Bildformat, Land und Kategorie können geändert "
                        "werden",
                        2601,
                        {
                            item(ids::kCmdDefaultsSound, "~Tonart", "",
                                 "Die Vorgaben für die Tonart können geändert werden", 2602),
                            item(ids::kCmdDefaultsPicture, "~Bildformat", "",
                                 "Die Vorgaben für das Bildformat können geändert werden", 2603),
                            item(ids::kCmdDefaultsCountry, "~Land", "",
                                 "Die Vorgaben für das Land können geändert werden", 2604),
                            item(ids::kCmdDefaultsCategory, "~Kategorie", "",
                                 "Die Vorgaben für die Kategorie können geändert werden", 2605),
                        }),
                submenu(
                    ids::kToolbarMenu, "~Symbolleiste",
                    "Die Symbole in der Symbolleiste können geändert werden", 2610,
                    {
                        item(ids::kCmdToolbarFile, "~Datei", "",
                             "Die Symbole für den Menüpunkt \"Datei\" können geändert werden",
                             2611),
                        item(ids::kCmdToolbarFile + 1, "~Bearbeiten", "",
                             "Die Symbole für den Menüpunkt \"Bearbeiten\" können geändert werden",
                             2612),
                        item(ids::kCmdToolbarFile + 2, "~Ausgabe", "",
                             "Die Symbole für den Menüpunkt \"Ausgabe\" können geändert werden",
                             2613),
                        item(ids::kCmdToolbarFile + 3, "Da~tenbank", "",
                             "Die Symbole für den Menüpunkt \"Datenbank\" können geändert werden",
                             2614),
                        item(ids::kCmdToolbarHelp, "~Hilfe", "",
                             "Die Symbole für den Menüpunkt \"Hilfe\" können geändert werden",
                             2615),
                    }),
                submenu(
                    ids::kPrintoutMenu, "~Ausdruck",
                    "Die Einstellungen der Druckerausgabe können geändert werden", 2620,
                    {
                        item(ids::kCmdPrintoutFilm, "~Filmdaten", "",
                             "Die Einstellungen für die Filmdaten können geändert werden", 2621),
                        item(ids::kCmdPrintoutFilmList, "Film~liste", "",
                             "Die Einstellungen für die Filmliste können geändert werden", 2622),
                        item(ids::kCmdPrintoutOccupancy, "~Belegungsliste", "",
                             "Die Einstellungen für die Belegungsliste können geändert werden",
                             2623),
                    }),
                item(ids::kCmdTableSettings, "~Tabelle", "",
                     "Die Einstellungen für die Tabelle können geändert werden", 2630),
                item(ids::kCmdTapeLength, "~Kassetten", "",
                     "Die Bandlänge der Kassetten kann geändert werden", 2640),
            }),
        submenu(ids::kWindowMenu, "~Fenster", "Fenster öffnen, anordnen und anzeigen", 2800,
                {
                    item(ids::kCmdTile, "~Nebeneinander", "",
                         "Fenster nebeneinander auf dem Desktop anordnen", 2801),
                    item(ids::kCmdCascade, "Ü~berlappend", "",
                         "Fenster überlappend auf dem Desktop anordnen", 2802),
                    item(ids::kCmdCloseAllWindows, "~Alle schließen", "",
                         "Alle Fenster auf dem Desktop schließen", 2803),
                    separator(),
                    item(ids::kCmdNextWindow, "Nä~chstes", "Shift+F5",
                         "Nächstes Fenster aktivieren", 2804),
                    item(ids::kCmdPreviousWindow, "V~orheriges", "Shift+F6",
                         "Vorheriges Fenster aktivieren", 2805),
                    item(ids::kCmdCloseWindow, "~Schließen", "Shift+F3",
                         "Aktuelles Fenster schließen", 2806),
                }),
        submenu(ids::kHelpMenu, "~Hilfe", "Inhalt der Online Hilfe zeigen", 2700,
                {
                    item(ids::kCmdHelpContents, "Inh~alt", "", "Inhalt der Online Hilfe anzeigen",
                         2701),
                    item(ids::kCmdHelpIndex, "I~ndex", "", "Index der Online Hilfe anzeigen", 2702),
                    item(ids::kCmdExtendedHelp, "~Erweiterte Hilfe", "",
                         "Allgemeine Hilfe anzeigen", 2703),
                    item(ids::kCmdHelpOnHelp, "~Hilfe verwenden", "",
                         "Bezugshinweise zur Online Hilfe anzeigen", 2704),
                    separator(),
                    item(ids::kCmdAbout, "~Programm Information", "",
                         "Informationen zum Programm ausgeben", 2712),
                }),
    };
    return entries;
}

// Depth-first walk that visits a submenu before its members, for example 17600, 17601, 17602. The
// visitor is passed by value and copied again at each level, so it must collect its results
// through references, as both callers do; a counter held inside it would lose what deeper levels
// added.
template <typename Visit>
void forEachEntry(const std::vector<Entry>& entries, Visit visit) {
    for (const Entry& entry : entries) {
        // Separators carry neither a hint nor a panel, and they all share id 0, so they would only
        // add duplicate keys to the lists.
        if (entry.id == 0) continue;
        visit(entry);
        // For a plain item the member list is empty and the call returns at once, which ends the
        // recursion.
        forEachEntry(entry.items, visit);
    }
}

// Converts one entry and, through recursion, everything below it. The order of the tests matters:
// separator first, then submenu, and what remains is a plain item. Hint and panel are dropped here
// because the other two functions deliver them.
window::MenuItem toMenuItem(const Entry& entry) {
    if (entry.id == 0) return window::menu::separator();
    if (!entry.items.empty()) {
        std::vector<window::MenuItem> items;
        for (const Entry& member : entry.items) items.push_back(toMenuItem(member));
        // The entry's shortcut and startsDisabled are not passed on for a submenu.
        return window::menu::submenu(entry.id, cp(entry.text), std::move(items));
    }
    // The shortcut skips cp() because the ones in the table are pure ASCII, which has the same
    // bytes in UTF-8 and code page 850. A shortcut text with an umlaut would need the conversion.
    window::MenuItem item = window::menu::item(entry.id, cp(entry.text), entry.accel);
    // The item is moved from only when the disabled branch is taken, so the other branch still
    // returns it intact.
    return entry.startsDisabled ? window::menu::disabled(std::move(item)) : item;
}

}  // namespace

// The returned reference stays valid until the program's statics are destroyed, and each caller
// sees the same object. It describes the starting state only: being const, it can't record that
// undo or redo has since become available.
const window::Menu& mainMenu() {
    // The lambda runs once, on the first call, and lets the menu be filled step by step although
    // the static itself is const. C++ guarantees that this initialisation happens once even if
    // threads arrive together.
    static const window::Menu menu = [] {
        window::Menu out;
        // The menu goes by the main window's resource id, 5000, not by a command id.
        out.id = ids::kMainWindowResource;
        for (const Entry& entry : menuEntries()) out.items.push_back(toMenuItem(entry));
        return out;
    }();
    return menu;
}

// Pairs each id, submenus included, with its text already in code page 850. Separators have no
// row.
const std::vector<window::StatusHint>& mainMenuHints() {
    static const std::vector<window::StatusHint> hints = [] {
        // The row for kNoMenuHint comes first and is added by hand, as no menu entry has that id.
        // The list is therefore one row longer than the one from mainMenuHelpPanels().
        std::vector<window::StatusHint> out{{ids::kNoMenuHint, ""}};
        forEachEntry(menuEntries(), [&](const Entry& entry) {
            out.push_back({entry.id, cp(entry.hint)});
        });
        return out;
    }();
    return hints;
}

// Pairs are (command id, help panel), in menu order, for example (17100, 2100) followed by (17101,
// 2101). Submenus have panels of their own and are included.
const std::vector<std::pair<int, int>>& mainMenuHelpPanels() {
    static const std::vector<std::pair<int, int>> panels = [] {
        std::vector<std::pair<int, int>> out;
        forEachEntry(menuEntries(),
                     [&](const Entry& entry) { out.emplace_back(entry.id, entry.panel); });
        return out;
    }();
    return panels;
}

// Binds the keys that the menu only displays; "Strg" in a menu text corresponds to ctrl here. When
// a shortcut changes, edit both this table and the entry's text, since nothing compares the two.
const std::vector<Accelerator>& mainAccelerators() {
    using window::alt;
    using window::ctrl;
    using window::shift;
    // Several keys occur more than once and differ only in their modifiers: insert alone enters a
    // film, with alt it edits, with ctrl it copies and with shift it pastes. Likewise F5 runs
    // query 1 while shift+F5 goes to the next window, and 's' means search with alt but the actor
    // assistant with ctrl. Check a new row for a clash on key and modifiers together. Letters are
    // written in lower case, although the menu shows them as capitals.
    static const std::vector<Accelerator> table{
        {KeyEvent::virtualKey(VirtualKey::f3), ids::kCmdOpen},
        {KeyEvent::virtualKey(VirtualKey::f2), ids::kCmdSave},
        {KeyEvent::charKey('x', alt), ids::kCmdExit},
        {KeyEvent::virtualKey(VirtualKey::backspace, alt), ids::kCmdUndo},
        {KeyEvent::virtualKey(VirtualKey::backspace, alt | shift), ids::kCmdRedo},
        {KeyEvent::virtualKey(VirtualKey::insert), ids::kCmdEnterFilm},
        {KeyEvent::virtualKey(VirtualKey::insert, alt), ids::kCmdEditFilm},
        {KeyEvent::virtualKey(VirtualKey::deleteKey, shift), ids::kCmdDeleteFilm},
        {KeyEvent::virtualKey(VirtualKey::insert, ctrl), ids::kCmdCopyFilm},
        {KeyEvent::virtualKey(VirtualKey::insert, shift), ids::kCmdPasteFilm},
        {KeyEvent::charKey('i', alt), ids::kCmdInformation},
        {KeyEvent::charKey('f', alt), ids::kCmdFilmList},
        {KeyEvent::charKey('b', alt), ids::kCmdOccupancyList},
        {KeyEvent::charKey('t', alt), ids::kCmdTable},
        {KeyEvent::charKey('s', alt), ids::kCmdSearch},
        {KeyEvent::virtualKey(VirtualKey::f5), ids::kCmdQuery1},
        {KeyEvent::virtualKey(VirtualKey::f6), ids::kCmdQuery1 + 1},
        {KeyEvent::virtualKey(VirtualKey::f7), ids::kCmdQuery1 + 2},
        {KeyEvent::virtualKey(VirtualKey::f8), ids::kCmdQuery4},
        {KeyEvent::charKey('n', ctrl), ids::kCmdNumbering},
        {KeyEvent::charKey('s', ctrl), ids::kCmdActorAssistant},
        {KeyEvent::charKey('m', ctrl), ids::kCmdCrewAssistant},
        {KeyEvent::virtualKey(VirtualKey::f3, shift), ids::kCmdCloseWindow},
        {KeyEvent::virtualKey(VirtualKey::f5, shift), ids::kCmdNextWindow},
        {KeyEvent::virtualKey(VirtualKey::f6, shift), ids::kCmdPreviousWindow},
    };
    return table;
}

}  // namespace spulora::resources
