// The one environment in which mods and the console run. The game's records and operations are
// ordinary globals in it, beside those that scripts make. Each start of the game makes a fresh one,
// and its end drops every replacement; what the game still holds of it then only gives errors.

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/outcome.h"
#include "core/scripting/value.h"
#include "script/script_limits.h"

namespace marrowick {

/// Where the debugger talks to the developer. The game stands still while it waits for a line.
struct DebuggerTerminal {
  /// Nothing, at the end of the input, lets the game go on.
  std::function<std::optional<std::string>()> readLine;
  std::function<void(std::string_view line)> writeLine;
};

struct ScriptOptions {
  /// Loads the debugger, which lifts most of the sandbox.
  std::optional<DebuggerTerminal> debugger;
  /// A script that runs longer without returning to the game is stuck, and fails; one that asks
  /// for more memory is told that there is none.
  ScriptLimits limits;
};

/// Needs the `Log`. It must not be destroyed from inside a script: a restart waits for the frame's
/// end.
class ScriptState {
 public:
  explicit ScriptState(ScriptOptions options = {});
  ~ScriptState();
  ScriptState(const ScriptState&) = delete;
  ScriptState& operator=(const ScriptState&) = delete;

  /// Runs source text and gives what it returns. Throws a `ScriptError` that starts "name:line:".
  Values run(std::string_view name, std::string_view source);

  /// Runs a mod's source. Its errors, now and later, carry its name.
  Outcome runMod(std::string_view name, std::string_view source);

  /// A line of the console: a variable's name logs its value, a function's name runs it, and
  /// "EXEC:" runs the code that follows. An error goes to the error line.
  void evaluate(std::string_view line);

  /// The scripts' globals and the game's, as one table.
  TablePtr globals() const;

  std::size_t memoryInUse() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace marrowick
