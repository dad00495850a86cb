// The panel in the top left corner: which game this is, and how loud the home crowd has become.

#pragma once

#include <string>

#include "core/ids.h"
#include "rules/match/game.h"

namespace marrowick {

void createCrowdInfo(const Game& game, ActorId parent);

/// Two lines: the competition with its level, and the fixture.
std::string currentGameDescription();

/// Sets the crowd's loudness, and queues the meter's way to the match's noise.
void setNoise(const Game& game);
/// Writes the number, and lights the bonuses that it earns.
void setNoiseLabel(ActorId label, int value);

void onMouseInCrowdInfo();
void onMouseOutCrowdInfo();

}  // namespace marrowick
