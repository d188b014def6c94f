/*
 * Exercises ScriptedUser, which stands in for a person at dialogs, file dialogs and pop-up menus.
 * Scripts are registered under an id before the call that opens the matching window; that call
 * then runs the script with a probe, through which it types, presses, chooses and reads. What the
 * script did comes back as the call's ordinary result, such as a button id or a path. Tests that
 * provoke errors also hold a ScriptFailures, whose collected messages they search for the expected
 * text.
 */
#include "window/scripted_user.hpp"

#include <gtest/gtest.h>

#include "resources/ids.hpp"
#include "support/script_failures.hpp"
#include "window/dialog.hpp"
#include "window/file_dialog.hpp"
#include "window/popup_menu.hpp"

namespace spulora::window {
namespace {

// The end button is the default, so a dialog built without the cancel button still has one that
// Escape can fall back to.
DialogTemplate editorTemplate(int id, bool withCancel = true) {
    DialogTemplate t{
        id,
        "Editor " + std::to_string(id),
        {tpl::entry(102), tpl::listBox(105)},
        {tpl::pushButton(206, "~Eingeben"), tpl::pushButton(ids::kEnd, "E~nde", defaultButton)}};
    if (withCancel) t.buttons.push_back(tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton));
    return t;
}

// "~Eingeben" opens a nested entry dialog and puts its text into the list.
class ListEditor : public Dialog {
public:
    ListEditor() : Dialog(editorTemplate(10)) {}

protected:
    void onCommand(int id) override {
        // Any other button ends the dialog, and its id becomes the result of run().
        if (id != 206) return dismiss(id);
        // The nested run() finishes inside this call, so a script's press(206) returns only once
        // the entry dialog is gone and the list is up to date. Text is kept only if that dialog
        // ended with kEnd.
        Dialog entry(editorTemplate(7), this);
        if (entry.run() == ids::kEnd) list(105).insert(entry.getText(102));
    }
};

TEST(ScriptedUser, AnswersNestedDialogsFromTheirScripts) {
    ScriptedUser user;
    user.on(10, [](DialogProbe& p) {
        p.press(206);
        p.press(206);
        EXPECT_EQ(p.items(105), (std::vector<std::string>{"Eva Roth", "Max"}));
        p.press(ids::kEnd);
    });
    // Two on() scripts for one id are used up in the order they were registered: the first opening
    // of dialog 7 enters "Eva Roth", the second "Max".
    user.on(7, [](DialogProbe& p) {
        EXPECT_EQ(p.title(), "Editor 7");
        p.type(102, "Eva Roth");
        p.press(ids::kEnd);
    });
    user.on(7, [](DialogProbe& p) {
        p.type(102, "Max");
        p.press(ids::kEnd);
    });
    ListEditor editor;
    EXPECT_EQ(editor.run(), ids::kEnd);
    user.expectAllShown();
    // Openings are recorded in order, the outer dialog before the ones it opens.
    EXPECT_EQ(user.shownDialogs(), (std::vector<int>{10, 7, 7}));
}

TEST(ScriptedUser, OnEveryAnswersEveryOpening) {
    ScriptedUser user;
    int calls = 0;
    // One onEvery() script serves all three openings, where an on() script would be spent after
    // the first.
    user.onEvery(7, [&](DialogProbe& p) {
        ++calls;
        p.press(ids::kCancel);
    });
    for (int i = 0; i < 3; ++i) {
        Dialog d(editorTemplate(7));
        EXPECT_EQ(d.run(), ids::kCancel);
    }
    EXPECT_EQ(calls, 3);
    user.expectAllShown();
}

TEST(ScriptedUser, ReportsWhatDidNotGoAsScripted) {
    // Has to exist before the first deliberate error so that it collects the message.
    testsupport::ScriptFailures failures;
    ScriptedUser user;
    // Unexpected dialogs end as Escape would end them: cancel button, else default button.
    Dialog withCancel(editorTemplate(7));
    EXPECT_EQ(withCancel.run(), ids::kCancel);
    EXPECT_TRUE(failures.any("unexpected dialog 7 \"Editor 7\""));
    Dialog withoutCancel(editorTemplate(8, false));
    EXPECT_EQ(withoutCancel.run(), ids::kEnd);

    // A script that leaves its dialog open.
    user.on(9, [](DialogProbe& p) { p.type(102, "x"); });
    Dialog open(editorTemplate(9));
    // A dialog its script leaves open is ended by the cancel button too, so run() still returns.
    EXPECT_EQ(open.run(), ids::kCancel);
    EXPECT_TRUE(failures.any("the script for dialog 9 \"Editor 9\" did not end the dialog"));

    // Acting on what a person could not reach.
    user.on(11, [](DialogProbe& p) {
        p.press(206);  // disabled
        p.type(999, "x");
        p.press(ids::kEnd);
        p.press(ids::kEnd);  // already ended
    });
    Dialog disabled(editorTemplate(11));
    // Disabled before run(), so the script meets the button in that state. A refused action is
    // reported but does not stop the script, which goes on to press kEnd.
    disabled.enable(206, false);
    EXPECT_EQ(disabled.run(), ids::kEnd);
    EXPECT_TRUE(failures.any("control 206: cannot press, it is disabled"));
    EXPECT_TRUE(failures.any("control 999: cannot type, no such control"));
    EXPECT_TRUE(failures.any("the dialog has already ended"));

    // Scripts whose dialogs never came.
    user.on(12, [](DialogProbe& p) { p.press(ids::kEnd); });
    user.onEvery(13, [](DialogProbe& p) { p.press(ids::kEnd); });
    user.expectAllShown();
    EXPECT_TRUE(failures.any("dialog 12 was expected but never opened"));
    EXPECT_TRUE(failures.any("dialog 13 was expected but never opened"));
    // Two unexpected dialogs, one left open, three refused actions and two dialogs that never came
    // make eight, so no extra message slips in.
    EXPECT_EQ(failures.messages().size(), 8u);
}

// A dialog open while the program works: its scripts run at each processEvents, the on()
// ones first, then the onEvery() one; the dialog stays open until the program closes it.
TEST(ScriptedUser, AnswersADialogOpenWhileTheProgramWorksAtEachOfItsEvents) {
    ScriptedUser user;
    const DialogTemplate working{
        20,
        "Arbeit",
        {tpl::staticText(100, "", plain, 20), tpl::progressBar(101), tpl::picture(102, 10, 4)},
        {tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton)}};
    std::vector<std::string> seen;
    user.on(20, [&](DialogProbe& p) { seen.push_back("first " + p.text(100)); });
    user.onEvery(20, [&](DialogProbe& p) {
        seen.push_back("every " + p.text(100));
        if (p.dialog().progressValue(101) == 3) p.press(ids::kCancel);
    });
    struct Counting : Dialog {
        using Dialog::Dialog;
        int cancels = 0;
        // Counts the press without calling dismiss(), which is why the dialog is still open after
        // Cancel.
        void onCommand(int id) override { cancels += id == ids::kCancel; }
    } dialog(working);
    dialog.open();
    for (int step = 1; step <= 3; ++step) {
        dialog.setText(100, std::to_string(step));
        dialog.setProgress(101, step, 3);
        // Text and progress are set first because the scripts read them during this call. Step 1
        // uses up the on() script, steps 2 and 3 go to the onEvery() one, and at step 3 the
        // progress of 3 makes it press Cancel.
        dialog.processEvents();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "every 2", "every 3"}));
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_FALSE(dialog.isDismissed());
    // Values stay within the bar; a picture shows at its own size.
    dialog.setProgress(101, 9, 3);
    EXPECT_EQ(dialog.progressValue(101), 3);
    // The pixel count matches the size, 30 * 20 = 600. The control takes the bitmap's size in
    // place of the template's 10 by 4, and an empty bitmap shrinks it to nothing.
    dialog.setPicture(102, Bitmap{30, 20, std::vector<std::uint32_t>(600, 0xff000000u)});
    EXPECT_EQ(dialog.pictureSize(102), (Size{30, 20}));
    dialog.setPicture(102, Bitmap{});
    EXPECT_EQ(dialog.pictureSize(102), (Size{0, 0}));
    dialog.close();
    // Listed once, although its scripts ran at three separate events.
    EXPECT_EQ(user.shownDialogs(), std::vector<int>{20});
    user.expectAllShown();

    testsupport::ScriptFailures failures;
    DialogTemplate unscripted = working;
    // A new id is needed because the onEvery() script for 20 is still in force and would answer.
    unscripted.id = 21;
    Dialog unexpected(unscripted);
    unexpected.open();
    unexpected.processEvents();
    unexpected.close();
    EXPECT_TRUE(failures.any("unexpected dialog 21 \"Arbeit\""));
}

