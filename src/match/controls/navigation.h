// How keys and controllers get around the match screen.

#pragma once

#include "engine/input/key_action.h"
#include "rules/match/game.h"

namespace marrowick {

/// Links the screen anew, for the cards that are on the table now. No move from a card leads onto
/// the End-turn button, so that reaching for the last card cannot end a turn.
void setupCardNavigation(const Game& game);

void onKeyDownMatch(KeyAction action);

}  // namespace marrowick
