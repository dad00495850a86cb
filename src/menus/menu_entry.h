// The ways onto the menu screen from the others: its settings slide over a game and away again,
// and the player comes back to the main menu.

#pragma once

#include "engine/input/event_handlers.h"

namespace marrowick {

void onClickLeftButtonSettings(const PointerEvent& click);
void onMenuCloseInGameSettings(const PointerEvent& click);

/// From a screen that the menu opened, to the panel that the menu was left at.
void goBackToMainMenu(ActorId currentActorID, bool isKeyboard, bool skipButtonFocus);

/// From anywhere, to the first panel, with the menu's music and the save slots as they are now.
void reopenMainMenu(bool isKeyboard);

}  // namespace marrowick
