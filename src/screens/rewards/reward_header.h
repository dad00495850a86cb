// What stands above and behind the cards of the reward screen. Each header sets the view's
// `headline`, the part of it that goes when a card is taken.

#pragma once

#include "screens/rewards/reward_view.h"

namespace marrowick {

/// Before a game and at its breaks.
void createRewardsScreenHeader(RewardView& view, ActorId root, const TeamRef& team,
                               RewardPeriod period);
void createRewardsScreenHeaderAfterGame(RewardView& view, ActorId root, const TeamRef& team);
void createRewardsScreenHeaderEvent(RewardView& view, ActorId root, const TeamRef& team,
                                    RewardPeriod period);

/// What inspection mode darkens, and the tint that it has otherwise.
struct Background {
  ActorId actor;
  Color shade;
};

/// Dark green, with the seams of two balls that slowly turn.
Background createBallzBackground(ActorId root);

void describe(Fields<Background>& fields);

}  // namespace marrowick
