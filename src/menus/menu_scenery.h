// What stands around the menus: the court, the two players and the logo.

#pragma once

#include "core/ids.h"

namespace marrowick {

void createMainMenuPlayers(ActorId parent);

/// The look of the main menu, or that of the settings over a game.
void setMenuBackground(bool isMainMenu);

/// In the game's language. It drops in at once.
void createLogo(ActorId parent);
void dropLogo();

}  // namespace marrowick
