// The occasions on which a human team is offered cards.

#pragma once

#include "core/ids.h"
#include "core/scripting/described.h"

namespace marrowick {

/// The numbers up to `gameOver` are those of `PeriodEnd`. Each number above `noEvent` is one of the
/// `rewardEvents()`.
enum class RewardPeriod {
  firstQuarter = 1,
  halftime = 2,
  thirdQuarter = 3,
  tiedRegulation = 4,
  tiedOvertime = 5,
  gameOver = 6,
  preGame = 7,
  noEvent = 10,
};

/// A pick joins the draw pile of the match, which then goes on.
constexpr bool isBreak(RewardPeriod period) {
  return period < RewardPeriod::gameOver;
}

/// A pick is also offered again after the game, for the deck.
constexpr bool isQuarterBreak(RewardPeriod period) {
  return period <= RewardPeriod::thirdQuarter;
}

constexpr bool isEvent(RewardPeriod period) {
  return period > RewardPeriod::noEvent;
}

constexpr RewardPeriod periodOfEvent(Index event) {
  return static_cast<RewardPeriod>(static_cast<int>(RewardPeriod::noEvent) + event.ordinal());
}

constexpr Index eventOfPeriod(RewardPeriod period) {
  return static_cast<int>(period) - static_cast<int>(periodOfEvent(0));
}

template <>
struct Convert<RewardPeriod> {
  static Value to(RewardPeriod period);
  static RewardPeriod from(const Value& value);
};

}  // namespace marrowick
