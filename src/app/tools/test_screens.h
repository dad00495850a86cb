// For the console: each of these opens a screen without the play that normally leads up to it. They
// change the season as they need, and restore nothing.

#pragma once

#include <optional>

#include "rules/match/game.h"
#include "season/rewards/reward_period.h"

namespace marrowick {

/// Between the season's first two teams. Without a shot clock, the level has none.
void testMatch(std::optional<LevelSetting> shotClock);
/// The reward screen of this kind, over a test match.
void testEvent(RewardPeriod period);

void testLevelScreen();
void testVictoryScreen();
void testDefeatScreen();
void testCardUnlock(int level);

}  // namespace marrowick
