// Sends the cards of both hands and stacks to their places, in the right drawing order.

#pragma once

#include "rules/match/game.h"
#include "rules/match/match_view.h"

namespace marrowick {

/// What the screen shows of `positionCards`.
void layOutTable(const Game& game, CardLayout layout);

void setCardDrawOrder(const Game& game);
void positionStack(const Pile& pile, double y);
void positionPlayerHand(CardLayout layout);
void positionEnemyHand(bool updateCosts);

}  // namespace marrowick
