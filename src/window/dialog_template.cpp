/*
 * Builds dialog templates as plain value trees; no widget is created here. Leaf builders go
 * through spec() and control(), arrangements through container(), and inner items are moved into
 * the outer one, so calls can nest freely. What a builder does not set keeps the default of its
 * struct. Ids, texts and sizes are not checked, so the rules between items are the caller's to
 * keep.
 */
#include "window/dialog_template.hpp"

#include "window/standard_ids.hpp"

namespace spulora::window::tpl {
namespace {

// Leaves `control` and `span` at their defaults; of the arrangements, group() alone fills in
// `control` afterwards.
LayoutItem container(LayoutItem::Kind kind, std::vector<LayoutItem> items) {
    LayoutItem out;
    out.kind = kind;
    out.items = std::move(items);
    return out;
}

ControlSpec spec(ControlKind kind, int id, std::string text = {}, unsigned style = plain) {
    ControlSpec out;
    out.kind = kind;
    out.id = id;
    out.text = std::move(text);
    out.style = style;
    return out;
}

// A control of `kind` with its preferred size in average characters and lines.
LayoutItem sized(ControlKind kind, int id, int widthChars, int lines = 0) {
    auto s = spec(kind, id);
    s.widthChars = widthChars;
    s.lines = lines;
    return control(std::move(s));
}

}  // namespace

// A new LayoutItem already has Kind::control, so the spec is all that must be set.
LayoutItem control(ControlSpec spec) {
    LayoutItem out;
    out.control = std::move(spec);
    return out;
}

LayoutItem label(std::string text, unsigned style) {
    return control(spec(ControlKind::staticText, 0, std::move(text), style));
}

LayoutItem staticText(int id, std::string text, unsigned style, int widthChars) {
    auto s = spec(ControlKind::staticText, id, std::move(text), style);
    s.widthChars = widthChars;
    return control(std::move(s));
}

LayoutItem entry(int id, int textLimit, unsigned style, int widthChars) {
    auto s = spec(ControlKind::entry, id, {}, style);
    s.textLimit = textLimit;
    s.widthChars = widthChars;
    return control(std::move(s));
}

// Takes lines before width, the reverse of notebook(), picture() and imageFile(): listBox(5, 8,
// 30) and picture(5, 30, 8) both ask for 30 characters by 8 lines.
LayoutItem listBox(int id, int lines, int widthChars, unsigned style) {
    auto s = spec(ControlKind::listBox, id, {}, style);
    s.lines = lines;
    s.widthChars = widthChars;
    return control(std::move(s));
}

LayoutItem comboBox(int id, int textLimit, int widthChars) {
    auto s = spec(ControlKind::comboBox, id);
    s.textLimit = textLimit;
    s.widthChars = widthChars;
    return control(std::move(s));
}

LayoutItem dropDownList(int id, int widthChars) {
    auto s = spec(ControlKind::dropDownList, id);
    s.widthChars = widthChars;
    return control(std::move(s));
}

LayoutItem checkBox(int id, std::string text) {
    return control(spec(ControlKind::checkBox, id, std::move(text)));
}

LayoutItem radioButton(int id, std::string text) {
    return control(spec(ControlKind::radioButton, id, std::move(text)));
}

LayoutItem pushButton(int id, std::string text, unsigned style) {
    return control(spec(ControlKind::pushButton, id, std::move(text), style));
}

LayoutItem helpButton() {
    // The style needs its namespace: inside tpl the plain name helpButton finds this function, not
    // the ControlStyle value.
    return pushButton(ids::kHelp, "~Hilfe", window::helpButton);
}

LayoutItem icon(int id, Image image) {
    auto s = spec(ControlKind::icon, id);
    s.image = image;
    return control(std::move(s));
}

LayoutItem notebook(int id, int widthChars, int lines) {
    return sized(ControlKind::notebook, id, widthChars, lines);
}

LayoutItem spinButton(int id, int widthChars) {
    return sized(ControlKind::spinButton, id, widthChars);
}

LayoutItem progressBar(int id, int widthChars) {
    return sized(ControlKind::progressBar, id, widthChars);
}

LayoutItem picture(int id, int widthChars, int lines) {
    return sized(ControlKind::picture, id, widthChars, lines);
}

LayoutItem imageFile(int id, int widthChars, int lines) {
    return sized(ControlKind::imageFile, id, widthChars, lines);
}

LayoutItem row(std::vector<LayoutItem> items) {
    return container(LayoutItem::Kind::row, std::move(items));
}

LayoutItem column(std::vector<LayoutItem> items) {
    return container(LayoutItem::Kind::column, std::move(items));
}

// An element that is not a row() is stored as it is; nothing here reports it.
LayoutItem grid(std::vector<LayoutItem> rows) {
    return container(LayoutItem::Kind::grid, std::move(rows));
}

// The frame is not one of its own members: its spec travels in `control`, while `kind` stays
// Kind::group and `items` holds just the contents.
LayoutItem group(int id, std::string title, std::vector<LayoutItem> items) {
    LayoutItem out = container(LayoutItem::Kind::group, std::move(items));
    out.control = spec(ControlKind::groupBox, id, std::move(title));
    return out;
}

// `control` stays a default static text with id 0, so code that walks a tree must look at `kind`
// before it reads the spec.
LayoutItem stretch() {
    LayoutItem out;
    out.kind = LayoutItem::Kind::stretch;
    return out;
}

// Changes the outermost level only: span(2, row({a, b})) makes the row two columns wide and leaves
// the spans of a and b alone.
LayoutItem span(int columns, LayoutItem item) {
    item.span = columns;
    return item;
}

}  // namespace spulora::window::tpl
