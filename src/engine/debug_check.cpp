/*
 * Calls the debugger when the engine holds a break request; with no engine installed there is
 * nothing to read and the answer is false.
 */
#include "engine/debug_check.h"

#include <utility>

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"

namespace marrowick {

Flag rnGetDebugFlag() {
  MODDABLE(rnGetDebugFlag);
  Engine* state = currentIfAny<Engine>();
  return state && std::exchange(state->breakRequested, false);
}

void triggerDebug() {
  MODDABLE(triggerDebug);
  if (rnGetDebugFlag()) dbg();
}

}  // namespace marrowick
