// Keeps input and animation in step. The rules run an action at once; input then waits while the
// screen plays it out, at the speed that the player has chosen.

#pragma once

#include "engine/engine.h"

namespace marrowick {

/// Refuses input until all that has been queued so far has played.
void lockUntilPlayed(InputLock slot);

/// For the action that has just been queued.
void lockInputs(bool isEndOfTurn, bool gameIsOver);

/// With `restoreAtEnd`, the speed lasts until all that has been queued so far has played.
void updateAnimationSpeed(bool gameIsOver, bool restoreAtEnd);

/// Drops the main sequence, and with it the locks and the speed that it would have reset.
void clearAllTransitions();

}  // namespace marrowick
