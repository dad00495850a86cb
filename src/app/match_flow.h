// The road around a match: its breaks and its end lead to reward screens, and the last reward
// screen leads into the match, back to it, or on to the season screen.

#pragma once

#include "rules/match/team.h"
#include "season/rewards/reward_period.h"

namespace marrowick {

/// At the end of a period. After the game it first records the result and advances the campaign.
void victoryDefeatRewards(bool gameIsOver, bool isKeyboard);
void pullupRewardsScreen(const TeamRef& team, RewardPeriod period, bool isKeyboard);

void closeRewardScreen(bool isKeyboard);

}  // namespace marrowick
