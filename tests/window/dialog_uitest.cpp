#include "window/dialog.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "db/cp850_literal.hpp"
#include "resources/ids.hpp"
#include "support/script_failures.hpp"
#include "window/scripted_user.hpp"

namespace spulora::window {
namespace {

using namespace spulora::literals;

constexpr int kForm = 70;

DialogTemplate formTemplate(int id = kForm) {
    return DialogTemplate{
        id,
        "Formular",
        {tpl::grid({
             tpl::row({tpl::label("~Titel:"), tpl::entry(105, 10)}),
             tpl::row({tpl::label("Tonart:"), tpl::comboBox(115, 8)}),
             tpl::row({tpl::label("sp/lp:"), tpl::dropDownList(126)}),
             tpl::row({tpl::label("Frei:"), tpl::entry(107)}),
         }),
         tpl::row({tpl::listBox(111), tpl::listBox(113, 4, 20, multipleSelection)}),
         tpl::checkBox(104, "~Hauptrolle"),
         tpl::group(120, "Art", {tpl::radioButton(121, "Eins"), tpl::radioButton(122, "Zwei")}),
         tpl::staticText(130, "Wert")},
        {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
         tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton),
         tpl::pushButton(18110, "Schauspieler", sysCommand), tpl::helpButton()}};
}

// Records what reaches the handlers.
class Recorder : public Dialog {
public:
    using Dialog::Dialog;
    std::vector<std::string> events;
    std::function<void(Recorder&)> init;
    std::function<void(Recorder&)> help;
    bool swallowX = false;

protected:
    void onInit() override {
        if (init) init(*this);
    }
    void onCommand(int id) override {
        events.push_back("command " + std::to_string(id));
        Dialog::onCommand(id);
    }
    void onSysCommand(int id) override {
        events.push_back("sys " + std::to_string(id));
        if (id == ids::kOk) dismiss(id);
    }
    void onControl(int id, Notification what) override {
        static const char* names[] = {"selection", "text", "clicked", "page", "context"};
        events.push_back(std::string(names[static_cast<int>(what)]) + " " + std::to_string(id));
    }
    void onDoubleClick(int id) override { events.push_back("double " + std::to_string(id)); }
    bool onKey(const KeyEvent& key) override { return swallowX && key.character == 'x'; }
    void onHelp() override {
        if (help) {
            help(*this);
        } else {
            Dialog::onHelp();
        }
    }
};

void runWith(Dialog& dialog, ScriptedUser::DialogScript script) {
    ScriptedUser user;
    user.on(dialog.id(), std::move(script));
    dialog.run();
    user.expectAllShown();
}

TEST(Dialog, ControlsGiveBackTheTextsTheyWereGiven) {
    Recorder d(formTemplate());
    d.setText(105, "K\x94nig");  // König
    d.setText(115, "Stereo");
    d.setText(130, "Tom & Jerry ~x");
    d.setText(104, "~Nebenrolle");
    d.setText(120, "Art der ~Liste");
    EXPECT_EQ(d.getText(105), "K\x94nig");
    EXPECT_EQ(d.getText(115), "Stereo");
    EXPECT_EQ(d.getText(130), "Tom & Jerry ~x");  // a value is shown as it is
    EXPECT_EQ(d.getText(104), "~Nebenrolle");     // a label keeps its mnemonic mark
    EXPECT_EQ(d.getText(120), "Art der ~Liste");
    EXPECT_EQ(d.getText(ids::kOk), "~Ok");
    EXPECT_EQ(d.title(), "Formular");
    EXPECT_TRUE(d.hasControl(126));
    EXPECT_FALSE(d.hasControl(999));
}

TEST(Dialog, EntryFieldsKeepToTheirTextLimit) {
    Recorder d(formTemplate());
    EXPECT_EQ(d.textLimit(105), 10);
    EXPECT_EQ(d.textLimit(107), kDefaultTextLimit);  // no limit in the template: 32
    EXPECT_EQ(d.textLimit(115), 8);
    d.setTextLimit(105, 4);
    d.setText(105, "Alien");
    EXPECT_EQ(d.getText(105), "Alie");
    runWith(d, [](DialogProbe& p) {
        p.type(107, std::string(40, 'a'));
        p.type(115, "Dolby Surround");
        p.press(ids::kOk);
    });
    EXPECT_EQ(d.getText(107), std::string(32, 'a'));
    EXPECT_EQ(d.getText(115), "Dolby Su");
}

TEST(Dialog, FieldsRefuseCharactersThatCodePage850CannotHold) {
    struct Case {
        const char* what;
        bool paste;
        const char* input;  // UTF-8
        std::string expected;
    } cases[] = {
        {"umlauts are typed", false, "Äpfel", "Äpfel"_cp},
        {"a euro sign is refused, the rest typed", false, "5 € Preis", "5  Preis"},
        {"an emoji is refused", false, "A😀B", "AB"},
        {"a paste with a euro sign is refused whole", true, "Preis 5 €", "alt"},
        {"a paste with a line break is refused whole", true, "eins\nzwei", "alt"},
        {"a paste that code page 850 holds is taken", true, " Straße", "alt Straße"_cp},
    };
    for (const auto& c : cases) {
        for (int field : {105, 115}) {
            Recorder d(formTemplate());
            d.setTextLimit(field, 32);
            d.setText(field, "alt");
            runWith(d, [&](DialogProbe& p) {
                if (c.paste) {
                    p.paste(field, c.input);
                } else {
                    p.typeUtf8(field, c.input);
                }
                p.press(ids::kOk);
            });
            EXPECT_EQ(d.getText(field), c.expected) << c.what << ", field " << field;
        }
    }
}

TEST(Dialog, ListBoxesInsertSelectAndRemoveLines) {
    Recorder d(formTemplate());
    ListBox list = d.list(111);
    EXPECT_EQ(list.insert("b"), 0);
    EXPECT_EQ(list.insert("d"), 1);
    EXPECT_EQ(list.insert("a", 0), 0);
    EXPECT_EQ(list.insert("c", 2), 2);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(2), "c");
    EXPECT_EQ(list.selected(), -1);
    list.select(1);
    list.select(3);  // single selection: the other line is no longer selected
    EXPECT_EQ(list.selectedIndices(), std::vector<int>{3});
    list.setItemText(3, "D");
    list.remove(0);
    EXPECT_EQ(list.selectedIndices(), std::vector<int>{2});  // the selection stays with "D"
    EXPECT_EQ(list.itemText(2), "D");
    EXPECT_THROW(list.itemText(3), std::logic_error);
    list.remove(2);  // the selected line goes: no neighbour becomes selected
    EXPECT_EQ(list.selected(), -1);

