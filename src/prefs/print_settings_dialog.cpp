#include "prefs/print_settings_dialog.hpp"

#include <algorithm>

#include "db/cp850_literal.hpp"
#include "dialogs/film_form.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

// Page "~Filmdaten": check boxes 101 to 112, one per film-data switch.
class FilmDataPage : public window::Dialog {
public:
    FilmDataPage(PrintSettings& working, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kFilmDataPrintPage), owner), working_(working) {}

protected:
    void onInit() override {
        for (int i = 0; i < kFilmDataFieldCount; ++i) {
            check(kFirstBox + i, working_.filmDataFields[i] != 0);
        }
    }
    void onControl(int, window::Notification) override {
        for (int i = 0; i < kFilmDataFieldCount; ++i) {
            working_.filmDataFields[i] = isChecked(kFirstBox + i) ? 1 : 0;
        }
    }

private:
    static constexpr int kFirstBox = 101;
    PrintSettings& working_;
};

// The fields of one film list in the working copy; the long film list has no cassette and
// running-time switches, only the occupancy list the cassettes' figures.
struct ListFields {
    String255* title;
    String255* subtitle;
    std::uint8_t* pageNumbers;
    std::uint8_t* cassette = nullptr;
    std::uint8_t* runningTime = nullptr;
    std::uint8_t* space = nullptr;
};

// Pages "Film~liste" (template 56), "Lange Filmliste" (57) and "~Belegungsliste" (1512).
class ListPage : public window::Dialog {
public:
    ListPage(int templateId, ListFields fields, window::Window* owner)
        : Dialog(resources::dialogTemplate(templateId), owner), fields_(fields) {}

protected:
    void onInit() override {
        // A longer text from the settings file is shown whole, so that it is kept unchanged.
        for (auto [id, text] : {std::pair{ids::kPrintListTitle, fields_.title},
                                std::pair{ids::kPrintListSubtitle, fields_.subtitle}}) {
            setTextLimitFitting(*this, id, resources::kPrintListTextLimit, *text);
            setText(id, *text);
        }
        check(ids::kPrintListPageNumbers, *fields_.pageNumbers != 0);
        if (fields_.cassette) check(ids::kPrintListCassette, *fields_.cassette != 0);
        if (fields_.runningTime) check(ids::kPrintListRunningTime, *fields_.runningTime != 0);
        if (fields_.space) check(ids::kPrintListSpace, *fields_.space != 0);
    }
    // Texts are kept exactly as typed.
    void onControl(int, window::Notification) override {
        *fields_.title = getText(ids::kPrintListTitle);
        *fields_.subtitle = getText(ids::kPrintListSubtitle);
        *fields_.pageNumbers = isChecked(ids::kPrintListPageNumbers) ? 1 : 0;
        if (fields_.cassette) *fields_.cassette = isChecked(ids::kPrintListCassette) ? 1 : 0;
        if (fields_.runningTime) {
            *fields_.runningTime = isChecked(ids::kPrintListRunningTime) ? 1 : 0;
        }
        if (fields_.space) *fields_.space = isChecked(ids::kPrintListSpace) ? 1 : 0;
    }

private:
    ListFields fields_;
};

// Every page writes into the one working copy, and only when the user changed one of its
// controls: a page never touched leaves its values as they were.
class PrintSettingsDialog : public window::Dialog {
public:
    PrintSettingsDialog(const PrintSettings& settings, int firstPage, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPrintSettingsDialog), owner),
          working_(settings),
          firstPage_(firstPage),
          filmData_(working_, this),
          shortList_(ids::kListPrintPage,
                     {&working_.shortListTitle, &working_.shortListSubtitle,
                      &working_.shortListPageNumbers, &working_.shortListCassette,
                      &working_.shortListRunningTime},
                     this),
          longList_(
              ids::kLongListPrintPage,
              {&working_.longListTitle, &working_.longListSubtitle, &working_.longListPageNumbers},
              this),
          occupancy_(ids::kOccupancyPrintPage,
                     {&working_.occupancyTitle, &working_.occupancySubtitle,
                      &working_.occupancyPageNumbers, &working_.occupancyCassette,
                      &working_.occupancyRunningTime, &working_.occupancySpace},
                     this) {}

    const PrintSettings& working() const { return working_; }

protected:
    void onInit() override {
        window::Notebook pages = notebook(ids::kPrintSettingsNotebook);
        pages.addPage(filmData_, "~Filmdaten",
                      "Einstellungen für die Druckerausgabe der Filmdaten"_cp);
        // The long film list is a minor tab under "Film~liste", beside the short one's.
        pages.addPage(shortList_, "Film~liste",
                      "Einstellungen für die Druckerausgabe der kurzen Filmliste"_cp,
                      "Kurze Filmliste");
        pages.addPage(longList_, "", "Einstellungen für die Druckerausgabe der langen Filmliste"_cp,
                      "Lange Filmliste");
        pages.addPage(occupancy_, "~Belegungsliste",
                      "Einstellungen für die Druckerausgabe der Belegungsliste"_cp);
        pages.turnTo(std::clamp(firstPage_, 1, pages.pageCount()) - 1);
    }

private:
    PrintSettings working_;
    int firstPage_;
    FilmDataPage filmData_;
    ListPage shortList_;
    ListPage longList_;
    ListPage occupancy_;
};

}  // namespace

int printSettingsFirstPage(int command) {
    switch (command) {
        case ids::kCmdPrintoutFilmList:
            return 2;
        case ids::kCmdPrintoutOccupancy:
            return 4;
        default:
            return 1;
    }
}

bool editPrintSettings(PrintSettings& settings, int firstPage, window::Window* owner) {
    PrintSettingsDialog dialog(settings, firstPage, owner);
    if (dialog.run() != ids::kOk) return false;
    settings = dialog.working();
    return true;
}

}  // namespace spulora
