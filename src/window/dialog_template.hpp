#pragma once

#include <string>
#include <vector>

#include "window/image.hpp"

// Dialog templates as data: the controls with their ids, texts and styles, arranged in rows,
// columns, grids and groups. The window layer lays them out with layout managers, so a dialog
// looks right at any font size; nothing has a pixel position. Texts are code page 850; "~"
// marks the mnemonic letter.
namespace spulora::window {

enum class ControlKind {
    staticText,    // a label or a value shown read-only
    entry,         // one-line entry field
    listBox,       // list of lines, single or multiple selection
    comboBox,      // entry field with a drop-down list of suggestions
    dropDownList,  // drop-down list without free entry
    checkBox,
    radioButton,  // exclusive with the radio buttons of the same group
    pushButton,
    groupBox,  // frame with a title (use tpl::group to put controls into it)
    notebook,  // pages with tabs, each page a template-built panel
    icon,
    spinButton,   // a whole number within limits, typed or stepped with its arrows
    progressBar,  // how far a long task has come
    picture,      // a picture made by the program (Bitmap), scrolled when larger than its room
    imageFile,    // a framed area that shows an image file scaled to fit (showImageFile)
};

enum ControlStyle : unsigned {
    plain = 0,
    multipleSelection = 1u << 0,  // list box: a click toggles one line; several can be selected
    sysCommand = 1u << 1,         // push button: reports through Dialog::onSysCommand
    defaultButton = 1u << 2,      // push button: Enter presses it
    cancelButton = 1u << 3,       // push button: Escape and the window's close control press it
    readOnly = 1u << 4,           // entry: shows its text, cannot be edited
    rightAligned = 1u << 5,       // static text or entry
    centered = 1u << 6,           // static text
    helpButton = 1u << 7,         // push button: opens the dialog's help panel (Dialog::onHelp)
    wordBreak = 1u << 8,          // static text: long text wraps onto further lines
};

// Entry fields without an explicit limit take this many characters, as the classic entry
// field did.
inline constexpr int kDefaultTextLimit = 32;

struct ControlSpec {
    ControlKind kind = ControlKind::staticText;
    int id = 0;  // 0 for labels the program never addresses
    std::string text;
    int textLimit = 0;  // entry and combo box; 0 means kDefaultTextLimit
    unsigned style = plain;
    int widthChars = 0;  // preferred width in average characters; 0 lets the kind decide
    int lines = 0;       // list box: visible lines; 0 lets the kind decide
    Image image;         // icon
};

struct LayoutItem {
    enum class Kind { control, row, column, grid, group, stretch };
    Kind kind = Kind::control;
    ControlSpec control;            // the control; for a group its group box (id, title)
    std::vector<LayoutItem> items;  // row/column/group: members; grid: its rows (row items)
    int span = 1;                   // columns taken inside a grid row
};

struct DialogTemplate {
    int id = 0;
    std::string title;
    std::vector<LayoutItem> body;     // stacked from top to bottom
    std::vector<LayoutItem> buttons;  // one row along the bottom edge
};

// Builders that keep templates short:
//   DialogTemplate{31, "", {tpl::staticText(100, text)}, {tpl::pushButton(200, "~Ok",
//   defaultButton)}}
namespace tpl {

LayoutItem control(ControlSpec spec);
LayoutItem label(std::string text, unsigned style = plain);
LayoutItem staticText(int id, std::string text = {}, unsigned style = plain, int widthChars = 0);
LayoutItem entry(int id, int textLimit = 0, unsigned style = plain, int widthChars = 0);
LayoutItem listBox(int id, int lines = 0, int widthChars = 0, unsigned style = plain);
LayoutItem comboBox(int id, int textLimit = 0, int widthChars = 0);
LayoutItem dropDownList(int id, int widthChars = 0);
LayoutItem checkBox(int id, std::string text);
LayoutItem radioButton(int id, std::string text);
LayoutItem pushButton(int id, std::string text, unsigned style = plain);
LayoutItem helpButton();  // "~Hilfe", id 12304, opens the dialog's help panel
LayoutItem icon(int id, Image image);
LayoutItem notebook(int id, int widthChars = 0, int lines = 0);
// Limits 1 .. 1 until the program sets them (Dialog::setSpinLimits).
LayoutItem spinButton(int id, int widthChars = 0);
LayoutItem progressBar(int id, int widthChars = 0);
// Room for widthChars average characters by `lines` lines of text; it grows with the dialog.
LayoutItem picture(int id, int widthChars, int lines);
// A framed area `widthChars` average characters wide and `lines` text lines high.
LayoutItem imageFile(int id, int widthChars, int lines);

LayoutItem row(std::vector<LayoutItem> items);
LayoutItem column(std::vector<LayoutItem> items);
// Rows whose cells line up in columns; each element must be a row().
LayoutItem grid(std::vector<LayoutItem> rows);
// A group box (id may be 0) whose members are stacked from top to bottom.
LayoutItem group(int id, std::string title, std::vector<LayoutItem> items);
LayoutItem stretch();
LayoutItem span(int columns, LayoutItem item);

}  // namespace tpl
}  // namespace spulora::window
