#pragma once

#include "script/interpreter.h"

namespace marrowick {

/// Teaches `type`, `next` and the `table` library that the game's records are tables, and adds
/// `tableClone`. The standard libraries must be open.
void extendTableLibrary(lua_State* lua);

}  // namespace marrowick
