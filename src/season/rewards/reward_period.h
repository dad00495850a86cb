// The occasions on which a human team is offered cards.

#pragma once

#include "core/ids.h"
#include "core/scripting/described.h"
#include "rules/play/timekeeping.h"

namespace marrowick {

/// The ends of periods, as a match numbers them, then the offer before a game. Each number above
/// `noEvent` is one of the `rewardEvents()`.
enum class RewardPeriod {
  firstQuarter = static_cast<int>(PeriodEnd::firstQuarter),
  halftime = static_cast<int>(PeriodEnd::halftime),
  thirdQuarter = static_cast<int>(PeriodEnd::thirdQuarter),
  tiedRegulation = static_cast<int>(PeriodEnd::tiedRegulation),
  tiedOvertime = static_cast<int>(PeriodEnd::tiedOvertime),
  gameOver = static_cast<int>(PeriodEnd::gameOver),
  preGame,
  noEvent = 10,
};

/// The offer for the end of a period, once one has ended.
constexpr RewardPeriod rewardPeriodAt(PeriodEnd end) {
  return static_cast<RewardPeriod>(end);
}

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
