/*
 * Finds a dialog template by its id across the tables of the program's parts, and builds message
 * dialogs from their texts. The first lookup walks the listed tables and fills a map from id to
 * template, which later lookups share. The message builder keeps no state. Tables call it while
 * they are being built, possibly during that first lookup, so it must not call dialogTemplate
 * itself.
 */
#include "resources/dialog_templates.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "resources/ids.hpp"

namespace spulora::resources {

const window::DialogTemplate& dialogTemplate(int id) {
    // The map holds pointers into the tables' vectors, so a table must outlive it and never change
    // once returned. If building throws, the map stays uninitialised and the next call builds it
    // again.
    static const std::map<int, const window::DialogTemplate*> byId = [] {
        std::map<int, const window::DialogTemplate*> out;
        for (const auto* table : {
                 &messageDialogTemplates(),
                 &printDialogTemplates(),
                 &filmDialogTemplates(),
                 &mainWindowDialogTemplates(),
                 &selectionDialogTemplates(),
                 &tableDialogTemplates(),
                 &listDialogTemplates(),
                 &searchDialogTemplates(),
                 &assistDialogTemplates(),
                 &prefsDialogTemplates(),
                 &tableSettingsDialogTemplates(),
                 &tapeDialogTemplates(),
             }) {
            for (const auto& entry : *table) {
                // emplace leaves an existing entry alone and reports false, so an id used in two
                // tables is caught here instead of one template hiding the other.
                if (!out.emplace(entry.id, &entry).second) {
                    throw std::logic_error("dialog template " + std::to_string(entry.id) +
                                           " defined twice");
                }
            }
        }
        return out;
    }();
    auto it = byId.find(id);
    if (it == byId.end()) throw std::out_of_range("no dialog template " + std::to_string(id));
    return *it->second;
}

// The width is taken from the byte counts before the texts are moved away. Lines of 20 and 35
// bytes give 37, one line of 10 is raised to 30, and one of 80 is held at 64 and wraps.
window::DialogTemplate messageTemplate(int id, std::string line1, std::string line2,
                                       std::vector<window::LayoutItem> buttons) {
    using namespace window;
    // Wide enough for the line (or the longer of two), up to a width that still reads well;
    // longer texts given later (TextDialog) wrap.
    int chars =
        static_cast<int>(std::clamp<std::size_t>(std::max(line1.size(), line2.size()) + 2, 30, 64));
    DialogTemplate out;
    out.id = id;
    out.body.push_back(tpl::staticText(ids::kMessageLine1, std::move(line1), wordBreak, chars));
    if (!line2.empty()) {
        out.body.push_back(tpl::staticText(ids::kMessageLine2, std::move(line2), wordBreak, chars));
    }
    out.buttons = std::move(buttons);
    return out;
}

}  // namespace spulora::resources
