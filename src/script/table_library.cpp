#include "script/table_library.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "script/list_editing.h"
#include "script/proxies.h"
#include "script/stack.h"

namespace marrowick {
namespace {

/// Deeper than any record of the game, and than the machine's stack would take much further.
constexpr int maxCloneDepth = 100;
/// What copying one entry of a table is charged, as instructions.
constexpr std::int64_t cloneEntry = 100;

/// The library's own function, which the wrapper has as its upvalue.
lua_CFunction standardFunction(lua_State* lua) {
  return lua_tocfunction(lua, lua_upvalueindex(1));
}

/// Runs `forProxy` when the first argument is a table of the game.
template <lua_CFunction forProxy>
int dispatch(lua_State* lua) {
  return findProxiedTable(lua, 1) ? forProxy(lua) : standardFunction(lua)(lua);
}

template <lua_CFunction forProxy>
void extend(lua_State* lua, const char* name) {
  lua_getfield(lua, -1, name);
  lua_pushcclosure(lua, &guarded<dispatch<forProxy>>, 1);
  lua_setfield(lua, -2, name);
}

int typeOfProxy(lua_State* lua) {
  lua_pushliteral(lua, "table");
  return 1;
}

int insertInProxy(lua_State* lua) {
  if (lua_gettop(lua) != 3) return standardFunction(lua)(lua);
  insertItem(*findProxiedTable(lua, 1), luaL_checkinteger(lua, 2), readValue(lua, 3));
  return 0;
}

int removeFromProxy(lua_State* lua) {
  const TablePtr list = findProxiedTable(lua, 1);
  const auto last = static_cast<lua_Integer>(list->length());
  const lua_Integer position = luaL_optinteger(lua, 2, last);
  const bool inBounds = position == last || (position >= 1 && position <= last + 1);
  luaL_argcheck(lua, inBounds, 2, "position out of bounds");
  pushValue(lua, removeItem(*list, position));
  return 1;
}

int sortProxy(lua_State* lua) {
  const TablePtr list = findProxiedTable(lua, 1);
  lua_newtable(lua);
  lua_replace(lua, 1);
  const TablePtr copy = readValue(lua, 1).asTable();
  putItems(*copy, takeItems(*list));
  standardFunction(lua)(lua);
  putItems(*list, takeItems(*copy));
  return 0;
}

/// `within` holds the tables that lead to this one.
void pushClone(lua_State* lua, const Value& value, std::vector<Table::Identity>& within) {
  const auto* table = value.getIf<TablePtr>();
  if (!table) return pushValue(lua, value);
  const Table::Identity identity = (*table)->identity();
  if (std::ranges::find(within, identity) != within.end()) {
    throw ScriptError("tableClone: the table contains itself");
  }
  if (within.size() == maxCloneDepth) {
    throw ScriptError(
        fmt::format("tableClone: the table is too deep to copy (over {} levels)", maxCloneDepth));
  }
  const Values keys = (*table)->keys();
  Interpreter::charge(lua, cloneEntry * (1 + static_cast<std::int64_t>(keys.size())));
  within.push_back(identity);
  lua_newtable(lua);
  for (const Value& key : keys) {
    pushValue(lua, key);
    pushClone(lua, (*table)->get(key), within);
    lua_rawset(lua, -3);
  }
  within.pop_back();
}

/// Here, and not with the other helpers, because what it makes are the script's own tables.
int tableClone(lua_State* lua) {
  std::vector<Table::Identity> within;
  pushClone(lua, readValue(lua, 1), within);
  return 1;
}

}  // namespace

void extendTableLibrary(lua_State* lua) {
  lua_pushglobaltable(lua);
  extend<typeOfProxy>(lua, "type");
  extend<nextOfProxy>(lua, "next");
  lua_getfield(lua, -1, "table");
  extend<insertInProxy>(lua, "insert");
  extend<removeFromProxy>(lua, "remove");
  extend<sortProxy>(lua, "sort");
  lua_pop(lua, 2);
  lua_register(lua, "tableClone", &guarded<tableClone>);
}

}  // namespace marrowick
