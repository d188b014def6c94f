/*
 * Asks for a field, a criterion and whether case matters, and returns them as one request. The
 * dialog starts from a copy of the initial request and overwrites it on an accepted OK. Each
 * change to the field or the criterion recomputes which controls are enabled. A number field's
 * criterion must also pass the number check before the dialog closes.
 */
#include "search/selection_dialog.hpp"

#include "db/text_helpers.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "search/field_filter.hpp"
#include "search/number_field_check.hpp"
#include "window/dialog.hpp"

namespace spulora {

namespace {

// Limit for both the field name and the criterion as they are stored in the request.
constexpr std::size_t kMaxReadLength = 41;

class SelectionDialog : public window::Dialog {
public:
    SelectionDialog(std::string_view title, const SelectionRequest& initial, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kPreselectionDialog), owner), request_(initial) {
        setTitle(title);
    }

    const SelectionRequest& request() const { return request_; }

protected:
    void onInit() override {
        auto fields = list(ids::kPreselectionField);
        for (const auto& name : selectionFieldNames()) fields.insert(name);
        setText(ids::kPreselectionField, request_.fieldName);
        setText(ids::kPreselectionCriterion, request_.criterion);
        check(ids::kPreselectionMatchCase, request_.matchCase);
        // Comes after the controls are filled, because the states are computed from what the
        // controls contain and not from the request.
        updateStates();
        setFocus(ids::kPreselectionCriterion);
    }

    // Both states follow every change the user makes to the field or the criterion, whether
    // by key or by mouse.
    void onControl(int id, window::Notification) override {
        if (id == ids::kPreselectionField || id == ids::kPreselectionCriterion) updateStates();
    }

    void onCommand(int id) override {
        if (id == ids::kOk) {
            // A number field's criterion that fits no number form is named, not searched.
            const std::string field = getText(ids::kPreselectionField);
            if (isNumberKeyword(field) &&
                !acceptNumberCriterion(getText(ids::kPreselectionCriterion), field, this)) {
                setFocus(ids::kPreselectionCriterion);
                // Returning before dismiss keeps the dialog open with the typed text, and request_
                // is still unchanged.
                return;
            }
            request_.fieldName = getText(ids::kPreselectionField).substr(0, kMaxReadLength);
            std::string criterion = getText(ids::kPreselectionCriterion);
            // The cut comes before the trim, so leading blanks count towards the limit: three
            // blanks followed by 40 characters leave 38 of them.
            request_.criterion =
                std::string(trimBlanks(std::string_view(criterion).substr(0, kMaxReadLength)));
            request_.matchCase = isChecked(ids::kPreselectionMatchCase);
        }
        dismiss(id);
    }

private:
    void updateStates() {
        // A criterion of blanks alone counts as missing, so OK stays disabled.
        enable(ids::kOk, !trimBlanks(getText(ids::kPreselectionCriterion)).empty());
        // Upper and lower case make no difference to a number, so the box is disabled for number
        // fields.
        enable(ids::kPreselectionMatchCase, !isNumberKeyword(getText(ids::kPreselectionField)));
    }

    SelectionRequest request_;
};

}  // namespace

const std::array<std::string, 14>& selectionFieldNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<std::string, 14> names = {
        "Cassettennummer", "Reihenfolge", "Filmtitel",  "Produzent", "Regie", "Schauspieler",
        "Mitarbeiter",     "Tonart",      "Bildformat", "SpLp",      "Land",  "Jahr",
        "Laufzeit",        "Kategorie"};
    return names;
}

std::optional<SelectionRequest> runSelectionDialog(std::string_view title,
                                                   const SelectionRequest& initial,
                                                   window::Window* owner) {
    SelectionDialog dialog(title, initial, owner);
    // Any other way of closing gives no request, so the caller can tell cancelling from accepting
    // unchanged values.
    if (dialog.run() != ids::kOk) return std::nullopt;
    return dialog.request();
}

}  // namespace spulora
