// The rows of "Settings", which serves both the main menu and the screens of a campaign.

#pragma once

#include <string>
#include <vector>

#include "widgets/menu/menu_item.h"

namespace marrowick {

MenuItems getSettingsMenu();
/// English, and every language that has a translation. Choosing one restarts the game.
MenuItems getLanguageMenu();

std::vector<std::string> getAnimationSpeedValues();
std::vector<std::string> getSlowdownValues();
ButtonTooltip getRestartHint();

/// Drops the items that are of no use on a Steam Deck, at any depth.
void removeDeckItems(MenuItems& items);

/// Shows the name of the player's platform account, if the settings ask for it.
void addCurrentSteamUserLabel(MenuItem& node, ActorId panel);

}  // namespace marrowick
