// Lets the player bind each controller's inputs and choose its glyphs. Red badges count what is
// still unbound. The touch interface ignores controllers, and has no entry for this menu.

#pragma once

#include "widgets/menu/menu_item.h"

namespace marrowick {

/// The items of the node that is marked `isControllerMainMenu`.
MenuItems getControllerMenu();

// Both do nothing when the main menu has no such node.
void recreateControllerMenu();
void updateControllerPills();

/// The click of both buttons of a binding row, be it a controller's or the keyboard's.
void onMenuSetKey(const PointerEvent& click);
void onMenuChangeIconStyle(const MenuItem& row);
void onMenuExitControllerConfig(const PointerEvent& click);

}  // namespace marrowick
