// Owns the Lua state and keeps each side's failures in that side's terms: the game enters Lua only
// through `protect`, and Lua enters the game only through `guarded`.

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

// Lua's C++ build, whose errors unwind destructors. Its "luaconf.h" declares the linkage.
#include <lauxlib.h>
#include <lua.h>

namespace marrowick {

class Interpreter : public std::enable_shared_from_this<Interpreter> {
 public:
  using Work = std::function<void(lua_State*)>;

  explicit Interpreter(std::int64_t instructionLimit);
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  static Interpreter& of(lua_State* lua);

  /// Runs `work` on an empty stack. A failure comes out as a `ScriptError` that says where it was.
  void protect(const Work& work);

  /// Gives up a reference into the registry. Safe at any time, even during a collection.
  void release(int reference);

 private:
  static void countInstructions(lua_State* lua, lua_Debug*);

  lua_State* lua_;
  std::int64_t instructionLimit_;
  std::int64_t instructionsLeft_;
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
