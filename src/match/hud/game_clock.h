// The game clock's face: a dial that fills over the four quarters, the period, and the time and the
// plays that are left in it.

#pragma once

#include "core/ids.h"
#include "rules/match/game.h"

namespace marrowick {

void createClock(ActorId parent);

/// Queues the dial's jump to the time that has been played.
void updateClockGfx();
/// Writes the labels at once.
void setClockTime(SecondsPassed secondsPassed, MinutesToPlay minutesToPlay, ActorId timeLabel,
                  ActorId periodLabel, Border border);
/// Both of these for the match's time, with a border shown as the start of the next period.
void redrawClock();

/// Queues the dial, a count through these seconds, and the crunch-time panel. In a parallel group
/// they start together.
void animateClock(int firstSecond, int lastSecond);

/// Shakes the clock for a beginner who has one minute left.
void showTimeRunningOut(const Game& game);

void onMouseInClock();
void onMouseOutClock();

}  // namespace marrowick
