// What it costs an operation to be replaceable, while no mod has replaced it, and what the scripts'
// library costs beside Lua's own, whose work it charges to the script's budget.

#include <chrono>
#include <cstring>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <lauxlib.h>
#include <lualib.h>

#include "catalogue/catalogue.h"
#include "core/installed.h"
#include "core/log.h"
#include "core/random.h"
#include "rules/cards/cards.h"
#include "script/script_state.h"

namespace marrowick {
namespace {

void moddableCall(benchmark::State& state) {
  const Installed<Random> random;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(rkGetRandomInt(1, 6));
  state.counters["random_draws_per_second"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(moddableCall);

/// The inputs, made once in each state, so that only the library's work is timed.
constexpr std::string_view inputs = R"(
numbers = {}
for i = 1, 200000 do numbers[i] = (i * 7919) % 200003 end
words = {}
for i = 1, 200000 do words[i] = 'word' .. i % 97 end
text = table.concat(words, ' ')
)";

template <class Work>
double secondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The same chunk in the game's scripts and in a bare Lua state: the figure is how many times as
/// long the game's takes.
void libraryAgainstLuas(benchmark::State& state, const char* figure, const char* work) {
  const Installed<Log> log;
  ScriptState scripts;
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  const auto runInLua = [&](std::string_view source) {
    if (luaL_loadbuffer(lua, source.data(), source.size(), "=bench") != LUA_OK ||
        lua_pcall(lua, 0, 0, 0) != LUA_OK) {
      state.SkipWithError(lua_tostring(lua, -1));
    }
  };
  scripts.run("bench", inputs);
  runInLua(inputs);
  double game = 0;
  double own = 0;
  for ([[maybe_unused]] auto iteration : state) {
    game += secondsOf([&] { scripts.run("bench", work); });
    own += secondsOf([&] { runInLua(work); });
  }
  lua_close(lua);
  state.counters[figure] = game / own;
}
BENCHMARK_CAPTURE(libraryAgainstLuas, sort, "script_sort_time_ratio",
                  "local t = table.move(numbers, 1, #numbers, 1, {}) table.sort(t)")
    ->Iterations(20);
BENCHMARK_CAPTURE(libraryAgainstLuas, gsub, "script_gsub_time_ratio",
                  "local s = text:gsub('(%a+)(%d+)', '%2%1')")
    ->Iterations(20);
BENCHMARK_CAPTURE(libraryAgainstLuas, concat, "script_concat_time_ratio",
                  "local s = table.concat(words, ',')")
    ->Iterations(20);
BENCHMARK_CAPTURE(libraryAgainstLuas, gmatch, "script_gmatch_time_ratio",
                  "local n = 0 for word in text:gmatch('%a+%d*') do n = n + #word end")
    ->Iterations(20);

/// A recursion in a fresh state of each, so that what one run leaves on the stack does not slow the
/// next. The figure is how many times as long the game's takes.
void recursionAgainstLuas(benchmark::State& state, const char* figure, const char* work) {
  const Installed<Log> log;
  double game = 0;
  double own = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ScriptState scripts;
    game += secondsOf([&] { scripts.run("bench", work); });
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    own += secondsOf([&] {
      if (luaL_loadbuffer(lua, work, std::strlen(work), "=bench") != LUA_OK ||
          lua_pcall(lua, 0, 0, 0) != LUA_OK) {
        state.SkipWithError(lua_tostring(lua, -1));
      }
    });
    lua_close(lua);
  }
  state.counters[figure] = game / own;
}
BENCHMARK_CAPTURE(recursionAgainstLuas, deep, "script_deep_recursion_time_ratio",
                  "local function depth(n) if n == 0 then return 0 end return 1 + depth(n - 1) end "
                  "depth(150000)")
    ->Iterations(10);
BENCHMARK_CAPTURE(recursionAgainstLuas, endless, "script_endless_recursion_time_ratio",
                  "local function f() return 1 + f() end assert(not pcall(f))")
    ->Iterations(5);

/// A script's read of the game's records: the way is walked again at each, which is what a
/// recursion that reads a record on every level pays for before it reaches the bottom of Lua's
/// stack.
void recordReads(benchmark::State& state, const char* figure, const char* read) {
  constexpr int reads = 200000;
  const Installed<Log> log;
  const Installed<Random> random;
  const Installed<Cards> catalogue;
  buildCatalogue();
  ScriptState scripts;
  const std::string work = fmt::format(
      "local cards, dunk = Cards, Cards.dunk for i = 1, {} do local x = {} end", reads, read);
  double seconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    seconds += secondsOf([&] { scripts.run("bench", work); });
  }
  state.counters[figure] = seconds * 1e9 / (reads * static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(recordReads, global, "script_global_record_read_ns", "Cards")->Iterations(5);
BENCHMARK_CAPTURE(recordReads, entry, "script_map_entry_read_ns", "cards.dunk")->Iterations(5);
BENCHMARK_CAPTURE(recordReads, field, "script_plain_field_read_ns", "dunk.cost")->Iterations(5);
BENCHMARK_CAPTURE(recordReads, chain, "script_record_chain_read_ns", "Cards.dunk.cost")
    ->Iterations(5);

}  // namespace
}  // namespace marrowick
