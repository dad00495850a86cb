#include "season/schedule/shot_clock.h"

#include <algorithm>

#include <fmt/core.h>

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
  // A level's setting stays within what a saved campaign may hold, however long the league.
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{listed} + stepsToFinals, 0, largestLevelSetting));
}

namespace {

std::string refuseUnlessSetting(int answer) {
  if (answer >= 0 && answer <= largestLevelSetting) return {};
  return fmt::format("expected a shot clock from 0 to {}, got {}", largestLevelSetting, answer);
}

}  // namespace

// The start becomes the level's shot clock, which is lowered by the game day from there.
SCRIPT_ANSWER(getShotclockStart, refuseUnlessSetting);

int getFullSeasonShotclockStart(LevelIndex level) {
  MODDABLE(getFullSeasonShotclockStart, level);
  return 17 - level;
}

SCRIPT_ANSWER(getFullSeasonShotclockStart, refuseUnlessSetting);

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
  // The league's fixtures are all made at its start, which bounds the walk where a replaced
  // isRegularSeason never answers false.
  for (campaign.currentFixture = 0;
       campaign.currentFixture < campaign.fixtures.size() && isRegularSeason();
       ++campaign.currentFixture) {
    reduceShotclockSeason();
  }
  for (Index round = campaign.competition.firstRound(); round <= finalRound; ++round) {
    campaign.currentRound = round;
    reduceShotclockSeason();
    ++campaign.currentFixture;
  }
}

}  // namespace marrowick
