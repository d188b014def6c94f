/*
 * Drives the search from the criteria form to the result dialog and back. The command loops over
 * form, search and answer, and goes round again when the closing id is the one for going back. The
 * result dialog extends the film selection dialog with buttons for information, criteria details
 * and saving, and works on the result and criteria owned by its caller.
 */
#include "search/search_command.hpp"

#include <utility>

#include "dialogs/database_save.hpp"
#include "dialogs/information_dialog.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/ids.hpp"
#include "search/criteria_dialog.hpp"
#include "search/details_dialog.hpp"
#include "search/field_filter.hpp"
#include "search/film_select_dialog.hpp"

namespace spulora {
namespace {

class ResultDialog : public FilmSelectDialog {
public:
    ResultDialog(FilmSelection films, const FilmCollection& result, const SearchCriteria& criteria,
                 bool backupMode, bool canGoBack, const std::string& openFileName,
                 window::Window* owner)
        : FilmSelectDialog(std::move(films), ids::kSearchResultDialog, owner),
          result_(result),
          criteria_(criteria),
          backupMode_(backupMode),
          canGoBack_(canGoBack),
          openFileName_(openFileName) {}

protected:
    void onInit() override {
        FilmSelectDialog::onInit();
        enable(ids::kBack, canGoBack_);
    }

    // The three buttons handled here do not dismiss the dialog, so it stays open after each; other
    // ids go to the base class.
    void onSysCommand(int id) override {
        switch (id) {
            case ids::kInfoButton:
                showInformation(result_, this);
                break;
            case ids::kDetailsButton:
                runDetailsDialog(criteria_, this);
                break;
            case ids::kSaveButton:
                // No name means there is nothing to save, and the dialog simply carries on.
                if (auto name = askResultFileName(openFileName_, this))
                    saveFilmsAs(result_, *name, backupMode_, this);
                break;
            default:
                FilmSelectDialog::onSysCommand(id);
        }
    }

private:
    // This and the criteria are references, so both objects must live until run() has returned;
    // the callers keep them as locals around that call.
    const FilmCollection& result_;
    const SearchCriteria& criteria_;
    bool backupMode_;
    bool canGoBack_;
    std::string openFileName_;
};

}  // namespace

int showSearchResult(FilmCollection& result, const SearchCriteria& criteria, bool backupMode,
                     bool canGoBack, window::Window* owner, const std::string& openFileName) {
    FilmSelection films;
    selectFilms(result, films, false, "", "ALLE");
    return ResultDialog(std::move(films), result, criteria, backupMode, canGoBack, openFileName,
                        owner)
        .run();
}

void runSearchCommand(const FilmCollection& films, bool backupMode,
                      const DefaultsLists& suggestions, window::Window* owner,
                      const std::string& openFileName) {
    // Declared outside the loop so that the form shows the previous entries again after going
    // back. Reusing the result is fine because searchFilms clears it first.
    SearchCriteria criteria;
    FilmCollection result;
    for (;;) {
        if (!runCriteriaDialog(criteria, suggestions, ids::kSearchCriteriaDialog, owner)) return;
        // Without this test empty criteria would match every film, since matches starts from true
        // and nothing would lower it.
        if (criteria.isEmpty()) return;
        searchFilms(result, films, criteria);
        int answer = result.isEmpty() ? MessageDialog(ids::kNothingFoundDialog, owner).run()
                                      : showSearchResult(result, criteria, backupMode, true, owner,
                                                         openFileName);
        // The message and the result dialog share this id for returning to the form; any other
        // answer ends the command.
        if (answer != ids::kBack) return;
    }
}

}  // namespace spulora
