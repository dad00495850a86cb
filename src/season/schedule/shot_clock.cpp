#include "season/schedule/shot_clock.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "season/schedule/league.h"
#include "season/season.h"

namespace marrowick {
namespace {

/// It falls evenly over the league, and stays where it is through the playoffs.
void reduceFullSeasonShotclock(Level& level) {
  const int fixtures = getNumberOfSeasonFixtures();
  const int completed = season().currentFixture.ordinal();
  const int last = level.initialShotClock.value_or(level.shotClock);
  if (completed >= fixtures) {
    level.shotClock = last;
    return rkLog("Setting playoff shotclock", level.shotClock);
  }
  const int start = getFullSeasonShotclockStart(level.index);
  level.shotClock = start - completed * (start - last) / fixtures;
  rkLog("Setting shotclock", level.shotClock, "nextFixture=", completed + 1, "of", fixtures);
}

}  // namespace

int getShotclockStart(LevelSetting listed, LevelIndex level) {
  MODDABLE(getShotclockStart, listed, level);
  const Competition& competition = season().competition;
  if (competition.isFullSeason()) return getFullSeasonShotclockStart(level);
  if (listed == 0) return 0;
  const int stepsToFinals = getNumberOfSeasonFixtures() + competition.roundsPlayed() - 1;
  // The level keeps it, and takes no more than this.
  return std::min<int>(listed + stepsToFinals, largestLevelSetting);
}

int getFullSeasonShotclockStart(LevelIndex level) {
  MODDABLE(getFullSeasonShotclockStart, level);
  return 17 - level;
}

void reduceShotclockSeason() {
  MODDABLE(reduceShotclockSeason);
  Level& level = season().level;
  if (level.shotClock == 0) return;
  if (season().competition.isFullSeason()) return reduceFullSeasonShotclock(level);
  rkLog("Setting shotclock", --level.shotClock);
}

void shotclockTest() {
  MODDABLE(shotclockTest);
  Season& campaign = season();
  for (campaign.currentFixture = 0; isRegularSeason(); ++campaign.currentFixture) {
    reduceShotclockSeason();
  }
  for (Index round = campaign.competition.firstRound(); round <= finalRound; ++round) {
    campaign.currentRound = round;
    reduceShotclockSeason();
    ++campaign.currentFixture;
  }
}

}  // namespace marrowick
