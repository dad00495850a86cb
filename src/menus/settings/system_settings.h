// The buttons of a desktop's settings: the window, the debugger and the game's folders. The touch
// interface has no entry for them.

#pragma once

#include <string>
#include <vector>

#include "widgets/menu/menu_item.h"

namespace marrowick {

// These restart the game. Those that apply something read it from the rows beside their button.
void onMenuBorderlessFullscreen();
/// From the rows with the keys "w", "h", "fullscreen" and "border".
void onMenuApplyGraphics(const PointerEvent& click);
/// From the row "useDisplay", whose values are those of `getDisplayList`.
void onMenuApplyDisplay(const PointerEvent& click);
void onMenuDebuggerEnable();
void onMenuDebuggerDisable();

/// From the row "dpiIndex". It quits, since only a new process can take the setting up.
void onMenuApplyDPI(const PointerEvent& click);

std::vector<std::string> getDisplayList();

// These open a folder in the file manager.
void onMenuOpenAssets(const PointerEvent& click);
void onMenuOpenSettings(const PointerEvent& click);
void onMenuOpenModsDir(const PointerEvent& click);
void onMenuTeamEditor();

ButtonTooltip getManualRestartHint();
ButtonTooltip getDebuggerHint();
ButtonTooltip getTeamsFileOpenHint();

}  // namespace marrowick
