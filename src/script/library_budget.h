// Lua's library functions run without counting instructions. Those whose work can grow far beyond
// what their arguments hold are replaced here by versions that charge the script's budget for it,
// and a script whose budget is spent can no longer catch its own end.

#pragma once

#include "script/interpreter.h"

namespace marrowick {

/// Before the table library is extended for the game's records, whose lists are the game's own.
void chargeLibraryWork(lua_State* lua);

}  // namespace marrowick
