#include "script/proxies.h"

#include <new>
#include <tuple>

#include "core/scripting/script_type.h"
#include "script/stack.h"

namespace marrowick {
namespace {

// Entries of the registry: two metatables, and the weak table of the proxies that exist.
constexpr const char* tableKind = "game table";
constexpr const char* functionKind = "game function";
constexpr const char* liveProxies = "live proxies";

/// What a script is charged for each use of a record, which walks the way to the record again. That
/// takes as long as a hundred instructions or more, and the time counts towards the entry's second;
/// the charge lets the count of work stop an endless loop of uses where the clock would not, and is
/// low enough that a recursion that uses a record on every level reaches the bottom of Lua's stack
/// and fails there, as Lua's own recursion does.
constexpr std::int64_t recordAccess = 20;
/// And for each of its keys that a walk over it looks up.
constexpr std::int64_t recordKey = 100;

/// A proxy is, or closes over, a userdata that holds a `Value`.
void pushBox(lua_State* lua, const char* kind, const Value& value) {
  new (lua_newuserdatauv(lua, sizeof(Value), 1)) Value(value);
  luaL_setmetatable(lua, kind);
}

Value& unbox(lua_State* lua, int index, const char* kind) {
  return *static_cast<Value*>(luaL_checkudata(lua, index, kind));
}

/// Empties the box rather than destroying it, for another finaliser may still look inside.
template <const char* const& kind>
int emptyBox(lua_State* lua) {
  unbox(lua, 1, kind) = {};
  return 0;
}

/// A copy of the pointer: the proxy may be given another while this one is in use.
TablePtr tableAt(lua_State* lua, int index) {
  return unbox(lua, index, tableKind).asTable();
}

int getEntry(lua_State* lua) {
  Interpreter::charge(lua, recordAccess);
  pushValue(lua, tableAt(lua, 1)->get(readKey(lua, 2)));
  return 1;
}

int setEntry(lua_State* lua) {
  Interpreter::charge(lua, recordAccess);
  tableAt(lua, 1)->set(readKey(lua, 2), readValue(lua, 3));
  return 0;
}

int countItems(lua_State* lua) {
  Interpreter::charge(lua, recordAccess);
  pushValue(lua, tableAt(lua, 1)->length());
  return 1;
}

int compareTables(lua_State* lua) {
  Interpreter::charge(lua, recordAccess);
  lua_pushboolean(lua, readValue(lua, 1) == readValue(lua, 2));
  return 1;
}

int showTable(lua_State* lua) {
  Interpreter::charge(lua, recordAccess);
  pushValue(lua, readValue(lua, 1).toString());
  return 1;
}

int startWalk(lua_State* lua) {
  lua_pushcfunction(lua, &guarded<nextOfProxy>);
  lua_pushvalue(lua, 1);
  return 2;
}

int callFunction(lua_State* lua) {
  const FunctionPtr function = unbox(lua, lua_upvalueindex(1), functionKind).asFunction();
  Interpreter::charge(lua, recordAccess);
  Values answers;
  Interpreter::Duration spent{};
  {
    const Interpreter::StoppedClock gamesTime(Interpreter::of(lua));
    answers = function->call(readValues(lua, 1));
    spent = gamesTime.elapsed();
  }
  Interpreter::chargeGameTime(lua, spent);
  return pushValues(lua, answers);
}

/// Makes the table at `chain` lead from itself through each key and back to itself. Keys that have
/// gone keep their old links, so that a walk may remove the entry it stands on.
void linkKeys(lua_State* lua, int chain, const Table& table) {
  const Values keys = table.keys();
  Interpreter::charge(lua, recordKey * static_cast<std::int64_t>(keys.size()));
  lua_pushvalue(lua, chain);
  for (const Value& key : keys) {
    pushValue(lua, key);
    lua_pushvalue(lua, -1);
    lua_insert(lua, -3);
    lua_rawset(lua, chain);
  }
  lua_pushvalue(lua, chain);
  lua_rawset(lua, chain);
}

/// The same record can be reached in several ways; its proxy takes the one that allows the most.
std::tuple<bool, int, bool, bool> rank(const Table& table) {
  const auto* native = table.native();
  if (!native) return {};
  int bases = 0;
  for (const ScriptType* base = native->type().base(); base; base = base->base()) ++bases;
  const Place& place = native->place();
  return {!place.isReadOnly(), bases, place.isShared(), !place.isLent()};
}

bool isGone(const Table& table) {
  const auto* native = table.native();
  return native && !native->place().find();
}

/// Makes the proxy on top of the stack show `table`, unless it has come to show something else. A
/// record that is lent to one hook after another thus stays the same key.
bool reuseProxy(lua_State* lua, const TablePtr& table) {
  const TablePtr shown = findProxiedTable(lua, -1);
  if (!shown) return false;
  const bool gone = isGone(*shown);
  if (!gone && shown->identity() != table->identity()) return false;
  if (gone || rank(*table) > rank(*shown)) unbox(lua, -1, tableKind) = table;
  return true;
}

/// Pushes the table of live proxies, `key`, and what the table has under that key.
template <class Key>
void lookUpProxy(lua_State* lua, const Key& key) {
  lua_getfield(lua, LUA_REGISTRYINDEX, liveProxies);
  lua_pushlstring(lua, reinterpret_cast<const char*>(&key), sizeof(key));
  lua_pushvalue(lua, -1);
  lua_rawget(lua, -3);
}

/// Follows `lookUpProxy`: enters the proxy on top of the stack, and leaves only that.
void enterProxy(lua_State* lua) {
  lua_pushvalue(lua, -1);
  lua_insert(lua, -4);
  lua_rawset(lua, -3);
  lua_pop(lua, 1);
}

}  // namespace

void openProxies(lua_State* lua) {
  constexpr luaL_Reg tableBehaviour[] = {
      {"__index", &guarded<getEntry>},     {"__newindex", &guarded<setEntry>},
      {"__len", &guarded<countItems>},     {"__eq", &guarded<compareTables>},
      {"__tostring", &guarded<showTable>}, {"__pairs", &startWalk},
      {"__gc", &emptyBox<tableKind>},      {}};
  luaL_newmetatable(lua, tableKind);
  luaL_setfuncs(lua, tableBehaviour, 0);
  lua_pushliteral(lua, "table");
  lua_setfield(lua, -2, "__name");

  luaL_newmetatable(lua, functionKind);
  lua_pushcfunction(lua, &emptyBox<functionKind>);
  lua_setfield(lua, -2, "__gc");

  luaL_getsubtable(lua, LUA_REGISTRYINDEX, liveProxies);
  lua_newtable(lua);
  lua_pushliteral(lua, "v");
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
  lua_pop(lua, 3);
}

void pushProxy(lua_State* lua, const TablePtr& table) {
  lookUpProxy(lua, table->identity());
  if (!reuseProxy(lua, table)) {
    lua_pop(lua, 1);
    pushBox(lua, tableKind, table);
  }
  enterProxy(lua);
}

void pushProxy(lua_State* lua, const FunctionPtr& function) {
  lookUpProxy(lua, function.get());
  if (lua_isnil(lua, -1)) {
    lua_pop(lua, 1);
    pushBox(lua, functionKind, function);
    lua_pushcclosure(lua, &guarded<callFunction>, 1);
  }
  enterProxy(lua);
}

TablePtr findProxiedTable(lua_State* lua, int index) {
  return luaL_testudata(lua, index, tableKind) ? tableAt(lua, index) : nullptr;
}

FunctionPtr findProxiedFunction(lua_State* lua, int index) {
  if (lua_tocfunction(lua, index) != &guarded<callFunction>) return nullptr;
  lua_getupvalue(lua, index, 1);
  FunctionPtr function = unbox(lua, -1, functionKind).asFunction();
  lua_pop(lua, 1);
  return function;
}

int nextOfProxy(lua_State* lua) {
  constexpr int key = 2;
  constexpr int chain = 3;
  const TablePtr table = tableAt(lua, 1);
  lua_settop(lua, key);
  if (lua_getiuservalue(lua, 1, 1) != LUA_TTABLE) {
    lua_newtable(lua);
    lua_copy(lua, -1, chain);
    lua_setiuservalue(lua, 1, 1);
  }

  lua_pushvalue(lua, key);
  if (lua_rawget(lua, chain) == LUA_TNIL) linkKeys(lua, chain, *table);
  lua_pushvalue(lua, lua_isnil(lua, key) ? chain : key);
  while (true) {
    Interpreter::charge(lua, recordAccess);
    if (lua_rawget(lua, chain) == LUA_TNIL) throw ScriptError("invalid key to 'next'");
    if (lua_rawequal(lua, -1, chain)) {
      lua_pushnil(lua);
      return 1;
    }
    if (const Value value = table->get(readValue(lua, -1)); !value.isNil()) {
      pushValue(lua, value);
      return 2;
    }
  }
}

}  // namespace marrowick
