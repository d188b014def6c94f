#pragma once

#include "window/standard_ids.hpp"

// Every id of the program in one place: commands, dialog templates, controls used by more than
// one dialog, resources and help panels (the window layer's own few, such as "~Hilfe" and the
// window arrangement commands, come from window/standard_ids.hpp). The values are those the program
// has always used (settings, help files and test scripts rely on them); never change one.
namespace spulora::ids {

// ---- Controls shared by many dialogs ----
inline constexpr int kOk = 200;            // "~Ok"
inline constexpr int kEnd = 201;           // "~Ende"
inline constexpr int kCancel = 203;        // "~Abbruch"
inline constexpr int kYes = 207;           // "~Ja"
inline constexpr int kNo = 208;            // "~Nein"
inline constexpr int kBack = 212;          // "~Zurück"
inline constexpr int kAll = 217;           // "~Alle"
inline constexpr int kSort = 224;          // "~Sortieren"
inline constexpr int kMessageLine1 = 100;  // first text line of a message dialog
inline constexpr int kMessageLine2 = 101;  // second text line
inline constexpr int kAboutIcon = 201;     // the program icon in dialog 1

// ---- Dialog templates ----
inline constexpr int kAboutDialog = 1;        // "Programm Information"
inline constexpr int kSaveChangesDialog = 6;  // "... wurde modifiziert. Speichern ?"
inline constexpr int kFilmNotFoundDialog = 9;
inline constexpr int kTitleExistsDialog = 31;
inline constexpr int kPositionTakenDialog = 32;
inline constexpr int kLoadFailedDialog = 35;
inline constexpr int kUndoDialog = 41;  // "Rückgängig machen"
inline constexpr int kRedoDialog = 42;  // "Widerrufen"
inline constexpr int kSaveFailedDialog = 53;
inline constexpr int kPrinterFailedDialog = 55;
inline constexpr int kDeleteAllFilmsDialog = 501;
inline constexpr int kCollectionFullDialog = 61;  // "Fehler: Die Datenbank ist voll ..."
// Guards against losing or changing data without asking.
inline constexpr int kTextRefusedDialog = 2101;       // "Fehler: Das Zeichen ..." (text set)
inline constexpr int kResultOnOpenFileDialog = 2102;  // a search result over the open file
inline constexpr int kOverwriteFileDialog = 2103;     // file exists: "~Ja" / "~Nein"
inline constexpr int kFileChangedDialog = 2104;       // changed by another program since loaded
inline constexpr int kSettingsNotSavedDialog = 2105;  // "Spulora.INI" could not be written
inline constexpr int kOverwriteButton = 2111;         // 2104: "~Überschreiben"
inline constexpr int kSaveElsewhereButton = 2112;     // 2104: "Anderer ~Name"

// ---- Information summary ----
inline constexpr int kInformationDialog = 11;   // "Information"
inline constexpr int kInfoFilmCount = 103;      // "Anzahl Filme:"
inline constexpr int kInfoTotalTime = 104;      // "Gesamtlaufzeit:"
inline constexpr int kInfoAverageTime = 105;    // "durchschnittliche Laufzeit:"
inline constexpr int kInfoCassetteCount = 106;  // "Anzahl Kassetten:"

// ---- Assistants: numbering, actor and crew names ----
inline constexpr int kActorAssistantDialog = 16;     // "Schauspieler Assistent"
inline constexpr int kRenameTitleDialog = 17;        // "Bezeichnung ändern"
inline constexpr int kNumberingDialog = 18;          // "Numerierung's Assistent"
inline constexpr int kCrewAssistantDialog = 20;      // "Mitarbeiter Assistent"
inline constexpr int kProfessionListDialog = 21;     // "Liste der Berufsbezeichnungen"
inline constexpr int kNameListPage = 49;             // one letter page of the name notebook
inline constexpr int kRenameNameDialog = 54;         // "Name ändern"
inline constexpr int kNameListNotebook = 602;        // "Schauspielerliste"
inline constexpr int kNumberingNoRoomDialog = 1501;  // inserting would exceed cassette 32767
inline constexpr int kNamesButton = 219;             // 21: "~Namen"
inline constexpr int kFilmPopupMenu = 2;             // pop-up menu of a page's film list
inline constexpr int kPopupShowFilm = 1000;          // "~Anzeigen"
inline constexpr int kPopupCopyFilm = 1001;          // "~Kopieren"
inline constexpr int kPopupPrintFilm = 1002;         // "~Drucken"
inline constexpr int kPopupPreviewFilm = 1003;       // "~Vorschau"

// ---- Free tape: the space assistant, the tape length and the occupancy print page ----
inline constexpr int kSpaceAssistantDialog = 1510;  // "Platz finden"
inline constexpr int kTapeLengthDialog = 1511;      // "Kassetten"
inline constexpr int kOccupancyPrintPage = 1512;    // page "~Belegungsliste": 56 and 107
inline constexpr int kSpaceRunningTime = 101;       // 1510: "Laufzeit:", 4 characters
inline constexpr int kSpaceShortPlay = 102;         // 1510: "sp"
inline constexpr int kSpaceLongPlay = 103;          // 1510: "lp"
inline constexpr int kSpaceHeading = 104;           // 1510: what the list shows
inline constexpr int kSpaceCassettes = 105;         // 1510: the cassettes with room
inline constexpr int kTapeLengthField = 101;        // 1511: minutes at SP, combo box
inline constexpr int kPrintListSpace = 107;         // 1512: "Belegte und freie Minuten ..."

// ---- Film selection and sort dialogs ----
inline constexpr int kSortDialog = 52;              // "Sortierkriterien"
inline constexpr int kPreselectionDialog = 307;     // field and criterion; title set by the caller
inline constexpr int kShowFilmsDialog = 402;        // "Filme anzeigen"
inline constexpr int kEditFilmsDialog = 403;        // "Filme editieren"
inline constexpr int kDeleteFilmsDialog = 404;      // "Filme löschen"
inline constexpr int kCopyFilmsDialog = 405;        // "Filme kopieren"
inline constexpr int kPasteFilmsDialog = 406;       // "Filme einfügen"
inline constexpr int kPrintFilmsDialog = 407;       // "Filme drucken"
inline constexpr int kFilmList = 100;               // list of titles in 402 to 407 and 33
inline constexpr int kPasteUnchanged = 101;         // 406: "Filme ohne Änderung einfügen"
inline constexpr int kShowButton = 202;             // "~Anzeigen"
inline constexpr int kDeleteButton = 204;           // "~Löschen"
inline constexpr int kEditButton = 205;             // "E~ditieren"
inline constexpr int kPasteButton = 210;            // "E~infügen"
inline constexpr int kCopyButton = 214;             // "~Kopieren"
inline constexpr int kPrintButton = 218;            // "~Drucken"
inline constexpr int kPreselectionField = 102;      // 307: drop-down list of field names
inline constexpr int kPreselectionCriterion = 103;  // 307: entry, 40 characters
inline constexpr int kPreselectionMatchCase = 104;  // 307: "Groß- und Kleinschreibung beachten"
inline constexpr int kSortGroup1 = 100;             // 52: "1. Kriterium", radios 101 to 109
inline constexpr int kSortGroup2 = 120;             // 52: "2. Kriterium", radios 121 to 129

// ---- Film dialogs, actor and crew editors ----
inline constexpr int kActorEntryDialog = 7;    // "Schauspieler Eingabe"
inline constexpr int kCrewEntryDialog = 8;     // "Mitarbeiter Eingabe"
inline constexpr int kActorListDialog = 10;    // "Schauspieler bearbeiten"
inline constexpr int kCrewListDialog = 12;     // "Mitarbeiter bearbeiten"
inline constexpr int kFilmDisplayDialog = 13;  // "Filmdaten Ausgabe"
inline constexpr int kFilmEntryDialog = 14;    // "Filmdaten Eingabe"
inline constexpr int kNoTitleDialog = 28;      // "Fehler: Es wurde kein Filmtitel ..."
inline constexpr int kBadNumberDialog = 29;    // "Fehler: Die Eingabe in einem Zahlenfeld ..."
inline constexpr int kClipboardUnusableDialog = 60;  // clipboard text code page 850 cannot hold
// The film form's controls (dialogs 13 and 14, and the criteria forms built on it).
inline constexpr int kFilmCassetteNumber = 101;
inline constexpr int kFilmPosition = 103;
inline constexpr int kFilmTitle = 105;
inline constexpr int kFilmProducer = 107;
inline constexpr int kFilmDirector = 109;
inline constexpr int kFilmActors = 111;
inline constexpr int kFilmCrew = 113;
inline constexpr int kFilmSoundType = 115;
inline constexpr int kFilmPictureFormat = 117;
inline constexpr int kFilmYear = 119;
inline constexpr int kFilmRunningTime = 121;
inline constexpr int kFilmCountry = 124;
inline constexpr int kFilmRecordingMode = 126;
inline constexpr int kActorsButton = 18110;  // "Schauspieler": the actor list editor
inline constexpr int kCrewButton = 18112;    // "Mitarbeiter": the crew list editor
// The film's plain lists (dialogs 13 and 14; the criteria forms show the categories only),
// the buttons of 14 that edit them, and what 13 adds: the picture and the file opener.
inline constexpr int kFilmCategories = 128;
inline constexpr int kFilmFiles = 130;
inline constexpr int kFilmPictures = 132;
inline constexpr int kFilmCover = 134;           // 13: the chosen picture, scaled to fit
inline constexpr int kOpenFileButton = 222;      // 13: "Ö~ffnen" the chosen file
inline constexpr int kCategoriesButton = 18114;  // "~Kategorien"
inline constexpr int kFilesButton = 18116;       // "~Dateien"
inline constexpr int kPicturesButton = 18118;    // "~Bilder"
// The editors of the plain lists: a list editor (list 105, buttons 206, 205, 204, 201) and
// its entry dialog (entry 101, list 105) per list.
inline constexpr int kCategoryListDialog = 2301;      // "Kategorien bearbeiten"
inline constexpr int kCategoryEntryDialog = 2302;     // "Kategorie Eingabe"
inline constexpr int kFileListDialog = 2303;          // "Dateien bearbeiten"
inline constexpr int kFileEntryDialog = 2304;         // "Datei Eingabe"
inline constexpr int kPictureListDialog = 2305;       // "Bilder bearbeiten"
inline constexpr int kPictureEntryDialog = 2306;      // "Bild Eingabe"
inline constexpr int kListEntryField = 101;           // 2302, 2304, 2306
inline constexpr int kFileNotOpenedDialog = 2307;     // 13: the desktop did not open the file
// Dialogs 7, 8, 10 and 12.
inline constexpr int kCastFirstField = 102;   // 7: "Name:"; 8: "Beruf:"
inline constexpr int kCastSecondField = 103;  // 7: "Rolle:"; 8: "Name:"
inline constexpr int kCastLead = 104;         // 7: "Hauptrolle"
inline constexpr int kCastList = 105;         // the film's actor or crew lines
inline constexpr int kEnterButton = 206;      // "~Eingeben"

// ---- Search and stored queries ----
inline constexpr int kSearchCriteriaDialog = 23;  // the criteria form of "~Suchen"
inline constexpr int kCrewCriteriaDialog = 24;    // "Mitarbeiter bearbeiten" (criteria)
inline constexpr int kActorCriteriaDialog = 25;   // "Schauspieler bearbeiten" (criteria)
inline constexpr int kCrewCriterionDialog = 26;   // "Mitarbeiter Eingabe": name 103
inline constexpr int kActorCriterionDialog = 27;  // "Schauspieler Eingabe": name 102, 104
inline constexpr int kNothingFoundDialog = 30;    // "~Zurück" or "~Ende"
inline constexpr int kSearchResultDialog = 33;    // "Suchergebnis"
inline constexpr int kQuerySlotDialog = 39;       // "Auswahl der Abfrage": radios 100 to 103
inline constexpr int kQueryCriteriaDialog = 40;   // "Abfrage Eingabe"
inline constexpr int kQueryNothingFoundDialog = 43;
// A number criterion or number filter that no form fits; line 1 names the field.
inline constexpr int kInvalidNumberDialog = 2201;
inline constexpr int kDetailsDialog = 51;     // "Details"
inline constexpr int kSearchButton = 211;     // 23: "~Suchen"
inline constexpr int kInfoButton = 213;       // 33: "~Info"
inline constexpr int kSaveButton = 221;       // 33: "S~peichern"
inline constexpr int kDetailsButton = 223;    // 33: "~Details"
inline constexpr int kQuerySlot1 = 100;       // 39: "Abfrage 1", to kQuerySlot1 + 3
inline constexpr int kDetailsCriteria = 101;  // 51: "Suchkriterien:"
inline constexpr int kDetailsFilms = 103;     // 51: "Gefundene Filme:"
inline constexpr int kDetailsCount = 104;     // 51: number of films shown
inline constexpr int kDetailsMultiple = 105;  // 51: "Mehrfachselektion"
inline constexpr int kExportButton = 225;     // 33: "E~xportieren"

// ---- Films in and out: CSV import, CSV and HTML export ----
inline constexpr int kExportDialog = 2401;          // "Filme exportieren"
inline constexpr int kImportPreviewDialog = 2402;   // "CSV-Datei importieren"
inline constexpr int kImportReportDialog = 2403;    // "Import"
inline constexpr int kExchangeFailedDialog = 2405;  // "Fehler: ..." set by the caller
inline constexpr int kExportCsv = 101;              // 2401: radio buttons of the format
inline constexpr int kExportHtml = 102;
inline constexpr int kExportCollection = 103;  // 2401: radio buttons of the films
inline constexpr int kExportTable = 104;
inline constexpr int kExportSearchResult = 105;
inline constexpr int kImportFileName = 101;       // 2402
inline constexpr int kImportEncoding = 102;       // 2402: "Zeichensatz:"
inline constexpr int kImportSeparator = 103;      // 2402: "Trennzeichen:"
inline constexpr int kImportColumns = 104;        // 2402: "Spalten:"
inline constexpr int kImportColumnField = 105;    // 2402: "Feld der Spalte:"
inline constexpr int kImportPreviewFields = 106;  // 2402: the fields the preview shows
inline constexpr int kImportPreviewRows = 107;    // 2402: the first rows
inline constexpr int kImportSummary = 108;        // 2402
inline constexpr int kReportSummary = 101;        // 2403
inline constexpr int kReportDetails = 102;        // 2403
inline constexpr int kReportLines = 103;          // 2403

// File dialogs go through the modal runner like dialogs; test scripts answer them by these
// ids. They are no templates, so they lie outside the template range.
inline constexpr int kOpenFileDialog = 65001;  // "Datei öffnen"
inline constexpr int kSaveFileDialog = 65002;  // "Datei speichern unter"
inline constexpr int kPdfFileDialog = 65003;   // the file of the queue "PDF-Datei"

// The files of the import and the export.
inline constexpr int kImportFileDialog = 65021;  // "Datei importieren"
inline constexpr int kExportFileDialog = 65022;  // "Datei exportieren"

// ---- Printing ----
inline constexpr int kFilmDataPrintPage = 50;       // page "~Filmdaten": check boxes 101 to 112
inline constexpr int kListPrintPage = 56;           // page "Film~liste" (1512 builds on it)
inline constexpr int kLongListPrintPage = 57;       // page "Lange Filmliste"
inline constexpr int kPrintSettingsDialog = 603;    // "Ausdruck einstellen"
inline constexpr int kPrinterDialog = 1000;         // "Druckerauswahl"
inline constexpr int kPrintSettingsNotebook = 100;  // 603
inline constexpr int kPrintListTitle = 102;         // 56, 57, 1512: "Titel:"
inline constexpr int kPrintListSubtitle = 103;      // 56, 57, 1512: "Untertitel:"
inline constexpr int kPrintListRunningTime = 104;   // 56, 1512: "Laufzeit ausdrucken"
inline constexpr int kPrintListPageNumbers = 105;   // 56, 57, 1512: "Seitennumerierung"
inline constexpr int kPrintListCassette = 106;      // 56, 1512: "Kassettennummer ausdrucken"
inline constexpr int kPrinterList = 100;            // 1000: the queues
inline constexpr int kJobPropertiesButton = 220;    // 1000: "~Einstellungen"
inline constexpr int kChoosePrinterButton = 18226;  // 19, 802: "~Drucker"
inline constexpr int kPreviewButton = 225;          // 19, 407, 802: "~Vorschau"

// ---- Print preview and print progress ----
inline constexpr int kPrintPreviewDialog = 1010;   // "Druckvorschau"
inline constexpr int kPreviewPicture = 100;        // 1010: the page
inline constexpr int kPreviewFirstPage = 101;      // 1010: "~Erste"
inline constexpr int kPreviewPreviousPage = 102;   // 1010: "~Vorige"
inline constexpr int kPreviewPageText = 103;       // 1010: "Seite 1 von 3"
inline constexpr int kPreviewNextPage = 104;       // 1010: "~Nächste"
inline constexpr int kPreviewLastPage = 105;       // 1010: "~Letzte"
inline constexpr int kPreviewZoom = 106;           // 1010: "~Größe:" drop-down list
inline constexpr int kPreviewClose = 201;          // 1010: "~Schließen"
inline constexpr int kPrintProgressDialog = 1011;  // "Drucken" or "Druckvorschau"
inline constexpr int kProgressText = 100;          // 1011: "Seite 12 von 1403"
inline constexpr int kProgressBar = 101;           // 1011

// ---- Film list, occupancy list and list printing ----
inline constexpr int kFilmListDialog = 5;      // "Filmliste"; "Belegungsliste" for the occupancy
inline constexpr int kPrintListDialog = 19;    // "Filmliste drucken"
inline constexpr int kPrintListKinds = 100;    // 19: group "Art der Liste"
inline constexpr int kPrintShortList = 101;    // 19: "kurze Filmliste drucken"
inline constexpr int kPrintLongList = 102;     // 19: "lange Filmliste drucken"
inline constexpr int kPrintOccupancy = 103;    // 19: "Belegungsliste drucken"
inline constexpr int kPrintListPrinter = 105;  // 19: name of the chosen printer

// ---- Preferences: default value lists and toolbar buttons ----
inline constexpr int kDefaultsPage = 4;         // a page of 600: list 101, 206, 205, 204
inline constexpr int kDefaultEntryDialog = 36;  // "Vorgaben - Eingabe": entry 101
inline constexpr int kToolbarPage = 48;         // a page of 601: list 101, multiple selection
inline constexpr int kDefaultsDialog = 600;     // "Vorgaben bearbeiten"
inline constexpr int kToolbarDialog = 601;      // "Symbolleiste bearbeiten"
inline constexpr int kPrefsNotebook = 100;      // 600, 601
inline constexpr int kPrefsList = 101;          // 4, 48
inline constexpr int kDefaultEntryField = 101;  // 36

// ---- Table settings notebook and table print ----
inline constexpr int kTableSettingsDialog = 604;    // "Einstellungen Tabelle" (notebook)
inline constexpr int kTableSettingsNotebook = 100;  // 604
inline constexpr int kTableFilterPage = 850;        // a filter page of 604: controls of 800
inline constexpr int kTableColumnsPage = 851;       // page "~Spalten": check boxes as in 801
inline constexpr int kTableSortPage = 852;          // page "S~ortieren": radio buttons 100 to 108
inline constexpr int kTablePrintDialog = 802;       // "Tabelle drucken"
inline constexpr int kTablePrintPrinter = 101;      // 802: the chosen queue's label
inline constexpr int kTablePrintRange = 102;        // 802: group "Bereich"
inline constexpr int kTablePrintAll = 103;          // 802: "Alles"
inline constexpr int kTablePrintPages = 104;        // 802: "Seite"
inline constexpr int kTablePrintFirstPage = 106;    // 802: spin button after "von"
inline constexpr int kTablePrintLastPage = 108;     // 802: spin button after "bis"
inline constexpr int kTablePrintCopies = 110;       // 802: "Exemplare:"

// ---- Resources ----
inline constexpr int kMainWindowResource = 5000;   // menu, accelerators, icon, help table
inline constexpr int kTableWindowResource = 5001;  // table window icon
inline constexpr int kTablePopupBesideRows = 5002;
inline constexpr int kTablePopupOnCell = 5003;
inline constexpr int kTablePopupOnNumber = 5004;

// ---- Main menu commands ----
inline constexpr int kFileMenu = 17100;
inline constexpr int kCmdNew = 17101;
inline constexpr int kCmdOpen = 17102;
inline constexpr int kCmdSave = 17103;
inline constexpr int kCmdSaveAs = 17104;
inline constexpr int kCmdAutoMode = 17105;
inline constexpr int kCmdBackupMode = 17106;
inline constexpr int kCmdPrintList = 17107;
inline constexpr int kCmdPrinterSetup = 17108;
inline constexpr int kCmdImport = 17121;
inline constexpr int kCmdExport = 17122;
inline constexpr int kCmdExit = 12299;

inline constexpr int kEditMenu = 17200;
inline constexpr int kCmdUndo = 17201;
inline constexpr int kCmdRedo = 17202;
inline constexpr int kCmdEnterFilm = 17203;
inline constexpr int kCmdEditFilm = 17204;
inline constexpr int kCmdDeleteFilm = 17205;
inline constexpr int kCmdCopyFilm = 17206;
inline constexpr int kCmdPasteFilm = 17207;

inline constexpr int kOutputMenu = 17300;
inline constexpr int kCmdInformation = 17301;
inline constexpr int kCmdShowFilm = 17302;
inline constexpr int kCmdFilmList = 17303;
inline constexpr int kCmdOccupancyList = 17304;
inline constexpr int kCmdPrintFilm = 17305;
inline constexpr int kCmdTable = 17306;

inline constexpr int kDatabaseMenu = 17400;
inline constexpr int kCmdSearch = 17401;
inline constexpr int kCmdQueryNew = 17402;
inline constexpr int kCmdQueryEdit = 17403;
inline constexpr int kCmdQueryDelete = 17404;
inline constexpr int kCmdQuery1 = 17405;  // to kCmdQuery1 + 3
inline constexpr int kCmdQuery4 = 17408;

inline constexpr int kAssistantsMenu = 17500;
inline constexpr int kCmdNumbering = 17501;
inline constexpr int kCmdActorAssistant = 17502;
inline constexpr int kCmdCrewAssistant = 17503;
inline constexpr int kCmdFindSpace = 17504;  // "Platz ~finden"

inline constexpr int kSettingsMenu = 17600;
inline constexpr int kDefaultsMenu = 17601;
inline constexpr int kCmdDefaultsSound = 17602;
inline constexpr int kCmdDefaultsPicture = 17603;
inline constexpr int kCmdDefaultsCountry = 17604;
inline constexpr int kCmdDefaultsCategory = 17605;
inline constexpr int kToolbarMenu = 17610;
inline constexpr int kCmdToolbarFile = 17611;  // to kCmdToolbarFile + 4 (Hilfe)
inline constexpr int kCmdToolbarHelp = 17615;
inline constexpr int kPrintoutMenu = 17620;
inline constexpr int kCmdPrintoutFilm = 17621;
inline constexpr int kCmdPrintoutFilmList = 17622;
inline constexpr int kCmdPrintoutOccupancy = 17623;
inline constexpr int kCmdTableSettings = 17630;
inline constexpr int kCmdTapeLength = 17640;  // "~Kassetten"

inline constexpr int kHelpMenu = 17700;
inline constexpr int kCmdAbout = 17703;

// Window arrangement and help commands (window/standard_ids.hpp) sit in this menu.
inline constexpr int kWindowMenu = 17800;

// ---- Table windows ----
inline constexpr int kTableFilterDialog = 800;    // title: the filter's name
inline constexpr int kFilterText = 101;           // 800: "Suchbegriff:"
inline constexpr int kFilterCaseSensitive = 102;  // 800
inline constexpr int kFilterUsage = 105;          // 800: group "Verwendung"
inline constexpr int kFilterInclude = 103;        // 800: "Filme einschließen"
inline constexpr int kFilterExclude = 104;        // 800: "Filme ausschließen"
inline constexpr int kTableColumnsDialog = 801;   // "Einstellungen Tabelle"
inline constexpr int kFirstColumnFlag = 100;      // 801: check boxes 100 to 110, flags 1 to 11
// Popup entries of the table windows.
inline constexpr int kTableCurrentColumn = 19005;  // "~Akt. Spalte"
inline constexpr int kTableColumns = 19010;        // "~Einstellungen"
inline constexpr int kTableFilterMenu = 19020;     // "~Filter"
inline constexpr int kTableFirstFilter = 19030;    // 19030 to 19130, filters 1 to 11
inline constexpr int kTableSortMenu = 19200;       // "~Sortieren"
inline constexpr int kTableFirstSortKey = 19210;   // 19210 to 19290, sort keys 1 to 9
inline constexpr int kTableFilmMenu = 19400;       // "F~ilm"
inline constexpr int kTableShowFilm = 19410;
inline constexpr int kTableEditFilm = 19412;
inline constexpr int kTableDeleteFilm = 19414;
inline constexpr int kTableCopyFilm = 19420;
inline constexpr int kTablePrintFilm = 19430;
inline constexpr int kTablePreviewFilm = 19432;  // "~Vorschau"
inline constexpr int kTablePrint = 19500;        // "~Tabelle drucken"

}  // namespace spulora::ids
