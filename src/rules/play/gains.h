// What a side gains: stamina, the crowd's noise and points, and the achievements that come of them.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

/// `target` gains stamina. There is no cap, short of the largest integer.
void addEnergy(Game& game, const Cause& cause, Participant& target, int amount);

/// Has the side's stamina shown, and grants what a human achieves by having that much.
void reportStamina(Participant& side);

/// The meter belongs to the home crowd, so the visitors' noise lowers it.
void addNoise(Game& game, Participant& side, const Card* card, int amount);

/// Credits the card's player, and the pass that set the shot up.
void scorePoints(Game& game, Participant& target, Card& card, int amount);

/// Whether the crowd gives the side one more card, and one more stamina, at the start of a round.
bool hasCrowdDrawBonus(const Game& game, const Participant& side);
bool hasCrowdStaminaBonus(const Game& game, const Participant& side);

}  // namespace marrowick