TEST(ScriptedUser, AnswersFileDialogsByTheirIds) {
    ScriptedUser user;
    // The title literal is split after \x94 because a hex escape takes in every hex digit that
    // follows, and the next letters, "ff", are hex digits.
    FileDialogRequest open{ids::kOpenFileDialog, FileDialogRequest::Kind::open,
                           "Datei \x94"
                           "ffnen",
                           "Laden", "*.VDB"};
    user.onFileDialog(ids::kOpenFileDialog, [](FileDialogProbe& f) {
        EXPECT_EQ(f.request().title,
                  "Datei \x94"
                  "ffnen");
        EXPECT_EQ(f.request().buttonText, "Laden");
        EXPECT_EQ(f.request().initialName, "*.VDB");
        f.choose("/tmp/FILME.VDB");
    });
    user.onFileDialog(ids::kOpenFileDialog, [](FileDialogProbe& f) { f.cancel(); });
    EXPECT_EQ(runFileDialog(open), std::optional<std::string>("/tmp/FILME.VDB"));
    // The second script cancels, which gives an empty optional. With both scripts used up, the
    // third call below gives the same result but also reports the dialog as unexpected.
    EXPECT_EQ(runFileDialog(open), std::nullopt);
    user.expectAllShown();

    testsupport::ScriptFailures failures;
    EXPECT_EQ(runFileDialog(open), std::nullopt);
    EXPECT_TRUE(failures.any("unexpected file dialog 65001"));
}

