// The way into the developer debugger, for code that knows nothing of scripts. The script state
// installs a `Debugger` when the player has switched it on; without one, a break does nothing.

#pragma once

#include <string_view>

namespace marrowick {

class Debugger {
 public:
  virtual ~Debugger() = default;

  /// Returns when the developer says to go on. `reason` is shown first, unless it is empty.
  virtual void breakIn(std::string_view reason) = 0;

  /// Asks for a break at the next `triggerDebug`.
  bool breakRequested = false;
};

bool isDebuggerAvailable();

/// Breaks into the debugger now.
void dbg();

/// Breaks into the debugger if a break was requested since the last call.
void triggerDebug();

}  // namespace marrowick
