// A mnemonic letter chooses its control or menu item only when no other of its dialog or menu
// level shares it: with two, the key at best moves between them and chooses neither.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "resources/main_menu.hpp"
#include "resources/table_menus.hpp"

namespace spulora {
namespace {

// Fails naming the two texts of `texts` that share a mnemonic letter; `where` names them.
void expectDistinctMnemonics(const std::vector<std::string>& texts, const std::string& where) {
    // The map lives for one call, so letters are compared only within one list, and it keeps the
    // earlier text of each letter for the failure message.
    std::map<char, std::string> seen;
    for (const auto& text : texts) {
        std::size_t tilde = text.find('~');
        // Only the first tilde counts. A text without one, or with it as the last character, has
        // no letter and cannot collide.
        if (tilde == std::string::npos || tilde + 1 >= text.size()) continue;
        auto key = static_cast<unsigned char>(text[tilde + 1]);
        // ASCII letters are folded, so "~Ende" and "~ende" collide on E. Bytes from 0x80 up stay
        // as they are, since toupper's result for them depends on the locale; 0x84 and 0x8E
        // therefore count as two letters.
        char letter = static_cast<char>(key < 0x80 ? std::toupper(key) : key);
        auto [it, added] = seen.emplace(letter, text);
        EXPECT_TRUE(added) << where << ": \"" << it->second << "\" and \"" << text << "\"";
    }
}

void expectDistinctMnemonics(const std::vector<window::MenuItem>& items, int menuId) {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        if (item.kind == window::MenuItem::Kind::separator) continue;
        // A submenu is checked as a level of its own under its own id, while its title still joins
        // this level's texts below.
        if (item.kind == window::MenuItem::Kind::submenu) expectDistinctMnemonics(item.items, item.id);
        texts.push_back(item.text);
    }
    expectDistinctMnemonics(texts, "menu " + std::to_string(menuId));
}

void collectTexts(const std::vector<window::LayoutItem>& items, std::vector<std::string>& texts) {
    for (const auto& item : items) {
        if (item.kind == window::LayoutItem::Kind::control ||
            item.kind == window::LayoutItem::Kind::group) {
            texts.push_back(item.control.text);
        }
        // Descends into the nested items whatever the kind, so controls inside a group or another
        // layout item land in the same flat list.
        collectTexts(item.items, texts);
    }
}

TEST(Mnemonics, NoTwoItemsOfAMenuShareOne) {
    expectDistinctMnemonics(resources::mainMenu().items, resources::mainMenu().id);
    for (int popup : {ids::kTablePopupBesideRows, ids::kTablePopupOnCell, ids::kTablePopupOnNumber})
        expectDistinctMnemonics(resources::tablePopupMenu(popup).items, popup);
}

TEST(Mnemonics, NoTwoControlsOfADialogShareOne) {
    using Templates = const std::vector<window::DialogTemplate>& (*)();
    for (Templates group :
         {resources::messageDialogTemplates, resources::printDialogTemplates,
          resources::filmDialogTemplates, resources::mainWindowDialogTemplates,
          resources::selectionDialogTemplates, resources::tableDialogTemplates,
          resources::listDialogTemplates, resources::searchDialogTemplates,
          resources::assistDialogTemplates, resources::prefsDialogTemplates,
          resources::tableSettingsDialogTemplates, resources::exchangeDialogTemplates,
          resources::tapeDialogTemplates}) {
        for (const auto& dialog : group()) {
            std::vector<std::string> texts;
            collectTexts(dialog.body, texts);
            // Body and buttons go into one list before the check, so a button also collides with a
            // control of the body.
            collectTexts(dialog.buttons, texts);
            expectDistinctMnemonics(texts, "dialog " + std::to_string(dialog.id));
        }
    }
}

}  // namespace
}  // namespace spulora