TEST(ScriptedUser, AnswersPopupMenusByTheirIds) {
    Menu menu{5003,
              {menu::item(19005, "~Akt. Spalte"),
               menu::submenu(19400, "F~ilm",
                             {menu::item(19410, "~Anzeigen"),
                              menu::disabled(menu::item(19412, "~Editieren"))})}};
    // Items inside a submenu are reached by id alone, both here and through the probe.
    menu.check(19410);
    ScriptedUser user;
    user.onPopup(5003, [](PopupProbe& p) {
        EXPECT_TRUE(p.isChecked(19410));
        EXPECT_FALSE(p.isEnabled(19412));
        p.choose(19410);
    });
    user.onPopup(5003, [](PopupProbe& p) { p.dismiss(); });
    EXPECT_EQ(popupMenu(menu, nullptr), 19410);
    // Dismissing the menu yields 0, so 0 means that nothing was chosen.
    EXPECT_EQ(popupMenu(menu, nullptr), 0);

    testsupport::ScriptFailures failures;
    user.onPopup(5003, [](PopupProbe& p) { p.choose(19412); });
    // The refused choice also yields 0, and the script counts as used, so the next call finds none
    // and reports the menu as unexpected.
    EXPECT_EQ(popupMenu(menu, nullptr), 0);
    EXPECT_TRUE(failures.any("cannot choose item 19412, it is disabled"));
    EXPECT_EQ(popupMenu(menu, nullptr), 0);
    EXPECT_TRUE(failures.any("unexpected pop-up menu 5003"));
}

TEST(ScriptedUser, PutsThePreviousRunnerBack) {
    // Runners are compared by address. Each ScriptedUser takes over as modal runner when
    // constructed and hands back to the one before it when destroyed, so nested users must end in
    // reverse order, as these scopes ensure.
    ModalRunner& program = modalRunner();
    {
        ScriptedUser outer;
        {
            ScriptedUser inner;
            EXPECT_EQ(&modalRunner(), &inner);
        }
        EXPECT_EQ(&modalRunner(), &outer);
    }
    EXPECT_EQ(&modalRunner(), &program);
}

}  // namespace
}  // namespace spulora::window
