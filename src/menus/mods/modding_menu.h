// "Modding", from which mods are found, switched on and shared. The touch interface has no entry
// for it.

#pragma once

#include <string_view>

#include "widgets/menu/menu_item.h"

namespace marrowick {

/// Searches for mods, and answers the items of the "Modding" node.
MenuItems getModMenu();

/// A node that shows a text, and the way back.
MenuItemPtr createErrorMenu(std::string_view label, std::string_view text);

void onMenuLaunchMenu(const MenuItem& row);
/// Goes to the list of mods, if the player wants to start there and the main menu has one.
void openLaunchMenu();

ButtonTooltip getDirOpenHint();

}  // namespace marrowick
