#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/desktop.hpp"
#include "window/geometry.hpp"
#include "window/image.hpp"
#include "window/menu.hpp"
#include "window/standard_ids.hpp"
#include "window/window.hpp"

// The main frame: menu bar, accelerator table, a top bar for the toolbar, the desktop of child
// windows and a bottom bar with the status field.
//
// Command routing: a menu item, an accelerator and a tool button of the same id all end in
// onCommand(id), and a disabled command does nothing from any of them.
namespace spulora::window {

namespace detail {
struct FrameAccess;
}

struct Accelerator {
    KeyEvent key;  // character keys are given in lower case ('x' with alt for Alt+X)
    int command = 0;
};

// The status line shows `text` while the menu item `id` is highlighted; the entry
// ids::kNoMenuHint (usually with an empty text) is shown when no menu item is.
struct StatusHint {
    int id = 0;
    std::string text;
    Color color = Color::defaultColor();
};

class FrameWindow : public Window {
public:
    struct Impl;  // the window layer's side, opaque to the program

    explicit FrameWindow(std::string_view title);
    ~FrameWindow() override;

    void setMenuBar(const Menu& menuBar);
    // Accelerators act before the menu bar's mnemonics: Alt+B runs its command even when a
    // menu title has the mnemonic B.
    void setAccelerators(std::vector<Accelerator> table);
    void setIcon(const Image& image);

    // Runs command `id` as the menu would; nothing happens when it is disabled.
    void sendCommand(int id);
    void enableCommand(int id, bool on = true);  // menu item, tool button and accelerator
    bool isCommandEnabled(int id) const;
    void checkCommand(int id, bool on = true);
    bool isCommandChecked(int id) const;

    // Status line: one text field in the bottom bar.
    void setStatusHints(std::vector<StatusHint> hints);
    bool hasStatusHint(int id) const;
    void showStatusHint(int id);  // its text and colour; ids without a hint change nothing
    void setStatusText(std::string_view cp850Text);
    std::string statusText() const;
    void setStatusColor(Color color);
    Color statusColor() const;
    // The field's place in the bottom bar, from its bottom-left corner; width 0 reaches to x
    // pixels before the right edge.
    void setStatusField(int x, int y, int width, int height);

    // Top and bottom bars (0 hides a bar) and their colour.
    void setTopBarHeight(int pixels);
    void setBottomBarHeight(int pixels);
    void setBarColor(Color color);
    // A push button with a picture in the top bar; `place` is measured from the bar's
    // bottom-left corner. Pressing it sends `command`; it does not take the focus.
    void addToolButton(int command, const Image& image, Rect place);
    void removeToolButtons();
    // Called when the left mouse button goes down (true) and up (false) on a tool button.
    void setToolButtonHook(std::function<void(int command, bool pressed)> hook);

    Desktop& desktop();

    // F1 on a highlighted menu item shows its panel; elsewhere in the frame the extended help.
    void setMenuHelpPanels(std::vector<std::pair<int, int>> itemToPanel);

    void show();
    void close();  // as the frame's close control: asks onCloseQuery first
    Rect restoredGeometry() const;
    void setRestoredGeometry(Rect geometry);

protected:
    // Default: the desktop arrangement commands (12288 to 12292, 12323) and the help commands
    // (12308 help on help, 12309 extended help, 12311 index, 12312 contents).
    virtual void onCommand(int id);
    // Asked before the frame closes; false keeps it open.
    virtual bool onCloseQuery() { return true; }

private:
    friend struct detail::FrameAccess;
    friend class Desktop;
    std::unique_ptr<Impl> impl_;
    Desktop desktop_;
};

}  // namespace spulora::window
