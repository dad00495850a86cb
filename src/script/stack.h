// Moves values between the game and Lua's stack. A script's tables and functions reach the game as
// handles, and the game's reach a script as proxies; either is itself again when it comes back.
// All of this may raise a Lua error, so it runs under `protect` or `guarded`.

#pragma once

#include "core/scripting/value.h"
#include "script/interpreter.h"

namespace marrowick {

void pushValue(lua_State* lua, const Value& value);
/// Answers how many there are.
int pushValues(lua_State* lua, const Values& values);

Value readValue(lua_State* lua, int index);
/// As `readValue`, but 2.0 is the key 2, as it is in a script's own tables.
Value readKey(lua_State* lua, int index);
/// From `first` to the top of the stack.
Values readValues(lua_State* lua, int first);

}  // namespace marrowick
