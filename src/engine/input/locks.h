// The locks that keep input out while an animation must not be interrupted.

#pragma once

#include "engine/engine.h"

namespace marrowick {

void lockInput(InputLock slot);
/// Queued as a `CodeStep`, so that input returns when the steps before it have played.
void unlockInput(InputLock slot);
bool isInputLocked();

}  // namespace marrowick
