#include "script/library_budget.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <limits>
#include <optional>
#include <string_view>

#include <lualib.h>

#include "script/string_search.h"

namespace marrowick {
namespace {

using Work = std::int64_t;
constexpr Work endless = std::numeric_limits<Work>::max();

/// The integer argument at `index`, if there is one.
std::optional<lua_Integer> integerAt(lua_State* lua, int index) {
  int isInteger = 0;
  const lua_Integer value = lua_tointegerx(lua, index, &isInteger);
  return isInteger ? std::optional(value) : std::nullopt;
}

/// How many of `first` to `last` there are, as far as a budget can tell.
Work countFrom(lua_Integer first, lua_Integer last) {
  if (last < first) return 0;
  const auto span = static_cast<lua_Unsigned>(last) - static_cast<lua_Unsigned>(first);
  return span >= static_cast<lua_Unsigned>(endless) ? endless : static_cast<Work>(span) + 1;
}

/// The length of a script's own list; the game's are short, and measured elsewhere.
Work lengthOfList(lua_State* lua) {
  return lua_type(lua, 1) == LUA_TTABLE ? static_cast<Work>(lua_rawlen(lua, 1)) : 0;
}

/// `string.rep` repeats even an empty text, which takes no memory, as often as it is asked.
Work repeating(lua_State* lua) {
  return std::max<lua_Integer>(integerAt(lua, 2).value_or(0), 0);
}

/// The fixed-size texts of `string.pack` are padded a byte at a time.
Work packing(lua_State* lua) {
  const char* format = lua_tostring(lua, 1);
  if (!format) return 0;
  Work bytes = 0;
  for (std::string_view rest = format; !rest.empty(); rest.remove_prefix(1)) {
    if (rest.front() != 'c') continue;
    Work size = 0;
    while (rest.size() > 1 && std::isdigit(static_cast<unsigned char>(rest[1]))) {
      size = size > endless / 10 ? endless : size * 10 + (rest[1] - '0');
      rest.remove_prefix(1);
    }
    bytes = size > endless - bytes ? endless : bytes + size;
  }
  return bytes;
}

/// `table.move` visits every place of its range, even where there is nothing.
Work moving(lua_State* lua) {
  const auto first = integerAt(lua, 2);
  const auto last = integerAt(lua, 3);
  return first && last ? countFrom(*first, *last) : 0;
}

/// `table.concat` visits every place up to the last that it is given.
Work joining(lua_State* lua) {
  const auto last = integerAt(lua, 4);
  return last ? countFrom(integerAt(lua, 3).value_or(1), *last) : 0;
}

/// Putting in or taking out shifts every item after the place.
Work shifting(lua_State* lua, int positionArgument) {
  const auto position = integerAt(lua, positionArgument);
  return position ? countFrom(*position, lengthOfList(lua)) : 0;
}

Work inserting(lua_State* lua) {
  return lua_gettop(lua) == 3 ? shifting(lua, 2) : 0;
}

Work removing(lua_State* lua) {
  return shifting(lua, 2);
}

/// Comparisons of a sort, besides those that a script's own order runs.
Work sorting(lua_State* lua) {
  const Work length = lengthOfList(lua);
  return length * std::bit_width(static_cast<std::uint64_t>(length));
}

/// Runs the library function that it replaced in the same call, so that the function's messages
/// still name it and the script's line, once the budget has taken `measure`'s work. The library's
/// functions are the same for every state.
template <Work (*measure)(lua_State*)>
struct Charged {
  static inline lua_CFunction replaced = nullptr;

  static int call(lua_State* lua) {
    if (const Work work = measure(lua); work > 0) Interpreter::charge(lua, work);
    return replaced(lua);
  }

  static void install(lua_State* lua, const char* library, const char* name) {
    lua_getglobal(lua, library);
    lua_getfield(lua, -1, name);
    replaced = lua_tocfunction(lua, -1);
    lua_pushcfunction(lua, &call);
    lua_setfield(lua, -3, name);
    lua_pop(lua, 2);
  }
};

/// The call has failed; once the budget is spent, so has the script that made it.
int failedCall(lua_State* lua) {
  if (Interpreter::isSpent(lua)) lua_error(lua);
  lua_pushboolean(lua, false);
  lua_insert(lua, -2);
  return 2;
}

int protectedCall(lua_State* lua) {
  luaL_checkany(lua, 1);
  if (lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0) != LUA_OK) return failedCall(lua);
  lua_pushboolean(lua, true);
  lua_insert(lua, 1);
  return lua_gettop(lua);
}

/// Once the budget is spent, the script's handler would run unchecked: Lua stops counting when it
/// handles an error raised by the count itself.
int handleError(lua_State* lua) {
  if (Interpreter::isSpent(lua)) return 1;
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 1);
  lua_call(lua, lua_gettop(lua) - 1, 1);
  return 1;
}

int protectedCallWithHandler(lua_State* lua) {
  constexpr int handler = 2;
  luaL_checktype(lua, handler, LUA_TFUNCTION);
  lua_pushvalue(lua, handler);
  lua_pushcclosure(lua, &handleError, 1);
  lua_replace(lua, handler);
  // The function, its handler, the success, and the function again above its arguments.
  lua_pushboolean(lua, true);
  lua_pushvalue(lua, 1);
  lua_rotate(lua, handler + 1, 2);
  if (lua_pcall(lua, lua_gettop(lua) - 4, LUA_MULTRET, handler) != LUA_OK) return failedCall(lua);
  return lua_gettop(lua) - handler;
}

}  // namespace

void chargeLibraryWork(lua_State* lua) {
  Charged<repeating>::install(lua, LUA_STRLIBNAME, "rep");
  Charged<packing>::install(lua, LUA_STRLIBNAME, "pack");
  Charged<moving>::install(lua, LUA_TABLIBNAME, "move");
  Charged<joining>::install(lua, LUA_TABLIBNAME, "concat");
  Charged<inserting>::install(lua, LUA_TABLIBNAME, "insert");
  Charged<removing>::install(lua, LUA_TABLIBNAME, "remove");
  Charged<sorting>::install(lua, LUA_TABLIBNAME, "sort");
  lua_register(lua, "pcall", &protectedCall);
  lua_register(lua, "xpcall", &protectedCallWithHandler);
  openStringSearch(lua);
}

}  // namespace marrowick
