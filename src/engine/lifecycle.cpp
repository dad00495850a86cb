/*
 * Both requests only set a flag on the installed `Lifecycle`, so the code after the call still
 * runs.
 */
#include "engine/lifecycle.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"

namespace marrowick {

void rkQuit() {
  MODDABLE(rkQuit);
  current<Lifecycle>().quitRequested = true;
}

void rkRestartEngine() {
  MODDABLE(rkRestartEngine);
  current<Lifecycle>().restartRequested = true;
}

}  // namespace marrowick
