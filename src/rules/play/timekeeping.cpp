/*
 * Advances the game clock, works out which period has ended and counts down the plays of a turn.
 * The game clock is the seconds passed, and spending time is cut off at the period's border, so
 * the end tests can rely on landing exactly there. A border can be read as the end of one period
 * or the start of the next, and the functions here differ in which they ask for. Shot clock
 * changes go through setShotClock, except for the reset at a new turn.
 */
#include "rules/play/timekeeping.h"

#include "core/installed.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/scripting/moddable.h"
#include "rules/match/match_view.h"

namespace marrowick {
namespace {

constexpr int longestComputerTurn = 4 * secondsPerMinute;

bool hasShotClock(const Game& game) {
  return getLevelShotClock(game) > 0;
}

}  // namespace

int getLevelShotClock(const Game& game) {
  // The current campaign level, when there is one, takes precedence over the setup of the match.
  const CampaignLevel* level = currentIfAny<CampaignLevel>();
  return level ? level->shotClock() : game.setup.shotClock;
}

void spendClockTime(Game& game, int seconds) {
  MODDABLE(spendClockTime, game, seconds);
  // A period ends only with the clock exactly on its border, which a time set from the console
  // would otherwise step over.
  const int before = game.gameClock.secondsPassed;
  // With 12 seconds left, a play of 30 adds just 12, and the rest is not carried into the next
  // period.
  game.gameClock.secondsPassed += std::min(seconds, getSecondsLeftInPeriod(game));
  matchView().clockRan(before + 1, game.gameClock.secondsPassed);
}

int getSecondsLeftInPeriod(const Game& game) {
  return getSecondsAndPeriod(game.gameClock, Border::startsPeriod).secondsLeft;
}

bool isEndOfQuarter(const Game& game) {
  MODDABLE(isEndOfQuarter, game);
  // The border has to count as the end here. Read as the start of the next period, it would have a
  // whole period left and never 0.
  return getSecondsAndPeriod(game.gameClock, Border::endsPeriod).secondsLeft <= 0;
}

PeriodEnd getPeriodIndex(const Game* game) {
  MODDABLE(getPeriodIndex, game);
  const Game& match = gameOrCurrent(game);
  const GameClock& clock = match.gameClock;
  if (clock.secondsPassed <= 0) return PeriodEnd::none;
  if (clock.regulationSecondsLeft() > 0) {
    // Whole quarters passed, rounded down: with quarters of 720 seconds, 1440 gives 2, which is
    // halftime. The enum's first values must match these numbers.
    return static_cast<PeriodEnd>(clock.secondsPassed / clock.quarterSeconds());
  }
  // Once regulation is over, a lead answers gameOver even in the middle of overtime, which is why
  // isGameOver also asks whether a period has just ended.
  if (match.player->score != match.enemy->score) return PeriodEnd::gameOver;
  return clock.regulationSecondsLeft() == 0 ? PeriodEnd::tiedRegulation : PeriodEnd::tiedOvertime;
}

bool isGameOver(bool endOfQuarter, const Game* game) {
  MODDABLE(isGameOver, endOfQuarter, game);
  return endOfQuarter && getPeriodIndex(game) == PeriodEnd::gameOver;
}

void resetShotClock(Game& game, bool forComputer) {
  MODDABLE(resetShotClock, game, forComputer);
  if (!hasShotClock(game)) return;
  // The computer gets as many plays as fit into the longest turn, at 24 seconds a move 240 / 24 =
  // 10. The max keeps a move of 0 seconds from dividing by zero.
  game.shotClockRemaining = forComputer
                                ? longestComputerTurn / std::max(1, game.setup.secondsPerMove)
                                : getLevelShotClock(game);
  matchView().shotClockChanged(game.shotClockRemaining, getSecondsLeftInPeriod(game),
                               Showing::queued);
}

bool setShotClock(Game& game, int value) {
  MODDABLE(setShotClock, game, value);
  const int plays = std::max(0, value);
  // An unchanged value answers false, so a clock already at 0 does not report running out a second
  // time.
  if (!hasShotClock(game) || plays == game.shotClockRemaining) return false;
  game.shotClockRemaining = plays;
  rkLog("Shot clock remaining", plays);
  matchView().shotClockChanged(plays, getSecondsLeftInPeriod(game), Showing::atOnce);
  return plays == 0;
}

bool addShotClock(Game& game, int delta) {
  MODDABLE(addShotClock, game, delta);
  // A result below 0 is raised to 0 by setShotClock, so taking 1 from 1 or taking 3 from 1 both
  // run the clock out.
  return setShotClock(game, addSaturated(game.shotClockRemaining, delta));
}

void describe(Enumerators<PeriodEnd>& ends) {
  ends.add("none", PeriodEnd::none);
  ends.add("firstQuarter", PeriodEnd::firstQuarter);
  ends.add("halftime", PeriodEnd::halftime);
  ends.add("thirdQuarter", PeriodEnd::thirdQuarter);
  ends.add("tiedRegulation", PeriodEnd::tiedRegulation);
  ends.add("tiedOvertime", PeriodEnd::tiedOvertime);
  ends.add("gameOver", PeriodEnd::gameOver);
}

}  // namespace marrowick
