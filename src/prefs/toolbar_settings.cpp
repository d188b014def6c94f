/*
 * Holds the fixed button table and turns the flags of ToolbarSettings into button positions.
 * toolbarLayout walks the table once and derives a button's index within its group from the row
 * order. The order of the rows thus decides both the place on the toolbar and which flag a button
 * obeys, so a group's rows must stay together.
 */
#include "prefs/toolbar_settings.hpp"

#include "resources/ids.hpp"

namespace spulora {

const std::array<ToolbarButton, kToolbarButtonCount>& toolbarButtons() {
    // A hex escape swallows every hex digit that follows, so "\x99" and "ffnen" have to be
    // separate literals.
    static const std::array<ToolbarButton, kToolbarButtonCount> buttons{{
        {0, ids::kCmdNew, 15, "Neu"},
        {0, ids::kCmdOpen, 2,
         "\x99"
         "ffnen"},
        {0, ids::kCmdSave, 1, "Speichern"},
        {0, ids::kCmdPrintList, 6, "Drucken"},
        {1, ids::kCmdUndo, 22,
         "R\x81"
         "ckg\x84"
         "ngig"},
        {1, ids::kCmdRedo, 23, "Widerrufen"},
        {1, ids::kCmdEnterFilm, 7, "Eingeben"},
        {1, ids::kCmdEditFilm, 9, "Editieren"},
        {1, ids::kCmdDeleteFilm, 8, "L\x94schen"},
        {1, ids::kCmdCopyFilm, 17, "Kopieren"},
        {1, ids::kCmdPasteFilm, 18, "Einf\x81gen"},
        {2, ids::kCmdInformation, 3, "Information"},
        {2, ids::kCmdShowFilm, 20, "Bildschirm"},
        {2, ids::kCmdPrintFilm, 19, "Drucker"},
        {2, ids::kCmdFilmList, 4, "Filmliste"},
        {2, ids::kCmdOccupancyList, 16, "Belegung"},
        {2, ids::kCmdTable, 21, "Tabelle"},
        {3, ids::kCmdSearch, 5, "Suchen"},
        {3, ids::kCmdQuery1, 10, "Abfrage1"},
        {3, ids::kCmdQuery1 + 1, 11, "Abfrage2"},
        {3, ids::kCmdQuery1 + 2, 12, "Abfrage3"},
        {3, ids::kCmdQuery4, 13, "Abfrage4"},
        {4, ids::kCmdHelpContents, 14, "Inhalt"},
    }};
    return buttons;
}

std::vector<ToolbarPlace> toolbarLayout(const ToolbarSettings& settings) {
    constexpr int kStep = 45;
    constexpr int kGroupGap = 5;
    std::vector<ToolbarPlace> places;
    int x = 3;
    int group = 0;
    int inGroup = 0;
    bool groupShown = false;
    for (const ToolbarButton& button : toolbarButtons()) {
        if (button.group != group) {
            // The gap follows only a group that showed a button. With the default flags group 0
            // fills x = 3, 48 and 93, x moves on to 138, and the gap puts "Eingeben" at 143.
            if (groupShown) x += kGroupGap;
            group = button.group;
            inGroup = 0;
            groupShown = false;
        }
        if (settings.isShown(group, inGroup)) {
            places.push_back({button.command, button.bitmap, x});
            x += kStep;
            groupShown = true;
        }
        // Hidden buttons count too, since the index addresses the flags.
        ++inGroup;
    }
    return places;
}

}  // namespace spulora
