// One play of a hand card: the cards in play may refuse it, the stamina is paid, they react to its
// start, the card does what it says, the clock runs, they react to its end, and the card is put
// away.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

/// Answers false when a card refused the play. `callback` runs when the play is over, which is
/// after this returns if a human has cards to pick.
bool playCard(Game& game, Participant& side, Card& card, const Targets& targets = {},
              bool isKeyboard = false, const std::function<void()>& callback = {});

}  // namespace marrowick
