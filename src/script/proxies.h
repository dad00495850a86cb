// The game's tables and functions as a script holds them. There is one proxy for each thing,
// however it was reached, so that it compares and serves as a key like any other table.

#pragma once

#include "core/scripting/value.h"
#include "script/interpreter.h"

namespace marrowick {

/// Comes before any other use of a new state.
void openProxies(lua_State* lua);

void pushProxy(lua_State* lua, const TablePtr& table);
void pushProxy(lua_State* lua, const FunctionPtr& function);

// Null when the value at `index` is something else.
TablePtr findProxiedTable(lua_State* lua, int index);
FunctionPtr findProxiedFunction(lua_State* lua, int index);

/// `next` for the proxy at index 1 and the key at index 2.
int nextOfProxy(lua_State* lua);

}  // namespace marrowick
