// What plays do to the two clocks. The game clock runs down by a fixed time for each play that is
// not instant; the shot clock, on the levels that have one, counts the plays left in a turn.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

/// Stops at the end of the period.
void spendClockTime(Game& game, int seconds);

/// Counting a border as the start of the next period.
int getSecondsLeftInPeriod(const Game& game);

bool isEndOfQuarter(const Game& game);

enum class PeriodEnd {
  none = 0,
  firstQuarter = 1,
  halftime = 2,
  thirdQuarter = 3,
  tiedRegulation = 4,
  tiedOvertime = 5,
  gameOver = 6,
};

/// What has just ended.
PeriodEnd getPeriodIndex(const Game* game = nullptr);
bool isGameOver(bool endOfQuarter, const Game* game = nullptr);

/// The plays of a human turn on the level now; 0 when it has no shot clock.
int getLevelShotClock(const Game& game);

void resetShotClock(Game& game, bool forComputer);
// Both answer whether this ran the shot clock out.
bool setShotClock(Game& game, int value);
bool addShotClock(Game& game, int delta);

void describe(Enumerators<PeriodEnd>& ends);

}  // namespace marrowick
