#include "script/interpreter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fmt/core.h>

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/value.h"
#include "core/text.h"

namespace marrowick {
namespace {

constexpr int instructionsPerCount = 1000;
/// While a stretch of counted instructions takes more than this share of the time, the count comes
/// this much more often, so that the time overruns by no more than a few of them.
constexpr int shareOfTimePerCount = 1000;
constexpr int slowInstructionsPerCount = 10;
/// An instruction can be slow without warning only by going through much memory, as comparing two
/// huge texts does. While the scripts hold more than this, the count comes twice as often for each
/// time that they double it. It changes in steps because setting the hook marks every call on the
/// stack: a deep recursion, whose stack is memory too, would otherwise pay for its whole depth at
/// every count.
constexpr std::size_t memoryForFullCount = std::size_t{4} << 20;
/// A block this large makes the count come sooner at once.
constexpr std::size_t largeBlock = std::size_t{1} << 20;
/// Copying memory is this much quicker than running instructions. Charging for every new text
/// stops a script whose every instruction copies more, such as a `..` that grows a text.
constexpr std::size_t bytesPerInstruction = 16;
/// What it costs a script that the game enters the scripts again for it: to call one of its
/// functions, or to read its table. A failure unwinds the stack, which costs more.
constexpr std::int64_t entryCost = 100;
constexpr std::int64_t failedEntryCost = 1000;
/// The game's own work, which a script calls, is charged by the time that it takes, so that a loop
/// over the game's functions ends within a few seconds, and up to a fifth of the budget for one
/// call, so that a single long call, as on a slow machine, always returns.
constexpr std::int64_t nanosecondsPerInstruction = 100;
constexpr std::int64_t mostChargedForOneCall = 10'000'000;

/// "50 million", as a mod author reads it.
std::string amount(std::int64_t count) {
  constexpr std::int64_t million = 1'000'000;
  return count % million == 0 ? fmt::format("{} million", count / million)
                              : fmt::format("{}", count);
}

std::string duration(std::chrono::milliseconds time) {
  const auto count = time.count();
  if (count % 1000 != 0) return fmt::format("{} ms", count);
  return count == 1000 ? "1 second" : fmt::format("{} seconds", count / 1000);
}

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
    : limits_(std::move(limits)), budget_{.instructionsLeft = limits_.instructions} {
  lua_ = lua_newstate(&allocate, this);
  if (!lua_) throw std::bad_alloc();
  lua_atpanic(lua_, &stopTheGame);
  ownerOf(lua_) = this;
  // A function that returns a call of itself never fills the stack; only counting can stop it.
  countEvery(instructionsPerCount);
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

  Budget fresh{.instructionsLeft = limits_.instructions};
  if (entries_ > entriesBeforePause_) {
    fresh.deadline = budget_.deadline;
  } else {
    lastCount_ = now();
    fresh.deadline = lastCount_ + limits_.time;
    countEvery(instructionsPerCountForMemory());
  }
  const Budget callers = std::exchange(budget_, fresh);
  ++entries_;
  const int status = lua_pcall(lua_, 1, 0, top + 1);
  --entries_;
  budget_ = callers;
  if (entries_ > 0) budget_.instructionsLeft -= status == LUA_OK ? entryCost : failedEntryCost;

  const bool failed = status != LUA_OK;
  const std::string message = failed && lua_isstring(lua_, -1) ? lua_tostring(lua_, -1) : "";
  lua_settop(lua_, top);
  if (status == LUA_ERRMEM) {
    constexpr int bytesPerMebibyte = 1 << 20;
    throw ScriptMemoryError(fmt::format("{} (the scripts may hold {} MiB in all)", message,
                                        limits_.memoryBytes / bytesPerMebibyte));
  }
  if (failed) throw ScriptFault(message);
}

void Interpreter::release(int reference) {
  if (lua_checkstack(lua_, 1)) luaL_unref(lua_, LUA_REGISTRYINDEX, reference);
}

void Interpreter::charge(lua_State* lua, std::int64_t work) {
  Interpreter& self = of(lua);
  Budget& budget = self.budget_;
  // What is left may be negative already, and `work` may be as large as any integer.
  budget.instructionsLeft = work < budget.instructionsLeft ? budget.instructionsLeft - work : 0;
  // Level 1 is the script that called the library function.
  if (budget.instructionsLeft <= 0) self.stop(lua, 1, budget.outOfTime);
  budget.unclocked += std::min<std::int64_t>(work, instructionsPerCount);
  if (budget.unclocked >= instructionsPerCount) self.checkTheClock(lua, 1);
}

bool Interpreter::isSpent(lua_State* lua) {
  return of(lua).budget_.instructionsLeft <= 0;
}

void Interpreter::countInstructions(lua_State* lua, lua_Debug*) {
  Interpreter& self = of(lua);
  Budget& budget = self.budget_;
  budget.instructionsLeft -= self.countInterval_;
  // Inside the hook, level 0 is the function that was running.
  if (budget.instructionsLeft <= 0) self.stop(lua, 0, budget.outOfTime);
  const TimePoint now = self.now();
  budget.unclocked = 0;
  if (now >= budget.deadline) self.stop(lua, 0, true);
  const bool tookLong =
      now - std::exchange(self.lastCount_, now) > self.limits_.time / shareOfTimePerCount;
  const bool slow = !std::exchange(self.stretchIsNotTheScripts_, false) && tookLong;
  self.countEvery(slow ? slowInstructionsPerCount : self.instructionsPerCountForMemory());
}

void Interpreter::checkTheClock(lua_State* lua, int level) {
  budget_.unclocked = 0;
  if (now() >= budget_.deadline) stop(lua, level, true);
}

Interpreter::StoppedClock::StoppedClock(Interpreter& interpreter)
    : interpreter_(interpreter),
      stoppedAt_(interpreter.limits_.clock()),
      stoppedBefore_(interpreter.pausedFor_),
      entriesBefore_(std::exchange(interpreter.entriesBeforePause_, interpreter.entries_)) {}

Interpreter::StoppedClock::~StoppedClock() {
  // Within it, the clock may have stood still again; that time is part of this one's.
  interpreter_.pausedFor_ = stoppedBefore_ + elapsed();
  interpreter_.entriesBeforePause_ = entriesBefore_;
  interpreter_.lastCount_ = interpreter_.now();
}

Interpreter::Duration Interpreter::StoppedClock::elapsed() const {
  return interpreter_.limits_.clock() - stoppedAt_;
}

void Interpreter::chargeGameTime(lua_State* lua, Duration time) {
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(time).count();
  charge(lua, std::clamp<std::int64_t>(nanoseconds / nanosecondsPerInstruction, 0,
                                       mostChargedForOneCall));
}

int Interpreter::instructionsPerCountForMemory() const {
  int instructions = instructionsPerCount;
  for (std::size_t held = memoryForFullCount;
       held < memoryInUse_ && instructions > slowInstructionsPerCount; held *= 2) {
    instructions /= 2;
  }
  return std::max(instructions, slowInstructionsPerCount);
}

void Interpreter::countEvery(int instructions) {
  if (instructions == countInterval_) return;
  countInterval_ = instructions;
  lua_sethook(lua_, &countInstructions, LUA_MASKCOUNT, instructions);
  // The next stretch pays for the setting. After a slow one it is judged all the same, so that a
  // loop of slow steps stays counted often.
  if (instructions != slowInstructionsPerCount) stretchIsNotTheScripts_ = true;
}

/// Names the script function `level` calls up, which a library function leaves out.
void Interpreter::stop(lua_State* lua, int level, bool forTime) {
  budget_.outOfTime = forTime;
  budget_.instructionsLeft = 0;
  luaL_where(lua, level);
  const std::string reason =
      forTime ? fmt::format("the script ran for over {} without returning to the game",
                            duration(limits_.time))
              : fmt::format("the script ran over {} instructions without returning to the game",
                            amount(limits_.instructions));
  lua_pushlstring(lua, reason.data(), reason.size());
  lua_concat(lua, 2);
  lua_error(lua);
  std::abort();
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
  if (isNewText) {
    interpreter.budget_.instructionsLeft -=
        static_cast<std::int64_t>(newSize / bytesPerInstruction);
  }
  interpreter.memoryInUse_ = others + newSize;
  if (grows && newSize - oldSize >= largeBlock && interpreter.lua_) {
    interpreter.stretchIsNotTheScripts_ = true;
    interpreter.countEvery(
        std::min(interpreter.countInterval_, interpreter.instructionsPerCountForMemory()));
  }
  return moved;
}

bool pushChunk(lua_State* lua, std::string_view name, std::string_view source) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (source.starts_with(byteOrderMark)) source.remove_prefix(byteOrderMark.size());
  const std::string plainName = "=" + std::string(name);
  return luaL_loadbufferx(lua, source.data(), source.size(), plainName.c_str(), "t") == LUA_OK;
}

}  // namespace marrowick
