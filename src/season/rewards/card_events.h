// The events that improve a card where it lies, so that it keeps its player.

#pragma once

#include "season/rewards/events.h"

namespace marrowick::Events {

RewardEvent cardio();
RewardEvent shootingPractice();
RewardEvent teamCulture();
RewardEvent trickOrTreat();
RewardEvent sportsDrinkSponsor();
RewardEvent equipmentUpgrade();
RewardEvent mediaDay();
RewardEvent secondNature();

}  // namespace marrowick::Events
