/*
 * Shows the whole collection in title or cassette order and prints one of three lists. The screen
 * lists work on pointers to the document's films, so the document must stay unchanged while they
 * are open. Printing runs a dialog on a copy of the printer, hands the queue choice back to the
 * document, and starts the job only when the dialog ended with kOk.
 */
#include "document/film_list_commands.hpp"

#include <utility>

#include "db/cassette_space.hpp"
#include "dialogs/film_display_dialog.hpp"
#include "dialogs/print_commands.hpp"
#include "print/film_lists.hpp"
#include "print/film_print_job.hpp"
#include "print/printer_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/film_select_dialog.hpp"

namespace spulora {

namespace {

void runFilmList(FilmSelection films, window::Window* owner) {
    if (films.empty()) return;
    FilmSelectDialog(std::move(films), ids::kFilmListDialog, owner).run();
}

// Dialog 5 as the occupancy list: the films in cassette order, each numbered cassette headed
// by a line with its used and free minutes. "~Anzeigen" and a double click show the film of
// the selected line; on a heading they do nothing.
class OccupancyListDialog : public window::Dialog {
public:
    // Fills lines_ and films_ in step, so that a line's index is also the index of its film. The
    // films must come in cassette order, since a heading is added where the number differs from
    // the film before. Cassettes 0, 3, 3, 5 give six lines: the unnumbered film, a heading and two
    // films, a heading and one film; films_ is null at indexes 1 and 4.
    OccupancyListDialog(std::vector<const FilmRecord*> films, int tapeLength, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kFilmListDialog), owner) {
        setTitle("Belegungsliste");
        for (std::size_t i = 0; i < films.size(); ++i) {
            const std::int16_t cassette = films[i]->cassetteNumber;
            if (cassette != 0 && (i == 0 || films[i - 1]->cassetteNumber != cassette)) {
                // Index i is the first film of the cassette's run here, which is where spaceOfRun
                // has to start.
                lines_.push_back("\xC4\xC4 " + spaceSummary(spaceOfRun(films, i), tapeLength));
                films_.push_back(nullptr);
            }
            lines_.emplace_back(films[i]->title());
            films_.push_back(films[i]);
        }
    }

protected:
    void onInit() override { list(ids::kFilmList).setLines(lines_); }
    void onSysCommand(int id) override {
        if (id == ids::kShowButton) {
            showSelected();
        } else {
            dismiss(ids::kEnd);
        }
    }
    void onDoubleClick(int) override { showSelected(); }

private:
    void showSelected() {
        const int index = list(ids::kFilmList).selected();
        // The index is tested before the cast, as a negative one would address far outside films_.
        if (index >= 0 && films_[static_cast<std::size_t>(index)] != nullptr) {
            showFilmDialog(*films_[static_cast<std::size_t>(index)], this);
        }
    }

    std::vector<std::string> lines_;
    std::vector<const FilmRecord*> films_;  // per line; none for a cassette's heading
};

// Dialog 19 on a copy of the document's printer, which "~Drucker" changes. "~Vorschau" shows
// the chosen list as it will print; "~Drucken" there ends the dialog as "~Ok" does.
class PrintListDialog : public window::Dialog {
public:
    PrintListDialog(PrinterDevice& printer, const FilmCollection& films,
                    const PrintSettings& settings, int tapeLength, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrintListDialog), owner),
          printer_(printer),
          films_(films),
          settings_(settings),
          tapeLength_(tapeLength) {}

    FilmListKind kind() const { return kind_; }

protected:
    void onInit() override {
        // Matches the initial value of kind_, so one list is chosen from the start.
        check(ids::kPrintShortList);
        showPrinter();
    }

    void onCommand(int id) override {
        if (id == ids::kChoosePrinterButton) {
            choosePrinter(printer_, this);
            // The label is written again because the choice may have moved printer_ to another
            // queue.
            showPrinter();
            return;
        }
        if (id == ids::kPreviewButton) {
            const PrintDrawing list =
                filmListDrawing(films_, checkedKind(), settings_, tapeLength_);
            if (!printFromPreview(previewPrint(printer_, list, this), this)) return;
            // From here a print from the preview takes the path of "~Ok": the kind is stored and
            // the dialog ends with kOk. The printing itself is left to printLists. Any other
            // answer has already returned, with this dialog still open.
            id = ids::kOk;
        }
        // Stored before the dialog closes, because printLists asks for kind() after run() has
        // returned.
        if (id == ids::kOk) kind_ = checkedKind();
        dismiss(id);
    }

private:
    FilmListKind checkedKind() {
        // The occupancy list is the remaining case, taken when neither of the other two is
        // checked.
        return isChecked(ids::kPrintShortList)  ? FilmListKind::shortList
               : isChecked(ids::kPrintLongList) ? FilmListKind::longList
                                                : FilmListKind::occupancy;
    }
    void showPrinter() {
        setText(ids::kPrintListPrinter, printer_.queueLabel(printer_.selectedIndex()));
    }

    // These references belong to the caller and must outlive the dialog; printer_ is the copy made
    // in printLists.
    PrinterDevice& printer_;
    const FilmCollection& films_;
    const PrintSettings& settings_;
    int tapeLength_;
    FilmListKind kind_ = FilmListKind::shortList;
};

}  // namespace

void showFilmList(FilmDocument& document, window::Window* owner) {
    runFilmList(titleOrder(document), owner);
}

void showOccupancyList(FilmDocument& document, int tapeLength, window::Window* owner) {
    if (document.isEmpty()) return;
    OccupancyListDialog(occupancyOrder(std::as_const(document)), tapeLength, owner).run();
}

void printLists(FilmDocument& document, const PrintSettings& settings, int tapeLength,
                window::Window* owner) {
    PrinterDevice printer = document.printer();
    PrintListDialog dialog(printer, document, settings, tapeLength, owner);
    const int result = dialog.run();
    // Has to stand before the test of the result, which returns early when the dialog was
    // cancelled.
    document.printer().takeQueueChoice(printer);
    if (result != ids::kOk) return;
    printWithProgress(
        [&](JobMonitor* monitor) {
            return printFilmList(document.printer(), document, dialog.kind(), settings, tapeLength,
                                 monitor);
        },
        owner);
}

}  // namespace spulora
