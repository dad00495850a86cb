// The game clock: one counter of seconds, and the periods that follow from it. Four quarters are
// played, then five-minute overtimes while the score is level.

#pragma once

#include <string>

#include "core/scripting/convert.h"
#include "core/scripting/described.h"
#include "core/scripting/value.h"

namespace marrowick {

inline constexpr int secondsPerMinute = 60;
inline constexpr int quartersInGame = 4;
/// The longest quarter that a competition may have.
inline constexpr int longestQuarterMinutes = 60;
/// Far beyond any match, and still far from overflowing in the course of one.
inline constexpr int mostSecondsPassed = 1'000'000'000;

/// What a script may give as the seconds played and as the length of regulation.
using SecondsPassed = InRange<0, mostSecondsPassed>;
/// A play may take up to the whole of the longest regulation, but never give time back.
inline constexpr int longestMove = quartersInGame * longestQuarterMinutes * secondsPerMinute;
using MinutesToPlay = InRange<quartersInGame, quartersInGame * longestQuarterMinutes>;

struct GameClock {
  int minutesToPlay = 48;  ///< All four quarters.
  int secondsPassed = 0;
  Value screen;  ///< The actors that show it, for scripts alone.

  int regulationSeconds() const { return minutesToPlay * secondsPerMinute; }
  int quarterSeconds() const { return regulationSeconds() / quartersInGame; }
  /// Negative in overtime.
  int regulationSecondsLeft() const { return regulationSeconds() - secondsPassed; }
};

/// Which period a clock that stands exactly between two belongs to.
enum class Border { endsPeriod, startsPeriod };

struct PeriodTime {
  static constexpr int overtime = 5;
  static constexpr int endOfRegulation = 6;

  std::string timeText;    ///< Minutes and seconds left.
  std::string periodText;  ///< "1st", "Final", "OT 2".
  int secondsLeft = 0;
  int period = 1;  ///< A quarter from 1 to 4, or one of the two above.
};

PeriodTime getSecondsAndPeriod(const GameClock& clock, Border border);

void describe(Fields<GameClock>& fields);
void describe(Enumerators<Border>& borders);
void describe(Fields<PeriodTime>& fields);

}  // namespace marrowick
