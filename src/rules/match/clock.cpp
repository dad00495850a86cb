/*
 * Works out the period, its label and the time left from a single count of seconds played.
 * getSecondsAndPeriod first picks the second that decides the period, then measures from
 * secondsPassed to that period's end, so on a border the same count can read as 0 left or as a
 * full period.
 */
#include "rules/match/clock.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/translate.h"

namespace marrowick {
namespace {

constexpr int overtimeSeconds = 5 * secondsPerMinute;

std::string quarterText(int quarter) {
  switch (quarter) {
    case 1: return tr("1st", "quarter of the game");
    case 2: return tr("2nd", "quarter of the game");
    case 3: return tr("3rd", "quarter of the game");
    default: return tr("4th", "quarter of the game");
  }
}

std::string overtimeText(int overtime) {
  const std::string text = tr("OT", "overtime");
  return overtime > 1 ? fmt::format("{} {}", text, overtime) : text;
}

PeriodTime periodTime(int period, std::string periodText, int secondsLeft) {
  // The double daggers are drawn as thin spaces.
  return {
      fmt::format("{:02}‡:‡{:02}", secondsLeft / secondsPerMinute, secondsLeft % secondsPerMinute),
      std::move(periodText), secondsLeft, period};
}

}  // namespace

PeriodTime getSecondsAndPeriod(const GameClock& clock, Border border) {
  MODDABLE(getSecondsAndPeriod, clock, border);
  const int regulation = clock.regulationSeconds();
  // With 48 minutes to play, 2880 seconds would otherwise come out below as the 4th quarter with 0
  // left.
  if (border == Border::endsPeriod && clock.secondsPassed == regulation) {
    return periodTime(PeriodTime::endOfRegulation, tr("Final", "the game is over"), 0);
  }

  // The period is that of the second which comes next, or of the one just played.
  const int second = std::max(0, clock.secondsPassed - (border == Border::endsPeriod ? 1 : 0));
  if (second >= regulation) {
    // At 3180 seconds of a 48-minute game, endsPeriod looks at second 3179 and gives overtime 1
    // with 0 left; startsPeriod looks at 3180 and gives overtime 2 with 300 left.
    const int overtime = (second - regulation) / overtimeSeconds + 1;
    const int end = regulation + overtime * overtimeSeconds;
    return periodTime(PeriodTime::overtime, overtimeText(overtime), end - clock.secondsPassed);
  }
  // Being below regulation keeps the quarter within 1 to 4. After 720 seconds of 48 minutes,
  // endsPeriod gives the 1st with 0 left and startsPeriod the 2nd with 720.
  const int quarter = second / clock.quarterSeconds() + 1;
  const int end = quarter * clock.quarterSeconds();
  return periodTime(quarter, quarterText(quarter), end - clock.secondsPassed);
}

void describe(Fields<GameClock>& fields) {
  // The lower bound keeps quarterSeconds, which getSecondsAndPeriod divides by, above zero.
  fields.add("minutesToPlay", &GameClock::minutesToPlay,
             Range{quartersInGame, quartersInGame * longestQuarterMinutes});
  fields.add("secondsPassed", &GameClock::secondsPassed, Range{0, mostSecondsPassed});
  fields.allowAnnex(&GameClock::screen);
}

void describe(Enumerators<Border>& borders) {
  borders.asFlag();
  borders.add("endsPeriod", Border::endsPeriod);
  borders.add("startsPeriod", Border::startsPeriod);
}

void describe(Fields<PeriodTime>& fields) {
  fields.spread();
  fields.add("timeText", &PeriodTime::timeText);
  fields.add("periodText", &PeriodTime::periodText);
  fields.add("secondsLeft", &PeriodTime::secondsLeft);
  fields.add("period", &PeriodTime::period);
}

}  // namespace marrowick
