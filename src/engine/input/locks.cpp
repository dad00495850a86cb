/*
 * Keeps one flag for each slot, and input is locked while any of them is set. Slots do not count:
 * locking one twice is undone by a single unlock, but another slot still holds input back.
 */
#include "engine/input/locks.h"

#include <algorithm>

#include "core/scripting/moddable.h"

namespace marrowick {

void lockInput(InputLock slot) {
  MODDABLE(lockInput, slot);
  engine().lockInput[slot] = true;
}

void unlockInput(InputLock slot) {
  MODDABLE(unlockInput, slot);
  engine().lockInput[slot] = false;
}

bool isInputLocked() {
  MODDABLE(isInputLocked);
  return std::ranges::any_of(engine().lockInput, [](const auto& slot) { return slot.second; });
}

}  // namespace marrowick
