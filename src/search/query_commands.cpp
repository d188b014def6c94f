/*
 * Carries out the commands on the stored queries, with one slot dialog serving creation, editing
 * and removal. Each of these first obtains a slot number from 1 to 4, where 0 means stop, and uses
 * that number minus one as the index. New and edited queries are built outside the slots and
 * stored after the form was accepted with some criterion in it. Running a query searches with a
 * private copy of its criteria and passes the result on to the result dialog.
 */
#include "search/query_commands.hpp"

#include "db/cp850_literal.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/criteria_dialog.hpp"
#include "search/search_command.hpp"
#include "window/dialog.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

class QuerySlotDialog : public window::Dialog {
public:
    QuerySlotDialog(const QuerySlots& slots, QuerySlotPurpose purpose, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kQuerySlotDialog), owner),
          slots_(slots),
          purpose_(purpose) {}

    // One-based slot number, set on OK from the checked button; it stays 0 when none is checked.
    int chosen = 0;

protected:
    void onInit() override {
        switch (purpose_) {
            case QuerySlotPurpose::create:
                setTitle("Abfrage neu");
                break;
            case QuerySlotPurpose::edit:
                setTitle("Abfrage bearbeiten");
                break;
            case QuerySlotPurpose::remove:
                setTitle("Abfrage löschen"_cp);
                break;
        }
        bool checked = false;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            int id = ids::kQuerySlot1 + static_cast<int>(i);
            // A slot is offered when being empty agrees with the purpose being create. With slots
            // 1 and 3 used, create enables 2 and 4 and checks 2, while edit and remove enable 1
            // and 3 and check 1.
            bool offered = (slots_[i] == nullptr) == (purpose_ == QuerySlotPurpose::create);
            enable(id, offered);
            if (offered && !checked) {
                check(id);
                checked = true;
            }
        }
    }

    void onCommand(int id) override {
        if (id == ids::kOk) {
            // The button ids must be consecutive from kQuerySlot1, because index i is added to
            // that id here and in onInit.
            for (std::size_t i = 0; i < slots_.size(); ++i)
                if (isChecked(ids::kQuerySlot1 + static_cast<int>(i)))
                    chosen = static_cast<int>(i) + 1;
        }
        dismiss(id);
    }

private:
    // Held by reference, so the slots must outlive the dialog.
    const QuerySlots& slots_;
    QuerySlotPurpose purpose_;
};

}  // namespace

int chooseQuerySlot(const QuerySlots& slots, QuerySlotPurpose purpose, window::Window* owner) {
    QuerySlotDialog dialog(slots, purpose, owner);
    return dialog.run() == ids::kOk ? dialog.chosen : 0;
}

bool editQuery(QueryDefinition& query, const DefaultsLists& suggestions, window::Window* owner) {
    return runCriteriaDialog(query, suggestions, ids::kQueryCriteriaDialog, owner);
}

void newQuery(QuerySlots& slots, const DefaultsLists& suggestions, window::Window* owner) {
    int slot = chooseQuerySlot(slots, QuerySlotPurpose::create, owner);
    if (slot == 0) return;
    auto query = std::make_shared<QueryDefinition>();
    if (editQuery(*query, suggestions, owner) && !query->isEmpty()) slots[slot - 1] = query;
}

void changeQuery(QuerySlots& slots, const DefaultsLists& suggestions, window::Window* owner) {
    int slot = chooseQuerySlot(slots, QuerySlotPurpose::edit, owner);
    // The empty-slot test protects the dereference two lines below.
    if (slot == 0 || !slots[slot - 1]) return;
    // The stored query stays untouched during editing, and assignQuery brings its name along.
    // Replacing the pointer at the end means that other holders of the old query keep it
    // unchanged.
    auto copy = std::make_shared<QueryDefinition>();
    copy->assignQuery(*slots[slot - 1]);
    if (editQuery(*copy, suggestions, owner) && !copy->isEmpty()) slots[slot - 1] = copy;
}

void deleteQuery(QuerySlots& slots, window::Window* owner) {
    int slot = chooseQuerySlot(slots, QuerySlotPurpose::remove, owner);
    if (slot != 0) slots[slot - 1].reset();
}

void runQuery(const FilmCollection& films, bool backupMode, const QueryDefinition& query,
              window::Window* owner, const std::string& openFileName) {
    // Searching writes hit lists into the criteria, which the const query does not allow, so a
    // copy is searched.
    SearchCriteria criteria;
    criteria.assign(query);
    FilmCollection result;
    searchFilms(result, films, criteria);
    if (result.isEmpty()) {
        MessageDialog(ids::kQueryNothingFoundDialog, owner).run();
        return;
    }
    showSearchResult(result, criteria, backupMode, false, owner, openFileName);
}

}  // namespace spulora
