// The screen on which a human team takes one of a few cards, or none: before a game, at its breaks,
// after it, and at a random event. Once that is settled it calls `Navigator::rewardScreenClosed`,
// exactly once, and stays where it is for whoever answers to move it away.

#pragma once

#include "screens/rewards/reward_view.h"

namespace marrowick {

/// Makes up the offer and shows it above all other screens, with the keys and the focus. Answers
/// the root, which is in its place unless the caller slides it in.
ActorId createRewardsScreen(const TeamRef& team, RewardPeriod period, bool isKeyboard);

/// Opens the first of the rewards and leaves the others in `scheduleNextReward`. Answers the root,
/// or none when there is no reward.
ActorId openRewards(ScheduledRewards rewards, bool isKeyboard);

void onClickLeftRewardCard(const PointerEvent& click);
void onButtonRewardSkip(const PointerEvent& click);
void onKeyDownRewards(KeyAction action);

}  // namespace marrowick
