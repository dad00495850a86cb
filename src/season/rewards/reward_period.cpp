/*
 * Converts reward periods to and from the plain numbers that scripts use.
 */
#include "season/rewards/reward_period.h"

#include "core/scripting/convert.h"

namespace marrowick {

Value Convert<RewardPeriod>::to(RewardPeriod period) {
  return static_cast<int>(period);
}

RewardPeriod Convert<RewardPeriod>::from(const Value& value) {
  const auto period = static_cast<RewardPeriod>(Convert<int>::from(value));
  // Numbers between `preGame` and `noEvent` are refused. Event numbers have no upper limit here;
  // `getRewardEvent` checks that.
  const bool isOfMatch = period >= RewardPeriod::firstQuarter && period <= RewardPeriod::preGame;
  if (!isOfMatch && period < RewardPeriod::noEvent) value.refuse("a reward period");
  return period;
}

}  // namespace marrowick
