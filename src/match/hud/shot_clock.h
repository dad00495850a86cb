// The shot clock's two digits: the plays left in the turn.

#pragma once

#include "core/ids.h"

namespace marrowick {

void createShotclock(ActorId parent);

/// The digits go dark when the period will end no later than the shot clock.
void updateShotClockGraphics(int plays, int secondsLeft);

void onMouseInShotclock();
void onMouseOutShotclock();

}  // namespace marrowick
