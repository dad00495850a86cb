// Owns the Lua state and keeps each side's failures in that side's terms: the game enters Lua only
// through `protect`, and Lua enters the game only through `guarded`.

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

// Lua's C++ build, whose errors unwind destructors. Its "luaconf.h" declares the linkage.
#include <lauxlib.h>
#include <lua.h>

#include "core/scripting/value.h"
#include "script/script_limits.h"

namespace marrowick {

/// The scripts have all the memory that they may have. It names no line: any line may ask for more.
class ScriptMemoryError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

class Interpreter : public std::enable_shared_from_this<Interpreter> {
 public:
  using Work = std::function<void(lua_State*)>;

  explicit Interpreter(ScriptLimits limits);
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  static Interpreter& of(lua_State* lua);

  /// Runs `work` on an empty stack. A failure comes out as a `ScriptError` that says where it was.
  void protect(const Work& work);

  /// Gives up a reference into the registry. Safe at any time, even during a collection.
  void release(int reference);

  /// Takes `work` off the budget of the script that called the running library function, and
  /// stops that script once the budget or its time is spent. Long loops of the library call it as
  /// they go, so that the time is checked from inside them too.
  static void charge(lua_State* lua, std::int64_t work);
  /// Once it is spent, nothing of the script may run but the unwinding.
  static bool isSpent(lua_State* lua);

  std::size_t memoryInUse() const { return memoryInUse_; }

  using TimePoint = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::steady_clock::duration;

  /// While one lives, the scripts' time stands still: the debugger waits for the developer, or a
  /// function of the game that a script called does the game's own work, which may take as long
  /// without any mod. What the scripts are entered for meanwhile has time of its own.
  class StoppedClock {
   public:
    explicit StoppedClock(Interpreter& interpreter);
    ~StoppedClock();
    StoppedClock(const StoppedClock&) = delete;
    StoppedClock& operator=(const StoppedClock&) = delete;

    /// How long it has stood still so far.
    Duration elapsed() const;

   private:
    Interpreter& interpreter_;
    TimePoint stoppedAt_;
    Duration stoppedBefore_;
    int entriesBefore_;
  };

  /// Charges the script that called a function of the game for the time that the game took, as
  /// work: a script that calls the game over and over is stopped as if it did the work itself.
  static void chargeGameTime(lua_State* lua, Duration time);

 private:
  /// What the entry that runs now has left. An entry made from inside another, as when the game
  /// calls a script's function for a script, has its own work but no more time than its caller.
  struct Budget {
    std::int64_t instructionsLeft = 0;
    TimePoint deadline;
    /// Work charged since the clock was last read.
    std::int64_t unclocked = 0;
    bool outOfTime = false;
  };

  /// The time of the scripts, which stands still while the clock is paused.
  TimePoint now() const { return limits_.clock() - pausedFor_; }
  static void countInstructions(lua_State* lua, lua_Debug*);
  static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
  /// Stops the script once its time is up.
  void checkTheClock(lua_State* lua, int level);
  /// How many instructions go between counts: fewer while each instruction takes long.
  void countEvery(int instructions);
  int instructionsPerCountForMemory() const;
  [[noreturn]] void stop(lua_State* lua, int level, bool forTime);

  ScriptLimits limits_;
  Budget budget_;
  int entries_ = 0;
  /// The entries that were running when the clock was paused, which an entry joins only after.
  int entriesBeforePause_ = 0;
  Duration pausedFor_{};
  int countInterval_ = 0;
  TimePoint lastCount_;
  /// Whether the time since the last count went to work whose slowness is not the instructions':
  /// setting the hook, which marks every call on the stack, or making a large block, for which
  /// the count already comes sooner. Both happen as a recursion deepens, and a stretch that they
  /// made look slow would set the hook twice more, each time over the whole stack.
  bool stretchIsNotTheScripts_ = false;
  std::size_t memoryInUse_ = 0;
  /// Null until the state is made, which already allocates.
  lua_State* lua_ = nullptr;
};

/// `function` as Lua may call it: an exception becomes a script error.
template <lua_CFunction function>
int guarded(lua_State* lua) {
  try {
    return function(lua);
  } catch (const std::exception& error) {
    lua_pushstring(lua, error.what());
  }
  return lua_error(lua);
}

/// Pushes source text as a function, or else the message that says why not.
[[nodiscard]] bool pushChunk(lua_State* lua, std::string_view name, std::string_view source);

}  // namespace marrowick