    ListBox multi = d.list(113);
    for (const char* line : {"x", "y", "z"}) multi.insert(line);
    multi.select(0);
    multi.select(2);
    EXPECT_EQ(multi.selectedIndices(), (std::vector<int>{0, 2}));
    multi.select(0, false);
    EXPECT_EQ(multi.selected(), 2);
    multi.deselectAll();
    EXPECT_TRUE(multi.selectedIndices().empty());
    list.clear();
    EXPECT_EQ(list.count(), 0);
    // Changes made by the program itself do not notify the dialog.
    EXPECT_TRUE(d.events.empty());
}

TEST(Dialog, TheUsersSelectionsNotifyTheDialog) {
    Recorder d(formTemplate());
    d.init = [](Recorder& r) {
        for (const char* line : {"x", "y", "z"}) r.list(113).insert(line);
        for (const char* line : {"sp", "lp"}) r.list(126).insert(line);
    };
    runWith(d, [](DialogProbe& p) {
        p.select(113, 1);
        p.select(113, 2);
        p.select(113, 1, false);
        p.choose(126, 1);
        p.click(104);
        p.type(105, "ab");
        EXPECT_EQ(p.selectedIndices(113), std::vector<int>{2});
        p.press(ids::kOk);
    });
    EXPECT_EQ(d.events, (std::vector<std::string>{"selection 113", "selection 113", "selection 113",
                                                  "selection 126", "clicked 104", "text 105",
                                                  "text 105", "command 200"}));
    EXPECT_EQ(d.getText(126), "lp");
    EXPECT_TRUE(d.isChecked(104));
}

