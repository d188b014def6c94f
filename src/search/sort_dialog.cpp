/*
 * Lets the user choose the two sort keys from two groups of radio buttons. The dialog holds its
 * own copies of the keys, checks the buttons from them at the start and reads the buttons back on
 * kOk. runSortDialog assigns the caller's keys only after run has returned kOk, so any other
 * ending leaves both as they were.
 */
#include "search/sort_dialog.hpp"

#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

constexpr int kKeyCount = 9;

class SortDialog : public window::Dialog {
public:
    SortDialog(SortKey key1, SortKey key2, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kSortDialog), owner), key1_(key1), key2_(key2) {}

    SortKey key1() const { return key1_; }
    SortKey key2() const { return key2_; }

protected:
    void onInit() override {
        showKey(ids::kSortGroup1, key1_);
        showKey(ids::kSortGroup2, key2_);
    }

    void onCommand(int id) override {
        if (id == ids::kOk) {
            key1_ = checkedKey(ids::kSortGroup1, SortKey::byCassetteNumber);
            key2_ = checkedKey(ids::kSortGroup2, SortKey::byPosition);
        }
        dismiss(id);
    }

private:
    // Radio button group + n stands for key n; a key outside 1 to 9 checks none.
    void showKey(int group, SortKey key) {
        // The offset of a button is the key's numeric value, here and in checkedKey: key 3 is
        // button group + 3. Renumbering SortKey therefore means reordering the dialog's buttons
        // too.
        int n = static_cast<int>(key);
        if (n >= 1 && n <= kKeyCount) check(group + n);
    }

    SortKey checkedKey(int group, SortKey none) const {
        for (int n = 1; n <= kKeyCount; ++n)
            if (isChecked(group + n)) return static_cast<SortKey>(n);
        return none;
    }

    SortKey key1_;
    SortKey key2_;
};

}  // namespace

bool runSortDialog(SortKey& sortKey1, SortKey& sortKey2, window::Window* owner) {
    SortDialog dialog(sortKey1, sortKey2, owner);
    if (dialog.run() != ids::kOk) return false;
    sortKey1 = dialog.key1();
    sortKey2 = dialog.key2();
    return true;
}

}  // namespace spulora
