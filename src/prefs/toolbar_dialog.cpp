/*
 * Edits the toolbar flags in a notebook of five pages that share one working copy held by
 * ToolbarDialog. Each page writes its list selection straight into its group of that copy, so
 * nothing has to be gathered from the pages when the dialog ends. editToolbarSettings copies the
 * result back only when run() returns kEnd.
 */
#include "prefs/toolbar_dialog.hpp"

#include <algorithm>
#include <string>

#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

using namespace spulora::literals;

// A page of dialog 601: the group's button names, the shown ones selected; the group's flags
// follow the selection.
class ToolbarPage : public window::Dialog {
public:
    // Keeps a reference to flags, which must therefore outlive the page.
    ToolbarPage(ToolbarSettings::Group& flags, int group, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kToolbarPage), owner), flags_(flags), group_(group) {}

protected:
    void onInit() override {
        window::ListBox box = list(ids::kPrefsList);
        // Counts only the buttons of this group, so it serves as list position and flag index
        // alike: in group 1 "Eingeben" is the third match and uses flag 2.
        int index = 0;
        for (const ToolbarButton& button : toolbarButtons()) {
            if (button.group != group_) continue;
            box.insert(button.name);
            if (flags_[index] != 0) box.select(index);
            ++index;
        }
    }
    void onControl(int, window::Notification) override {
        // Clears all 16 flags first, because selectedIndices() names only the buttons to show; a
        // deselected one would otherwise keep its 1.
        std::fill(flags_.begin(), flags_.end(), 0);
        for (int index : list(ids::kPrefsList).selectedIndices()) flags_[index] = 1;
    }

private:
    ToolbarSettings::Group& flags_;
    int group_;
};

class ToolbarDialog : public window::Dialog {
public:
    ToolbarDialog(const ToolbarSettings& settings, int firstPage, window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kToolbarDialog), owner),
          working_(settings),
          firstPage_(firstPage),
          pages_{{{working_.groups[0], 0, this},
                  {working_.groups[1], 1, this},
                  {working_.groups[2], 2, this},
                  {working_.groups[3], 3, this},
                  {working_.groups[4], 4, this}}} {}

    const ToolbarSettings& working() const { return working_; }

protected:
    void onInit() override {
        static const char* const tabs[kToolbarGroupCount] = {"~Datei", "~Bearbeiten",
                                                             "~Ausgabe", "Da~tenbank", "~Hilfe"};
        static const char* const menus[kToolbarGroupCount] = {"Datei", "Bearbeiten", "Ausgabe",
                                                              "Datenbank", "Hilfe"};
        window::Notebook notebookPages = notebook(ids::kPrefsNotebook);
        for (int group = 0; group < kToolbarGroupCount; ++group) {
            notebookPages.addPage(pages_[group], tabs[group],
                                  "Symbole für den Menüpunkt \""_cp + menus[group] + "\"");
        }
        // firstPage_ counts from 1 and turnTo() from 0. The clamp turns 0 into the first page and
        // 9 into the fifth.
        notebookPages.turnTo(std::clamp(firstPage_, 1, kToolbarGroupCount) - 1);
    }

private:
    // Must stay declared before pages_: members are initialized in declaration order, and the
    // pages bind references to these groups.
    ToolbarSettings working_;
    int firstPage_;
    std::array<ToolbarPage, kToolbarGroupCount> pages_;
};

}  // namespace

int toolbarFirstPage(int command) {
    return std::clamp(command - ids::kCmdToolbarFile + 1, 1, kToolbarGroupCount);
}

bool editToolbarSettings(ToolbarSettings& settings, int firstPage, window::Window* owner) {
    ToolbarDialog dialog(settings, firstPage, owner);
    if (dialog.run() != ids::kEnd) return false;
    settings = dialog.working();
    return true;
}

}  // namespace spulora