TEST(Dialog, DropDownListKeepsATextThatIsNotInItsList) {
    Recorder d(formTemplate());
    d.setText(126, "SP");  // as a film may hold it; set before the list is filled
    d.list(126).insert("sp");
    d.list(126).insert("lp");
    EXPECT_EQ(d.getText(126), "SP");
    EXPECT_EQ(d.list(126).selected(), -1);
    d.setText(126, "lp");
    EXPECT_EQ(d.list(126).selected(), 1);
    d.setText(126, "");
    EXPECT_EQ(d.getText(126), "");
    d.list(126).select(0);
    EXPECT_EQ(d.getText(126), "sp");
}

TEST(Dialog, RadioButtonsAreExclusiveWithinTheirGroup) {
    Recorder d(formTemplate());
    runWith(d, [](DialogProbe& p) {
        p.click(121);
        p.click(122);
        EXPECT_FALSE(p.isChecked(121));
        EXPECT_TRUE(p.isChecked(122));
        p.press(ids::kOk);
    });
    d.check(122, false);  // the program may leave a group without a checked button
    EXPECT_FALSE(d.isChecked(121));
    EXPECT_FALSE(d.isChecked(122));
    d.check(121);
    EXPECT_TRUE(d.isChecked(121));
}

TEST(Dialog, ButtonsReportThroughCommandOrSystemCommand) {
    Recorder d(formTemplate());
    runWith(d, [](DialogProbe& p) {
        p.press(18110);
        EXPECT_FALSE(p.isDismissed());
        p.press(ids::kOk);
    });
    EXPECT_EQ(d.events, (std::vector<std::string>{"sys 18110", "command 200"}));
}

TEST(Dialog, EscapeAndEnterPressTheCancelAndDefaultButtons) {
    struct Case {
        const char* what;
        bool withCancel;
        bool cancelDisabled;
        VirtualKey key;
        int expected;
    } cases[] = {
        {"Escape presses the cancel button", true, false, VirtualKey::escape, ids::kCancel},
        {"Enter presses the default button", true, false, VirtualKey::enter, ids::kOk},
        {"Escape without a cancel button closes", false, false, VirtualKey::escape, kDialogClosed},
        {"Escape with the cancel button disabled does nothing", true, true, VirtualKey::escape, -1},
    };
    for (const auto& c : cases) {
        DialogTemplate t = formTemplate();
        if (!c.withCancel) t.buttons.erase(t.buttons.begin() + 1);
        Recorder d(t);
        if (c.cancelDisabled) d.enable(ids::kCancel, false);
        ScriptedUser user;
        user.on(kForm, [&](DialogProbe& p) {
            p.key(105, KeyEvent::virtualKey(c.key));
            if (!p.isDismissed()) p.press(18110);  // sys command: does not end the dialog
            if (!p.isDismissed()) d.dismiss(-1);
        });
        EXPECT_EQ(d.run(), c.expected) << c.what;
    }
}

TEST(Dialog, HelpShowsTheDialogsPanel) {
    struct Case {
        int id;
        int panel;
    } cases[] = {{14, 6014}, {1000, 7000}};
    for (const auto& c : cases) {
        Recorder d(formTemplate(c.id));
        ScriptedUser user;
        user.on(c.id, [](DialogProbe& p) {
            p.press(ids::kHelp);
            p.key(105, KeyEvent::virtualKey(VirtualKey::f1));
            p.press(ids::kCancel);
        });
        d.run();
        HelpRequest expected{HelpRequest::Kind::panel, c.panel};
        EXPECT_EQ(user.helpRequests(), (std::vector<HelpRequest>{expected, expected}))
            << "dialog " << c.id;
        EXPECT_TRUE(d.events == std::vector<std::string>{"command 203"});
    }
    // A dialog may handle help itself.
    Recorder d(formTemplate());
    d.help = [](Recorder& r) { r.events.push_back("own help"); };
    ScriptedUser user;
    user.on(kForm, [](DialogProbe& p) {
        p.press(ids::kHelp);
        p.press(ids::kOk);
    });
    d.run();
    EXPECT_TRUE(user.helpRequests().empty());
    EXPECT_EQ(d.events.front(), "own help");
}

