// Keeps input and animation in step. The rules run an action at once; input then waits while the
// screen plays it out, at the speed that the player has chosen.

#pragma once

#include "engine/engine.h"
#include "rules/match/match_view.h"

namespace marrowick {

/// Refuses input until all that has been queued so far has played.
void lockUntilPlayed(InputLock slot);

/// Scripts see whether the speed is to be restored at the end.
enum class SpeedReset { none, afterQueued };

/// For the action that has just been queued.
void lockInputs(ActionKind action, GameOver gameOver);

/// With `afterQueued`, the speed lasts until all that has been queued so far has played.
void updateAnimationSpeed(GameOver gameOver, SpeedReset reset);

/// Drops the main sequence, and with it the locks and the speed that it would have reset.
void clearAllTransitions();

void describe(Enumerators<SpeedReset>& resets);

}  // namespace marrowick
