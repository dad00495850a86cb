#include "script/script_debugger.h"

#include <map>
#include <utility>

#include <fmt/core.h>

#include "core/text.h"

namespace marrowick {
namespace {

constexpr int maxFramesShown = 20;

/// The calls of script functions that are under way, the innermost first.
std::vector<lua_Debug> findScriptFrames(lua_State* lua) {
  std::vector<lua_Debug> frames;
  lua_Debug frame;
  for (int level = 0; frames.size() < maxFramesShown && lua_getstack(lua, level, &frame); ++level) {
    lua_getinfo(lua, "Sln", &frame);
    if (frame.currentline > 0) frames.push_back(frame);
  }
  return frames;
}

/// The variables that the innermost script function can see. It takes a slot of the stack.
class Scope {
 public:
  explicit Scope(lua_State* lua) : lua_(lua) {
    const std::vector<lua_Debug> frames = findScriptFrames(lua);
    if (frames.empty()) return;
    frame_ = frames.front();
    lua_getinfo(lua, "f", &frame_);
    function_ = lua_gettop(lua);
    for (int number = 1; const char* name = lua_getupvalue(lua, function_, number); ++number) {
      add(name, {.number = number});
    }
    for (int number = 1; const char* name = lua_getlocal(lua, &frame_, number); ++number) {
      add(name, {.number = number, .isLocal = true});
    }
  }

  /// Source text that declares a local for each variable.
  std::string declarations() const {
    std::string text;
    for (const auto& [name, slot] : slots_) text += fmt::format("local {}; ", name);
    return text;
  }

  /// Gives each upvalue of the function at `closure` the value of the variable of its name.
  void copyTo(int closure) const {
    for (const auto& [number, slot] : findUpvalues(closure)) {
      slot.isLocal ? lua_getlocal(lua_, &frame_, slot.number)
                   : lua_getupvalue(lua_, function_, slot.number);
      lua_setupvalue(lua_, closure, number);
    }
  }

  void copyFrom(int closure) const {
    for (const auto& [number, slot] : findUpvalues(closure)) {
      lua_getupvalue(lua_, closure, number);
      slot.isLocal ? lua_setlocal(lua_, &frame_, slot.number)
                   : lua_setupvalue(lua_, function_, slot.number);
    }
  }

 private:
  struct Slot {
    int number = 0;
    bool isLocal = false;
  };

  /// Pops the variable's value. Lua's own variables have their names in brackets.
  void add(std::string_view name, Slot slot) {
    lua_pop(lua_, 1);
    if (!name.starts_with('(') && name != "_ENV") slots_[std::string(name)] = slot;
  }

  std::map<int, Slot> findUpvalues(int closure) const {
    std::map<int, Slot> found;
    for (int number = 1; const char* name = lua_getupvalue(lua_, closure, number); ++number) {
      lua_pop(lua_, 1);
      if (slots_.contains(name)) found[number] = slots_.at(name);
    }
    return found;
  }

  lua_State* lua_;
  lua_Debug frame_{};
  int function_ = 0;
  std::map<std::string, Slot> slots_;
};

/// Pushes `line`, an expression or else statements, as a function that closes over the scope.
void pushLine(lua_State* lua, const Scope& scope, const std::string& line) {
  const auto compile = [&](std::string_view lead) {
    return pushChunk(
        lua, "debugger",
        fmt::format("{}return function() {}{}\nend", scope.declarations(), lead, line));
  };
  if (!compile("return ") && !compile("")) lua_error(lua);
  lua_call(lua, 0, 1);
}

}  // namespace

void ScriptDebugger::breakIn(std::string_view reason) {
  if (std::exchange(stopped_, true)) return;
  const Interpreter::StoppedClock waiting(interpreter_);
  if (!reason.empty()) terminal_.writeLine(reason);
  interpreter_.protect([&](lua_State* lua) { showStack(lua); });
  terminal_.writeLine("Type code to evaluate it, or \"continue\" to go on.");
  while (const std::optional<std::string> line = terminal_.readLine()) {
    if (*line == "continue") break;
    try {
      interpreter_.protect([&](lua_State* lua) { evaluate(lua, *line); });
    } catch (const ScriptError& error) {
      terminal_.writeLine(error.what());
    }
  }
  stopped_ = false;
}

void ScriptDebugger::showStack(lua_State* lua) const {
  const std::vector<lua_Debug> frames = findScriptFrames(lua);
  terminal_.writeLine(frames.empty() ? "Stopped in the game; no script is running." : "Stopped at");
  for (const lua_Debug& frame : frames) {
    const std::string function = frame.name ? fmt::format(" in {}", frame.name) : "";
    terminal_.writeLine(fmt::format("    {}:{}{}", frame.short_src, frame.currentline, function));
  }
}

void ScriptDebugger::evaluate(lua_State* lua, const std::string& line) const {
  const Scope scope(lua);
  pushLine(lua, scope, line);
  const int closure = lua_gettop(lua);
  scope.copyTo(closure);
  lua_pushvalue(lua, closure);
  lua_call(lua, 0, LUA_MULTRET);
  luaL_checkstack(lua, LUA_MINSTACK, "too many results");
  scope.copyFrom(closure);

  std::vector<std::string> results;
  for (int index = closure + 1; index <= lua_gettop(lua); ++index) {
    results.emplace_back(luaL_tolstring(lua, index, nullptr));
    lua_pop(lua, 1);
  }
  if (!results.empty()) terminal_.writeLine(join(results, " "));
}

}  // namespace marrowick
