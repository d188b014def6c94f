#include "support/unicode_clipboard.hpp"

#include <string>

#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/scripted_user.hpp"

namespace spulora::test {

void putUnicodeOnClipboard(std::string_view utf8Text) {
    using namespace window;
    constexpr int kScratchDialog = 64999;  // no template of the program has this id
    DialogTemplate scratch{
        kScratchDialog, "", {tpl::entry(100)}, {tpl::pushButton(ids::kOk, "~Ok")}};
    std::string text(utf8Text);
    ScriptedUser user;
    user.on(kScratchDialog, [&](DialogProbe& d) {
        d.paste(100, text);  // the field may refuse it; the clipboard keeps it
        d.press(ids::kOk);
    });
    Dialog(scratch, nullptr).run();
}

}  // namespace spulora::test
