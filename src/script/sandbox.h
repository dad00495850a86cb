// What a script is given of Lua's own libraries. The sandbox keeps other people's mods from the
// player's files and from running other code; the debugger needs most of that left in place.

#pragma once

#include "script/interpreter.h"

namespace marrowick {

enum class Sandbox { closed, liftedForDebugger };

void openLibraries(lua_State* lua, Sandbox sandbox);

}  // namespace marrowick
