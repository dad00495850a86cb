#include "script/interpreter.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/value.h"
#include "core/text.h"

namespace marrowick {
namespace {

constexpr int instructionsPerCount = 1000;
/// Copying memory is this much quicker than running instructions. Charging for every new text
/// stops a script whose every instruction copies more, such as a `..` that grows a text.
constexpr std::size_t bytesPerInstruction = 16;
constexpr const char* withoutEnd = "the script runs without end";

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

/// Names the script function `level` calls up, which a library function leaves out.
[[noreturn]] void stopWithoutEnd(lua_State* lua, int level) {
  luaL_where(lua, level);
  lua_pushstring(lua, withoutEnd);
  lua_concat(lua, 2);
  lua_error(lua);
  std::abort();
}

/// Lua's own answer to a failure that nothing catches is to end the program.
int stopTheGame(lua_State* lua) {
  std::fputs(lua_tostring(lua, -1), stderr);
  std::fputc('\n', stderr);
  return 0;
}

int runWork(lua_State* lua) {
  const auto& work = *static_cast<const Interpreter::Work*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  work(lua);
  return 0;
}

}  // namespace

Interpreter::Interpreter(ScriptLimits limits)
    : limits_(limits), instructionsLeft_(limits.instructions), lua_(lua_newstate(&allocate, this)) {
  if (!lua_) throw std::bad_alloc();
  lua_atpanic(lua_, &stopTheGame);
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

  const std::int64_t callersShare = std::exchange(instructionsLeft_, limits_.instructions);
  const int status = lua_pcall(lua_, 1, 0, top + 1);
  instructionsLeft_ = callersShare;

  const bool failed = status != LUA_OK;
  const std::string message = failed && lua_isstring(lua_, -1) ? lua_tostring(lua_, -1) : "";
  lua_settop(lua_, top);
  if (status == LUA_ERRMEM) throw ScriptMemoryError(message);
  if (failed) throw ScriptFault(message);
}

void Interpreter::release(int reference) {
  if (lua_checkstack(lua_, 1)) luaL_unref(lua_, LUA_REGISTRYINDEX, reference);
}

void Interpreter::charge(lua_State* lua, std::int64_t work) {
  std::int64_t& left = of(lua).instructionsLeft_;
  // What is left may be negative already, and `work` may be as large as any integer.
  left = work < left ? left - work : 0;
  if (left <= 0) stopWithoutEnd(lua, 1);
}

bool Interpreter::isSpent(lua_State* lua) {
  return of(lua).instructionsLeft_ <= 0;
}

void Interpreter::countInstructions(lua_State* lua, lua_Debug*) {
  std::int64_t& left = of(lua).instructionsLeft_;
  left -= instructionsPerCount;
  // Inside the hook, level 0 is the function that was running.
  if (left <= 0) stopWithoutEnd(lua, 0);
}

void* Interpreter::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
  auto& interpreter = *static_cast<Interpreter*>(self);
  // Without a block, the old size says what kind of object is wanted.
  const bool isNewText = !block && oldSize == LUA_TSTRING;
  if (!block) oldSize = 0;
  if (newSize == 0) {
    std::free(block);
    interpreter.memoryInUse_ -= oldSize;
    return nullptr;
  }
  const std::size_t others = interpreter.memoryInUse_ - oldSize;
  const std::size_t limit = interpreter.limits_.memoryBytes;
  const bool grows = newSize > oldSize;
  if (grows && (newSize > limit || others > limit - newSize)) return nullptr;
  void* moved = std::realloc(block, newSize);
  // Lua counts on a block that shrinks never failing, and the old one is large enough.
  if (!moved) return grows ? nullptr : block;
  if (isNewText)
    interpreter.instructionsLeft_ -= static_cast<std::int64_t>(newSize / bytesPerInstruction);
  interpreter.memoryInUse_ = others + newSize;
  return moved;
}

bool pushChunk(lua_State* lua, std::string_view name, std::string_view source) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (source.starts_with(byteOrderMark)) source.remove_prefix(byteOrderMark.size());
  const std::string plainName = "=" + std::string(name);
  return luaL_loadbufferx(lua, source.data(), source.size(), plainName.c_str(), "t") == LUA_OK;
}

}  // namespace marrowick
