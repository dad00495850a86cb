// What clicks, the wheel and the keys do in a menu: step a value, descend, and go back.

#pragma once

#include <string>

#include "widgets/menu/menu_item.h"

namespace marrowick {

void changeMenuItemValue(MenuItem& item, int delta);
/// The click of both arrows of a toggle row.
EventHandler onMenuToggle(MenuItem& item);

// These find their item in the main menu, and do nothing for an actor that is not there.
void onMenuMouseWheel(const PointerEvent& event);
void onMenuDescend(const PointerEvent& event);
void onMenuGoToParent(const PointerEvent& event);
/// Shows the panel above the one that holds the actor, and leaves the focus where it is.
void showParentMenu(ActorId actor);
void onKeyDownMenu(KeyAction action);

/// Shows the panel of one node of the main menu, and hides whichever was shown.
void showOnlyMenu(const MenuItem& node);

void focusFirstButton(const MenuItem& node, bool isKeyboard);

/// Shows those of the node's items that belong to the main menu, or to the settings over a game.
void setMenuItemVisibility(const MenuItem& node);

std::string backString();

/// The item that ends a list, and that Esc presses.
MenuItemPtr backItem(EventHandler onClick = onMenuGoToParent);

}  // namespace marrowick
