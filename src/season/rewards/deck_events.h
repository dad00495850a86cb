// The events that add a card to a deck, take one out, or put one in another's place.

#pragma once

#include "season/rewards/events.h"

namespace marrowick::Events {

RewardEvent trainingDay();
RewardEvent trade();
RewardEvent homecourtAdvantage();
RewardEvent filmSession();
RewardEvent putInTheReps();
RewardEvent veteranCoachAdvice();

}  // namespace marrowick::Events
