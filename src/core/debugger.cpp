/*
 * Breaks go to whichever `Debugger` is installed when the call is made; with none installed, these
 * functions do nothing and report no debugger.
 */
#include "core/debugger.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

int rnGetDebugFlag() {
  MODDABLE(rnGetDebugFlag);
  auto* debugger = currentIfAny<Debugger>();
  // Reading the request also clears it, so one request gives one break.
  return debugger && std::exchange(debugger->breakRequested, false) ? 1 : 0;
}

}  // namespace

bool isDebuggerAvailable() {
  MODDABLE(isDebuggerAvailable);
  return currentIfAny<Debugger>() != nullptr;
}

void dbg() {
  MODDABLE(dbg);
  if (auto* debugger = currentIfAny<Debugger>()) debugger->breakIn({});
}

void triggerDebug() {
  MODDABLE(triggerDebug);
  if (rnGetDebugFlag() > 0) dbg();
}

}  // namespace marrowick
