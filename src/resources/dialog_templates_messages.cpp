/*
 * Collects the fixed texts and answer buttons of the shell's messages, plus two dialogs with their
 * own layout, the about box and the statistics. Most entries go through messageTemplate with a
 * first line, a second line that may be empty, and the buttons. The buttons' flags decide which id
 * comes back for Enter and for Escape, so changing a flag changes what a hasty key press does.
 */
#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "resources/program_icon.hpp"

// The about box and the message dialogs of the application shell.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

const std::vector<DialogTemplate>& messageDialogTemplates() {
    // Escape answers a message like its cancel-style button: the harmless choice.
    static const std::vector<DialogTemplate> templates = [] {
        // Makes a new button for each message. With both flags on the single button, Enter and
        // Escape lead to the same kOk, so a pure notice has one possible answer.
        auto ok = [] { return tpl::pushButton(ids::kOk, "~Ok", defaultButton | cancelButton); };
        std::vector<DialogTemplate> out;
        // The icon stands to the left of a column with two labels. The button is written out here
        // because its text is "~OK", not the "~Ok" that the lambda gives.
        out.push_back(DialogTemplate{
            ids::kAboutDialog,
            "Programm Information",
            {tpl::row({tpl::icon(ids::kAboutIcon, programIcon()),
                       tpl::column({tpl::label("Spulora"),
                                    tpl::label("Filmdatenbank für Videokassetten"_cp)})})},
            {tpl::pushButton(ids::kOk, "~OK", defaultButton | cancelButton)}});
        // "~Ende" carries both flags, so Enter and Escape end the search for the film; going back
        // takes a deliberate choice of the second button.
        out.push_back(messageTemplate(
            ids::kFilmNotFoundDialog, "Ausgewählter Film konnte nicht gefunden werden."_cp, "",
            {tpl::pushButton(ids::kEnd, "~Ende", defaultButton | cancelButton),
             tpl::pushButton(ids::kBack, "~Zurück"_cp)}));
        // The empty second argument keeps the parameter order: the buttons come fourth, after both
        // text lines.
        out.push_back(messageTemplate(ids::kTitleExistsDialog,
                                      "Warnung: Der Filmtitel existiert bereits.", "", {ok()}));
        out.push_back(messageTemplate(ids::kPositionTakenDialog,
                                      "Warnung: Die angegeben Position ist bereits belegt.", "",
                                      {ok()}));
        out.push_back(messageTemplate(ids::kLoadFailedDialog,
                                      "Fehler: Die angegebene Datei konnte nicht geladen werden.",
                                      "", {ok()}));
        out.push_back(messageTemplate(
            ids::kSaveFailedDialog, "Fehler: Die angegebene Datei konnte nicht gespeichert werden.",
            "", {ok()}));
        out.push_back(messageTemplate(ids::kPrinterFailedDialog,
                                      "Fehler: Der Drucker konnte nicht initialisiert werden.", "",
                                      {ok()}));
        // The flags are split here: Enter means "~Ja" and Escape means "~Nein". Callers must
        // therefore compare the answer with kYes and not just test that the dialog was closed.
        out.push_back(messageTemplate(ids::kDeleteAllFilmsDialog,
                                      "Sollen wirklich alle Filme gelöscht werden ?"_cp, "",
                                      {tpl::pushButton(ids::kYes, "~Ja", defaultButton),
                                       tpl::pushButton(ids::kNo, "~Nein", cancelButton)}));
        // The limit is written into the text and not taken from a constant, so a change of the
        // limit has to be repeated here.
        out.push_back(messageTemplate(ids::kCollectionFullDialog,
                                      "Fehler: Die Datenbank ist voll (65535 Filme).", "", {ok()}));
        // The caller's text replaces the first line, which only gives the dialog its width.
        out.push_back(messageTemplate(
            ids::kTextRefusedDialog,
            "Fehler: Das Zeichen \"*\" ist im Feld \"Name\" nicht erlaubt.", "", {ok()}));
        out.push_back(messageTemplate(
            ids::kResultOnOpenFileDialog,
            "Fehler: Das Suchergebnis darf nicht die geöffnete Datenbank überschreiben."_cp,
            "Bitte wählen Sie einen anderen Dateinamen."_cp, {ok()}));
        // The file name is part of the literal, as in the message about the changed file below;
        // renaming the file means editing both texts.
        out.push_back(messageTemplate(ids::kOverwriteFileDialog,
                                      "Warnung: Die Datei FILME.VDB existiert bereits.",
                                      "Soll die Datei überschrieben werden ?"_cp,
                                      {tpl::pushButton(ids::kYes, "~Ja", defaultButton),
                                       tpl::pushButton(ids::kNo, "~Nein", cancelButton)}));
        // Three outcomes with three ids. Both flags sit on "~Abbruch", so neither Enter nor Escape
        // overwrites the other program's changes. The _cp suffix after the second piece applies to
        // the whole joined literal, because adjacent string literals are concatenated before the
        // suffix takes effect.
        out.push_back(messageTemplate(
            ids::kFileChangedDialog,
            "Warnung: Die Datei FILME.VDB wurde seit dem Laden von einem anderen Programm "
            "geändert."_cp,
            "Soll sie überschrieben oder unter einem anderen Namen gespeichert werden ?"_cp,
            {tpl::pushButton(ids::kOverwriteButton, "~Überschreiben"_cp),
             tpl::pushButton(ids::kSaveElsewhereButton, "Anderer ~Name"),
             tpl::pushButton(ids::kCancel, "~Abbruch", defaultButton | cancelButton)}));
        out.push_back(
            messageTemplate(ids::kSettingsNotSavedDialog,
                            "Warnung: Die Einstellungen konnten nicht gespeichert werden.",
                            "Die Datei Spulora.INI ist nicht beschreibbar.", {ok()}));
        // A right-aligned static that starts empty; its id is the handle through which the figure
        // is filled in.
        auto value = [](int id) { return tpl::staticText(id, "", rightAligned, 10); };
        // The grid lines up the labels and figures of its rows. The two running times have a third
        // cell for the unit "min", while the two counts end after the second.
        out.push_back(DialogTemplate{
            ids::kInformationDialog,
            "Information",
            {tpl::grid(
                {tpl::row({tpl::label("Anzahl Filme:"), value(ids::kInfoFilmCount)}),
                 tpl::row({tpl::label("Gesamtlaufzeit:"), value(ids::kInfoTotalTime),
                           tpl::label("min")}),
                 tpl::row({tpl::label("durchschnittliche Laufzeit:"), value(ids::kInfoAverageTime),
                           tpl::label("min")}),
                 tpl::row({tpl::label("Anzahl Kassetten:"), value(ids::kInfoCassetteCount)})})},
            {ok()}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
