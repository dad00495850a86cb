#include "script/script_state.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/globals.h"
#include "core/text.h"
#include "script/library_budget.h"
#include "script/proxies.h"
#include "script/sandbox.h"
#include "script/script_debugger.h"
#include "script/stack.h"
#include "script/table_library.h"

namespace marrowick {
namespace {

constexpr std::string_view consoleName = "console";
constexpr std::string_view execPrefix = "EXEC:";

constexpr std::string_view helpText = R"(--- Marrowick command prompt ---
Type any variable or function name to see whether it is defined.
Use dumpTable(t) to show the contents of a table.
For a deep table, dumpTable(t, 200) prints only the first level.
Important tables:
    Engine - game engine information
    Season - available after loading a save or starting a new competition
    Game - data for the current match
The game's scripts can be found in the wrenfold directory.)";

/// A name is the game's if the game has registered it; any other is kept in the scripts' own table.
class Globals final : public Table {
 public:
  explicit Globals(TablePtr own) : own_(std::move(own)) {}

  Value get(const Value& key) const override { return holderOf(key).get(key); }
  void set(const Value& key, const Value& value) override { holderOf(key).set(key, value); }

  Values keys(Audience audience) const override {
    Values names = gameGlobals()->keys(audience);
    for (Value& name : own_->keys(audience)) names.push_back(std::move(name));
    return names;
  }

 private:
  Table& holderOf(const Value& key) const {
    const auto* name = key.getIf<std::string>();
    return name && isGameGlobal(*name) ? *gameGlobals() : *own_;
  }

  TablePtr own_;
};

/// Sends every name that the scripts' own table lacks to `Globals`, which it also gives.
TablePtr joinGlobals(lua_State* lua) {
  lua_pushglobaltable(lua);
  const auto globals = std::make_shared<Globals>(readValue(lua, -1).asTable());
  lua_newtable(lua);
  for (const char* event : {"__index", "__newindex"}) {
    pushValue(lua, globals);
    lua_setfield(lua, -2, event);
  }
  lua_setmetatable(lua, -2);
  lua_pop(lua, 1);
  return globals;
}

void logResults(const Values& results) {
  if (results.empty()) return;
  std::vector<std::string> texts;
  for (const Value& result : results) texts.push_back(result.toString());
  for (const std::string& line : splitString(join(texts, " "), "\n")) rkLog(line);
}

}  // namespace

struct ScriptState::Parts {
  std::shared_ptr<Interpreter> interpreter;
  TablePtr globals;
  std::optional<Installed<Debugger, ScriptDebugger>> debugger;
};

ScriptState::ScriptState(ScriptOptions options) : parts_(std::make_unique<Parts>()) {
  parts_->interpreter = std::make_shared<Interpreter>(options.limits);
  parts_->interpreter->protect([&](lua_State* lua) {
    openProxies(lua);
    openLibraries(lua, options.debugger ? Sandbox::liftedForDebugger : Sandbox::closed);
    chargeLibraryWork(lua);
    extendTableLibrary(lua);
    parts_->globals = joinGlobals(lua);
  });
  parts_->globals->set("help", helpText);
  if (options.debugger) parts_->debugger.emplace(*parts_->interpreter, *options.debugger);
}

ScriptState::~ScriptState() {
  resetGameGlobals();
}

Values ScriptState::run(std::string_view name, std::string_view source) try {
  Values results;
  parts_->interpreter->protect([&](lua_State* lua) {
    if (!pushChunk(lua, name, source)) {
      // The refusal of a precompiled chunk has no line, and so no name either.
      const std::string message = lua_tostring(lua, -1);
      throw ScriptError(
          source.starts_with(LUA_SIGNATURE[0]) ? fmt::format("{}:1: {}", name, message) : message);
    }
    lua_call(lua, 0, LUA_MULTRET);
    results = readValues(lua, 1);
  });
  return results;
} catch (const ScriptMemoryError& error) {
  throw ScriptError(fmt::format("{}: {}", name, error.what()));
}

Outcome ScriptState::runMod(std::string_view name, std::string_view source) {
  try {
    run(name, source);
    return {};
  } catch (const ScriptError& error) {
    return Outcome::failure(error.what());
  }
}

void ScriptState::evaluate(std::string_view line) {
  try {
    if (line.starts_with(execPrefix)) {
      return logResults(run(consoleName, line.substr(execPrefix.size())));
    }
    // Any expression will do, since completion ends a function's name with "()".
    Values results = run(consoleName, fmt::format("return {}", line));
    const bool isName = !contains(line, "(");
    if (isName && results.size() == 1 && results.front().getIf<FunctionPtr>()) {
      results = run(consoleName, fmt::format("return {}()", line));
    }
    logResults(results);
  } catch (const ScriptError& error) {
    reportScriptError(error);
  }
}

TablePtr ScriptState::globals() const {
  return parts_->globals;
}

std::size_t ScriptState::memoryInUse() const {
  return parts_->interpreter->memoryInUse();
}

}  // namespace marrowick
