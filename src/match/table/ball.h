// The ball of a shot. It starts hidden on the shot's card, and each card that answers the shot
// moves it on from where it was left. It lasts for one play at most.

#pragma once

#include "rules/cards/card.h"

namespace marrowick {

/// It becomes the current action's `ballID`.
void createShotBall(Card& shot);

/// Arcs the ball from the pass to the shot, where it rests.
void animateAssist(const Card& pass, const Card& shot);
/// Swats it off the top of the screen.
void animateBlock(const Card& block, const Card& shot);
/// Knocks it off the bottom.
void animateFoul(const Card& foul, const Card& shot);
/// Throws it into the scoreboard of the side that scored.
void animateShotScored(const Card& shot, bool isPlayer, ActorId ballId);

}  // namespace marrowick
