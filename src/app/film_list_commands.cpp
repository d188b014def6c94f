#include "app/film_list_commands.hpp"

#include "dialogs/message_dialog.hpp"
#include "dialogs/print_commands.hpp"
#include "print/film_lists.hpp"
#include "print/film_print_job.hpp"
#include "print/print_progress_dialog.hpp"
#include "print/printer_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/film_select_dialog.hpp"

namespace spulora {

namespace {

void runFilmList(FilmSelection films, std::string_view title, window::Window* owner) {
    if (films.empty()) return;
    FilmSelectDialog dialog(std::move(films), ids::kFilmListDialog, owner);
    if (!title.empty()) dialog.setTitle(title);
    dialog.run();
}

// Dialog 19 on a copy of the document's printer, which "~Drucker" changes. "~Vorschau" shows
// the chosen list as it will print; "~Drucken" there ends the dialog as "~Ok" does.
class PrintListDialog : public window::Dialog {
public:
    PrintListDialog(PrinterDevice& printer, const FilmCollection& films,
                    const PrintSettings& settings, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrintListDialog), owner),
          printer_(printer),
          films_(films),
          settings_(settings) {}

    FilmListKind kind() const { return kind_; }

protected:
    void onInit() override {
        check(ids::kPrintShortList);
        showPrinter();
    }

    void onCommand(int id) override {
        if (id == ids::kChoosePrinterButton) {
            choosePrinter(printer_, this);
            showPrinter();
            return;
        }
        if (id == ids::kPreviewButton) {
            const PrintDrawing list = filmListDrawing(films_, checkedKind(), settings_);
            if (!printFromPreview(previewPrint(printer_, list, this), this)) return;
            id = ids::kOk;
        }
        if (id == ids::kOk) kind_ = checkedKind();
        dismiss(id);
    }

private:
    FilmListKind checkedKind() {
        return isChecked(ids::kPrintShortList)  ? FilmListKind::shortList
               : isChecked(ids::kPrintLongList) ? FilmListKind::longList
                                                : FilmListKind::occupancy;
    }
    void showPrinter() {
        setText(ids::kPrintListPrinter, printer_.queueLabel(printer_.selectedIndex()));
    }

    PrinterDevice& printer_;
    const FilmCollection& films_;
    const PrintSettings& settings_;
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
    PrintListDialog dialog(printer, document, settings, owner);
    const int result = dialog.run();
    document.printer().takeQueueChoice(printer);
    if (result != ids::kOk) return;
    ProgressDialog progress(owner);
    if (printFilmList(document.printer(), document, dialog.kind(), settings, progress.monitor()) ==
        PrintOutcome::failed) {
        MessageDialog(ids::kPrinterFailedDialog, owner).run();
    }
}

}  // namespace spulora
