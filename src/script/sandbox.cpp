#include "script/sandbox.h"

#include <span>

#include <lualib.h>

#include "core/log.h"
#include "core/text.h"

namespace marrowick {
namespace {

// Coroutines and the UTF-8 library are in neither list: they are never opened.
constexpr luaL_Reg safeLibraries[] = {{LUA_GNAME, &luaopen_base},
                                      {LUA_MATHLIBNAME, &luaopen_math},
                                      {LUA_STRLIBNAME, &luaopen_string},
                                      {LUA_TABLIBNAME, &luaopen_table}};
constexpr luaL_Reg debuggerLibraries[] = {{LUA_DBLIBNAME, &luaopen_debug},
                                          {LUA_IOLIBNAME, &luaopen_io},
                                          {LUA_LOADLIBNAME, &luaopen_package},
                                          {LUA_OSLIBNAME, &luaopen_os}};

constexpr const char* alwaysRemoved[] = {"_G",      "collectgarbage", "dofile", "loadfile",
                                         "package", "rawlen",         "rawset"};
constexpr const char* removedBySandbox[] = {"getmetatable", "load", "rawequal", "rawget",
                                            "setmetatable"};

void open(lua_State* lua, std::span<const luaL_Reg> libraries) {
  for (const luaL_Reg& library : libraries) {
    luaL_requiref(lua, library.name, library.func, 1);
    lua_pop(lua, 1);
  }
}

void removeGlobals(lua_State* lua, std::span<const char* const> names) {
  for (const char* name : names) {
    lua_pushnil(lua);
    lua_setglobal(lua, name);
  }
}

/// Writing a line to the log costs as much as this many instructions, and a long line as much as
/// copying it.
constexpr std::int64_t printCost = 2000;
constexpr std::int64_t bytesPerInstruction = 16;

int printToLog(lua_State* lua) {
  std::vector<std::string> items;
  std::int64_t bytes = 0;
  for (int index = 1; index <= lua_gettop(lua); ++index) {
    items.emplace_back(luaL_tolstring(lua, index, nullptr));
    bytes += static_cast<std::int64_t>(items.back().size());
    lua_pop(lua, 1);
  }
  Interpreter::charge(lua, printCost + bytes / bytesPerInstruction);
  rkLog(join(items, " "));
  return 0;
}

// A precompiled chunk is not checked as it loads, and a bad one can corrupt the state. So even
// under the debugger `load` and `require` take only source text.

int loadText(lua_State* lua) {
  constexpr int mode = 3;
  if (lua_gettop(lua) < mode) lua_settop(lua, mode);
  lua_pushliteral(lua, "t");
  lua_replace(lua, mode);
  return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

int searchForText(lua_State* lua) {
  lua_getfield(lua, lua_upvalueindex(1), "searchpath");
  lua_pushvalue(lua, 1);
  lua_getfield(lua, lua_upvalueindex(1), "path");
  lua_call(lua, 2, 2);
  if (lua_isnil(lua, -2)) return 1;
  if (luaL_loadfilex(lua, lua_tostring(lua, -2), "t") != LUA_OK) return lua_error(lua);
  return 1;
}

void loadOnlyText(lua_State* lua) {
  lua_getglobal(lua, "load");
  lua_pushcclosure(lua, &loadText, 1);
  lua_setglobal(lua, "load");

  lua_getglobal(lua, LUA_LOADLIBNAME);
  lua_newtable(lua);
  lua_pushvalue(lua, -2);
  lua_pushcclosure(lua, &searchForText, 1);
  lua_rawseti(lua, -2, 1);
  lua_setfield(lua, -2, "searchers");
  lua_pop(lua, 1);
}

}  // namespace

void openLibraries(lua_State* lua, Sandbox sandbox) {
  open(lua, safeLibraries);
  lua_register(lua, "print", &guarded<printToLog>);
  lua_getglobal(lua, LUA_STRLIBNAME);
  lua_pushnil(lua);
  lua_setfield(lua, -2, "dump");
  lua_pop(lua, 1);

  if (sandbox == Sandbox::closed) {
    rkLog("NOTICE: Activating the script sandbox");
    removeGlobals(lua, removedBySandbox);
  } else {
    rkLog("NOTICE: The debugger is loaded; skipping the script sandbox");
    open(lua, debuggerLibraries);
    loadOnlyText(lua);
  }
  removeGlobals(lua, alwaysRemoved);
}

}  // namespace marrowick
