/*
 * Shows film selections in a list dialog and prints film lists. The two show functions pass a
 * selection in title or occupancy order to runFilmList. printLists lets the user pick the kind of
 * list and the printer in one dialog, then prints from the document; the printer is chosen on a
 * copy and handed back afterwards.
 */
#include "app/film_list_commands.hpp"

#include "print/film_print_job.hpp"
#include "dialogs/message_dialog.hpp"
#include "print/film_lists.hpp"
#include "print/printer_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/film_select_dialog.hpp"

namespace spulora {

namespace {

void runFilmList(FilmSelection films, std::string_view title, window::Window* owner) {
    // An empty selection opens no dialog at all.
    if (films.empty()) return;
    FilmSelectDialog dialog(std::move(films), ids::kFilmListDialog, owner);
    // An empty title, as showFilmList passes, leaves the title of the dialog as it is.
    if (!title.empty()) dialog.setTitle(title);
    dialog.run();
}

// Dialog 19 on a copy of the document's printer, which "~Drucker" changes.
class PrintListDialog : public window::Dialog {
public:
    PrintListDialog(PrinterDevice& printer, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrintListDialog), owner), printer_(printer) {}

    FilmListKind kind() const { return kind_; }

protected:
    void onInit() override {
        check(ids::kPrintShortList);
        showPrinter();
    }

    void onCommand(int id) override {
        if (id == ids::kChoosePrinterButton) {
            // This changes the copy held by printLists, so the label has to be shown again; the
            // return keeps the dialog open.
            choosePrinter(printer_, this);
            showPrinter();
            return;
        }
        if (id == ids::kOk) {
            kind_ = isChecked(ids::kPrintShortList)  ? FilmListKind::shortList
                    : isChecked(ids::kPrintLongList) ? FilmListKind::longList
                                                     : FilmListKind::occupancy;
        }
        dismiss(id);
    }

private:
    void showPrinter() {
        setText(ids::kPrintListPrinter, printer_.queueLabel(printer_.selectedIndex()));
    }

    PrinterDevice& printer_;
    FilmListKind kind_ = FilmListKind::shortList;
};

}  // namespace

void showFilmList(FilmDocument& document, window::Window* owner) {
    runFilmList(titleOrder(document), {}, owner);
}

void showOccupancyList(FilmDocument& document, window::Window* owner) {
    runFilmList(occupancyOrder(document), "Belegungsliste", owner);
}

void printLists(FilmDocument& document, const PrintSettings& settings, window::Window* owner) {
    PrinterDevice printer = document.printer();
    PrintListDialog dialog(printer, owner);
    const int result = dialog.run();
    // Runs before the result is looked at, so the printer picked in the dialog is handed over even
    // when the user then cancels the printing.
    document.printer().takeQueueChoice(printer);
    if (result != ids::kOk) return;
    if (printFilmList(document.printer(), document, dialog.kind(), settings) ==
        PrintOutcome::failed) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
    }
}

}  // namespace spulora
