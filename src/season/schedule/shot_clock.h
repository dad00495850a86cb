// The shot clock starts generous and falls as a campaign goes on, to the level's own value in the
// finals.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

/// For the first fixture, given the value `listed` for the finals. The season's competition and
/// teams must be set.
int getShotclockStart(LevelSetting listed, LevelIndex level);
int getFullSeasonShotclockStart(LevelIndex level);

/// One step: after each league fixture, and after each round of the playoffs.
void reduceShotclockSeason();

/// For the console: runs through the whole schedule, so that the log shows it.
void shotclockTest();

}  // namespace marrowick
