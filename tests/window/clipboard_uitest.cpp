#include "window/clipboard.hpp"

#include <gtest/gtest.h>

#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora::window {
namespace {

TEST(Clipboard, CarriesCodePage850TextAsUnicode) {
    setClipboardText("*FT*\r\nK\x94nig der L\x94wen\r\n");  // König der Löwen
    ClipboardText read = clipboardText();
    EXPECT_EQ(read.status, ClipboardText::Status::text);
    EXPECT_EQ(read.text, "*FT*\r\nK\x94nig der L\x94wen\r\n");

    // The system side holds Unicode: a field pastes the same text as it was copied.
    setClipboardText("Gr\x81n");
    DialogTemplate t{80, "", {tpl::entry(105)}, {tpl::pushButton(200, "~Ok")}};
    Dialog d(t);
    ScriptedUser user;
    user.on(80, [](DialogProbe& p) {
        p.key(105, KeyEvent::charKey('v', ctrl));
        p.press(200);
    });
    d.run();
    EXPECT_EQ(d.getText(105), "Gr\x81n");
}

TEST(Clipboard, ReportsTextThatCodePage850CannotHold) {
    DialogTemplate t{81, "", {tpl::entry(105)}, {tpl::pushButton(200, "~Ok")}};
    Dialog d(t);
    ScriptedUser user;
    // The probe puts text on the clipboard as another program would.
    user.on(81, [](DialogProbe& p) {
        p.paste(105, "Preis: 5 €");
        p.press(200);
    });
    d.run();
    EXPECT_EQ(clipboardText().status, ClipboardText::Status::notConvertible);
    EXPECT_EQ(clipboardText().text, "");

    setClipboardText("");
    EXPECT_EQ(clipboardText().status, ClipboardText::Status::empty);
}

}  // namespace
}  // namespace spulora::window
