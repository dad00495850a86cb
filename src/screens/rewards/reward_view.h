// What the reward screen remembers. Only the queue outlasts an offer.

#pragma once

#include <cstdint>

#include "season/rewards/offers.h"
#include "widgets/pile_icons.h"

namespace marrowick {

struct RewardView : PileIconsView {
  RewardOffer offer;
  ScheduledRewards scheduleNextReward;  ///< Those that are still due, the next one first.

  /// A card was taken or the offer skipped. From then on the screen takes no input.
  bool isAnswered = false;
  std::optional<std::int64_t> lastSkipTicks;

  ActorId headline;
  ActorId labelLayer;  ///< What an event shows beside its options.
  ActorId skipButton;
  std::map<ActorId, Point> restingPlaces;  ///< Of the offered cards, by their `actorID`.
};

RewardView& rewardView();

void describe(Fields<RewardView>& fields);

}  // namespace marrowick
