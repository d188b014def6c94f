/*
 * Runs message dialogs with a scripted user and compares their texts, buttons and return values
 * with expected ones. A handler is registered for a dialog id first; then the dialog is opened,
 * the handler inspects it and presses a button or key, and the answer comes back from run(). Text
 * supplied by a caller and the program information box have tests of their own.
 */
#include "dialogs/message_dialog.hpp"

#include <gtest/gtest.h>

#include "db/codepage850.hpp"
#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::KeyEvent;
using window::ScriptedUser;
using window::VirtualKey;

struct Button {
    int id;
    const char* text;  // UTF-8
};

struct MessageCase {
    int id;
    const char* line;  // UTF-8
    std::vector<Button> buttons;
    int onEnter;
    int onEscape;
};

// The two keys need not give different answers: dialog 501 gives 207 for Enter and 208 for Escape,
// but dialog 9 gives 201 for both although it has two buttons.
const std::vector<MessageCase> kMessages = {
    {9,
     "Ausgewählter Film konnte nicht gefunden werden.",
     {{201, "~Ende"}, {212, "~Zurück"}},
     201,
     201},
    {31, "Warnung: Der Filmtitel existiert bereits.", {{200, "~Ok"}}, 200, 200},
    {32, "Warnung: Die angegeben Position ist bereits belegt.", {{200, "~Ok"}}, 200, 200},
    {35, "Fehler: Die angegebene Datei konnte nicht geladen werden.", {{200, "~Ok"}}, 200, 200},
    {53, "Fehler: Die angegebene Datei konnte nicht gespeichert werden.", {{200, "~Ok"}}, 200, 200},
    {55, "Fehler: Der Drucker konnte nicht initialisiert werden.", {{200, "~Ok"}}, 200, 200},
    {501, "Sollen wirklich alle Filme gelöscht werden ?", {{207, "~Ja"}, {208, "~Nein"}}, 207, 208},
};

// Dialog texts are compared as code page 850 bytes: the "ä" of dialog 9 is two bytes in the table
// but the single byte 0x84 after conversion.
std::string cp(const char* utf8) {
    return cp850::fromUtf8(utf8).value();
}

TEST(MessageDialog, ShowsItsTextAndButtonsAndAnswersWithTheButtonId) {
    for (const auto& c : kMessages) {
        // A press ends the dialog, so one with two buttons is run twice, with a new user each
        // time.
        for (const auto& button : c.buttons) {
            ScriptedUser user;
            user.on(c.id, [&](DialogProbe& d) {
                EXPECT_EQ(d.title(), "");
                EXPECT_EQ(d.text(ids::kMessageLine1), cp(c.line));
                EXPECT_FALSE(d.dialog().hasControl(ids::kMessageLine2));
                for (const auto& b : c.buttons) EXPECT_EQ(d.text(b.id), cp(b.text));
                d.press(button.id);
            });
            EXPECT_EQ(MessageDialog(c.id).run(), button.id) << "dialog " << c.id;
            user.expectAllShown();
        }
    }
}

TEST(MessageDialog, EnterTakesTheDefaultAndEscapeTheHarmlessAnswer) {
    for (const auto& c : kMessages) {
        for (auto key : {VirtualKey::enter, VirtualKey::escape}) {
            ScriptedUser user;
            user.on(c.id, [&](DialogProbe& d) { d.key(KeyEvent::virtualKey(key)); });
            int expected = key == VirtualKey::enter ? c.onEnter : c.onEscape;
            EXPECT_EQ(MessageDialog(c.id).run(), expected) << "dialog " << c.id;
        }
    }
}

TEST(TextDialog, PutsTheCallersTextIntoTheFirstLine) {
    // A text of 300 characters is expected to be cut to its first 255.
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"C:\\VIDEO\\FILME.VDB", "C:\\VIDEO\\FILME.VDB"},
        {"", ""},  // an empty text gives an empty first line
        {std::string(300, 'x'), std::string(255, 'x')},
        {"Gr\x81\xE1"
         "e",
         "Gr\x81\xE1"
         "e"},  // code page 850 as it is
    };
    for (const auto& c : cases) {
        ScriptedUser user;
        user.on(35, [&](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kMessageLine1), c.shown);
            d.press(ids::kOk);
        });
        // Dialog 35 has a message of its own in kMessages; the caller's text must take its place.
        EXPECT_EQ(TextDialog(35, nullptr, c.text).run(), ids::kOk);
    }
}

TEST(About, ShowsTheProgramInformationUntilOk) {
    ScriptedUser user;
    user.on(ids::kAboutDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.title(), "Programm Information");
        EXPECT_EQ(d.text(ids::kOk), "~OK");
        EXPECT_TRUE(d.isShown(ids::kAboutIcon));
        d.press(ids::kOk);
    });
    showAbout();
    // The handler's checks run only if the dialog opens, so this call is needed to notice when it
    // did not.
    user.expectAllShown();
}

}  // namespace
}  // namespace spulora
