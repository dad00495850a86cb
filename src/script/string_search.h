// `string.find`, `match`, `gmatch` and `gsub`, as Lua's own behave, but with a matcher whose work
// is charged to the script's budget.

#pragma once

#include "script/interpreter.h"

namespace marrowick {

void openStringSearch(lua_State* lua);

}  // namespace marrowick
