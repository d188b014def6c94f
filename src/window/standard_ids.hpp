#pragma once

// The ids that the window layer itself handles: the "~Hilfe" button, the window arrangement
// and help commands of the frame, the empty status hint and the help panels it opens. The
// program's own ids (resources/ids.hpp) share this namespace; the values never change.
namespace spulora::ids {

inline constexpr int kHelp = 12304;  // "~Hilfe": shows the dialog's help panel

inline constexpr int kCmdTile = 12288;
inline constexpr int kCmdCascade = 12289;
inline constexpr int kCmdCloseWindow = 12290;
inline constexpr int kCmdCloseAllWindows = 12291;
inline constexpr int kCmdNextWindow = 12292;
inline constexpr int kCmdPreviousWindow = 12323;
inline constexpr int kCmdHelpOnHelp = 12308;
inline constexpr int kCmdExtendedHelp = 12309;
inline constexpr int kCmdHelpIndex = 12311;
inline constexpr int kCmdHelpContents = 12312;

// The status-line hint shown while no menu item is highlighted (empty text).
inline constexpr int kNoMenuHint = 65535;

inline constexpr int kHelpOnHelpPanel = 100;
inline constexpr int kExtendedHelpPanel = 1000;    // the main window's extended help
inline constexpr int kDialogHelpPanelBase = 6000;  // + dialog id

}  // namespace spulora::ids