TEST(Dialog, DoubleClickSelectsTheLineAndNamesTheControl) {
    Recorder d(formTemplate());
    d.init = [](Recorder& r) {
        for (const char* line : {"eins", "zwei", "drei"}) r.list(111).insert(line);
    };
    runWith(d, [](DialogProbe& p) {
        p.doubleClick(111, 2);
        EXPECT_EQ(p.selected(111), 2);
        p.doubleClick(130);
        p.press(ids::kOk);
    });
    EXPECT_EQ(d.events, (std::vector<std::string>{"selection 111", "double 111", "double 130",
                                                  "command 200"}));
}

TEST(Dialog, KeysReachOnKeyBeforeTheControl) {
    Recorder d(formTemplate());
    d.swallowX = true;
    runWith(d, [](DialogProbe& p) {
        p.type(105, "xaxb");
        p.press(ids::kOk);
    });
    EXPECT_EQ(d.getText(105), "ab");
}

TEST(Dialog, DismissingInInitEndsWithoutShowing) {
    Recorder d(formTemplate());
    d.init = [](Recorder& r) { r.dismiss(42); };
    ScriptedUser user;  // no script: the dialog must not be shown at all
    EXPECT_EQ(d.run(), 42);
    EXPECT_TRUE(user.shownDialogs().empty());
}

TEST(Dialog, ProgramFaultsAreReportedAsExceptions) {
    Recorder d(formTemplate());
    EXPECT_THROW(d.getText(999), std::logic_error);
    EXPECT_THROW(d.list(105), std::logic_error);
    EXPECT_THROW(d.check(105), std::logic_error);
    EXPECT_THROW(d.notebook(111), std::logic_error);
    DialogTemplate twice{71, "", {tpl::entry(105), tpl::entry(105)}, {}};
    EXPECT_THROW(Dialog{twice}, std::logic_error);
}

// A page of a notebook: a list and a button that adds a line to it.
class Page : public Dialog {
public:
    explicit Page(std::string name)
        : Dialog(DialogTemplate{4, "", {tpl::listBox(101)}, {tpl::pushButton(206, "~Eingeben")}}),
          name_(std::move(name)) {}
    int inits = 0;

protected:
    void onInit() override {
        ++inits;
        list(101).insert(name_);
    }
    void onCommand(int id) override {
        if (id == 206) list(101).insert("neu");
    }

private:
    std::string name_;
};

class Book : public Recorder {
public:
    Book()
        : Recorder(DialogTemplate{600,
                                  "Vorgaben bearbeiten",
                                  {tpl::notebook(100)},
                                  {tpl::pushButton(ids::kEnd, "~Ende", defaultButton),
                                   tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton)}}) {
        init = [this](Recorder&) {
            notebook(100).addPage(sound, "~Ton", "Tonartvorgaben bearbeiten");
            notebook(100).addPage(picture, "~Bild", "Bildformatvorgaben bearbeiten");
            notebook(100).turnTo(1);
        };
    }
    Page sound{"Stereo"};
    Page picture{"16:9"};
};

TEST(Dialog, NotebookPagesAreDialogsOfTheirOwn) {
    Book book;
    ScriptedUser user;
    testsupport::ScriptFailures failures;
    user.on(600, [](DialogProbe& p) {
        EXPECT_EQ(p.currentPage(100), 1);
        EXPECT_EQ(p.statusText(100), "Bildformatvorgaben bearbeiten");
        p.page(100, 1).press(206);
        p.page(100, 0).press(206);  // not on top: a person cannot reach it
        p.turnTo(100, 0);
        EXPECT_EQ(p.statusText(100), "Tonartvorgaben bearbeiten");
        p.page(100, 0).press(206);
        p.page(100, 0).key(101, KeyEvent::virtualKey(VirtualKey::enter));  // Enter: "~Ende"
    });
    EXPECT_EQ(book.run(), ids::kEnd);
    EXPECT_EQ(failures.messages().size(), 1u);
    EXPECT_TRUE(failures.any("not visible"));
    EXPECT_EQ(book.sound.inits, 1);
    EXPECT_EQ(book.sound.list(101).count(), 2);
    EXPECT_EQ(book.picture.list(101).count(), 2);
    EXPECT_EQ(book.notebook(100).tabText(0), "~Ton");
    EXPECT_EQ(book.events,
              (std::vector<std::string>{"page 100", "command 201"}));  // no turn by init
}

}  // namespace
}  // namespace spulora::window
