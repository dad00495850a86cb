#include "script/interpreter.h"

#include <utility>

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/value.h"
#include "core/text.h"

namespace marrowick {
namespace {

constexpr int instructionsPerCount = 1000;

Interpreter*& ownerOf(lua_State* lua) {
  return *static_cast<Interpreter**>(lua_getextraspace(lua));
}

/// Whether the message has a "name:line:" in it.
bool namesALine(std::string_view message) {
  for (std::size_t colon = 0; (colon = message.find(':')) != std::string_view::npos;) {
    message.remove_prefix(colon + 1);
    const std::size_t digits = message.find_first_not_of("0123456789");
    if (digits > 0 && digits < message.size() && message[digits] == ':') return true;
  }
  return false;
}

/// Names the script and the line unless the message does.
void nameTheLine(lua_State* lua, const char* message) {
  if (namesALine(message)) return;
  lua_Debug frame;
  for (int level = 1; lua_getstack(lua, level, &frame) != 0; ++level) {
    lua_getinfo(lua, "Sl", &frame);
    if (frame.currentline > 0) {
      lua_pushfstring(lua, "%s:%d: %s", frame.short_src, frame.currentline, message);
      return;
    }
  }
}

/// Turns whatever was raised into a text that names the script and the line. The failed calls
/// are still on the stack here, so this is where the debugger gets to look at them.
int describeError(lua_State* lua) {
  nameTheLine(lua, luaL_tolstring(lua, 1, nullptr));
  const std::string_view message = lua_tostring(lua, -1);
  // An overflowing stack leaves no room to run the debugger in.
  if (auto* debugger = currentIfAny<Debugger>(); debugger && !contains(message, "stack overflow")) {
    debugger->breakIn(message);
  }
  return 1;
}

int runWork(lua_State* lua) {
  const auto& work = *static_cast<const Interpreter::Work*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  work(lua);
  return 0;
}

}  // namespace

Interpreter::Interpreter(std::int64_t instructionLimit)
    : lua_(luaL_newstate()),
      instructionLimit_(instructionLimit),
      instructionsLeft_(instructionLimit) {
  if (!lua_) throw std::bad_alloc();
  ownerOf(lua_) = this;
  // A function that returns a call of itself never fills the stack; only counting can stop it.
  lua_sethook(lua_, &countInstructions, LUA_MASKCOUNT, instructionsPerCount);
}

Interpreter::~Interpreter() {
  lua_close(lua_);
}

Interpreter& Interpreter::of(lua_State* lua) {
  return *ownerOf(lua);
}

void Interpreter::protect(const Work& work) {
  constexpr int slotsNeeded = 3;
  if (!lua_checkstack(lua_, slotsNeeded)) throw ScriptError("stack overflow");
  const int top = lua_gettop(lua_);
  lua_pushcfunction(lua_, &describeError);
  lua_pushcfunction(lua_, &guarded<runWork>);
  lua_pushlightuserdata(lua_, const_cast<Work*>(&work));

  const std::int64_t callersShare = std::exchange(instructionsLeft_, instructionLimit_);
  const bool failed = lua_pcall(lua_, 1, 0, top + 1) != LUA_OK;
  instructionsLeft_ = callersShare;

  const std::string message = failed && lua_isstring(lua_, -1) ? lua_tostring(lua_, -1) : "";
  lua_settop(lua_, top);
  if (failed) throw ScriptError(message);
}

void Interpreter::release(int reference) {
  if (lua_checkstack(lua_, 1)) luaL_unref(lua_, LUA_REGISTRYINDEX, reference);
}

void Interpreter::countInstructions(lua_State* lua, lua_Debug*) {
  std::int64_t& left = of(lua).instructionsLeft_;
  left -= instructionsPerCount;
  if (left > 0) return;
  lua_pushliteral(lua, "the script runs without end");
  lua_error(lua);
}

bool pushChunk(lua_State* lua, std::string_view name, std::string_view source) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (source.starts_with(byteOrderMark)) source.remove_prefix(byteOrderMark.size());
  const std::string plainName = "=" + std::string(name);
  return luaL_loadbufferx(lua, source.data(), source.size(), plainName.c_str(), "t") == LUA_OK;
}

}  // namespace marrowick
