// Whatever a script does, it comes back to the game within its budget, its time and its memory,
// and the scripts go on working afterwards. The tests drive the clock: none of them races it.

#include <fmt/core.h>

#include "script/script_fixture.h"

namespace marrowick {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Moves on by `step` at each reading, and counts the readings.
struct DrivenClock {
  std::chrono::milliseconds step;
  std::shared_ptr<int> readings = std::make_shared<int>(0);

  std::chrono::steady_clock::time_point operator()() const {
    return std::chrono::steady_clock::time_point(++*readings * step);
  }
};

constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();
constexpr std::string_view outOfWork =
    "the script ran over 5 million instructions without returning to the game";
constexpr std::string_view outOfTime =
    "the script ran for over 1 second without returning to the game";

/// Each of these would hold the game for long, and most with few instructions: the work that they
/// do in the library or in the game's records is counted as they do it.
struct Endless {
  const char* setUp;
  const char* loop;
};
constexpr Endless endless[] = {
    {"", "while true do end"},
    {"", "string.rep('', 1 << 62)"},
    {"local s = string.rep('a', 40)", "s:find(string.rep('a*', 40) .. 'b')"},
    {"local s = string.rep('a', 40)", "s:match(string.rep('a*', 40) .. 'b')"},
    {"local s = string.rep('a', 40)", "for _ in s:gmatch(string.rep('a*', 40) .. 'b') do end"},
    {"local s = string.rep('a', 40)", "s:gsub(string.rep('a*', 40) .. 'b', '')"},
    {"local s = string.rep('(', 1e5)", "s:gsub('%b()', '')"},
    {"local s, b = string.rep('a', 1e4), string.rep('b', 1e5)", "s:match('[' .. b .. ']')"},
    {"local s, b = string.rep('a', 1e4), string.rep('b', 1e5)", "s:find('%f[' .. b .. ']')"},
    {"local s = string.rep('a', 1e6)", "while true do s:find('b', 1, true) end"},
    {"local s = string.rep('a', 1e5)", "while true do s:byte(1, -1) end"},
    {"", "while true do string.format('%99.99f', 1e308) end"},
    {"local t = {} for i = 1, 1e5 do t[i] = i end", "while true do table.insert(t, 1, 0) end"},
    {"local t = {} for i = 1, 1e5 do t[i] = i end", "while true do table.sort(t) end"},
    {"local t = {} for i = 1, 1e5 do t[i] = i end", "while true do table.unpack(t) end"},
    {"local t = {} for i = 1, 1e5 do t[i] = i end",
     "local function f(...) while true do select('#', ...) end end f(table.unpack(t))"},
    {"local t = {} for i = 1, 1e5 do t[i] = 'a' end t[#t + 1] = {}",
     "while true do pcall(table.concat, t) end"},
    {"", "while true do local x = TheClub.score end"},
    {"", "while true do local n = #TheClub.numbers end"},
    {"", "while true do for _ in pairs(TheClub) do end end"},
    {"", "while true do tableClone(TheClub) end"},
    {"", "while true do print('x') end"},
    {"", "while true do pcall(error, 'x') end"},
    {"", "xpcall(error, function() while true do end end)"},
    {"", "pcall(function() while true do end end)"},
    {"", "while true do pcall(string.rep, '', 1 << 62) end"},
    {"", "local function f() return f() end f()"},
    {"",
     "local function f(n) if n > 0 then return 1 + f(n - 1) end while true do end end "
     "pcall(f, 1e5)"},
};

/// And these are charged for all that they will do before they start.
constexpr const char* huge[] = {
    "table.move({}, 1, 1 << 40, 1, {})",
    "string.pack('c2000000000', '')",
    "local s = '' for i = 1, 1e7 do s = s .. 'x' end",
};

using Case = std::pair<const char*, const char*>;
using Limits = ScriptFixture;

TEST_F(Limits, WorkInsideTheLibraryAndTheRecordsCountsAsInstructionsWould) {
  std::vector<std::string> sources(std::begin(huge), std::end(huge));
  for (const auto& [setUp, loop] : endless) sources.push_back(fmt::format("{} {}", setUp, loop));
  for (const std::string& source : sources) {
    EXPECT_THAT(failure("\n" + source), AllOf(StartsWith("mod:2:"), HasSubstr(outOfWork)))
        << source;
    EXPECT_EQ(run("return ('abc'):rep(2):gsub('b', 'B')"), "aBcaBc 2");
  }
}

TEST_F(Limits, TheClockStopsWhateverTheWorkDoesNot) {
  // It stands still while the script sets up, and from then on moves at each reading.
  const DrivenClock clock{.step = std::chrono::milliseconds(100)};
  const auto startsWithTheLoop = [&] {
    return club->score > 0 ? clock() : std::chrono::steady_clock::time_point();
  };
  state.emplace(ScriptOptions{.limits = {.instructions = unlimited, .clock = startsWithTheLoop}});
  for (const auto& [setUp, loop] : endless) {
    club->score = 0;
    *clock.readings = 0;
    EXPECT_THAT(failure(fmt::format("{} TheClub.score = 1\n{}", setUp, loop)),
                AllOf(StartsWith("mod:2:"), HasSubstr(outOfTime)))
        << loop;
    // The first reading a second into the loop stops it.
    EXPECT_EQ(*clock.readings, 10) << loop;
  }
  // Steps that each take long, as comparing long texts does, are charged nothing.
  EXPECT_THAT(
      failure(
          "local a, b = ('x'):rep(1e4), ('x'):rep(1e4) .. '' while true do local _ = a < b end"),
      HasSubstr(outOfTime));
  EXPECT_EQ(run("return #string.rep('ab', 3)"), "6");
}

TEST_F(Limits, SlowStepsAreCountedOftenSoThatTheTimeIsBarelyOverrun) {
  const DrivenClock clock{.step = std::chrono::milliseconds(10)};
  state.emplace(ScriptOptions{.limits = {.instructions = unlimited, .clock = clock}});
  EXPECT_THAT(failure("steps = 0 while true do steps = steps + 1 end"), HasSubstr(outOfTime));
  // A hundred counts, of which all but the first come every few steps.
  const int steps = std::stoi(run("return steps"));
  EXPECT_GT(steps, 100);
  EXPECT_LT(steps, 1000);
}

TEST_F(Limits, WhileTheScriptsHoldMuchMemoryTheCountComesOften) {
  // Steps that go through all of it, as comparing two huge texts does, may be slow at any time.
  const DrivenClock clock{.step = std::chrono::milliseconds(1)};
  state.emplace(ScriptOptions{.limits = {.instructions = unlimited, .clock = clock}});
  EXPECT_THAT(failure("local held = ('x'):rep(1 << 15):rep(1 << 10) "
                      "steps = 0 while true do steps = steps + 1 end"),
              HasSubstr(outOfTime));
  // A thousand counts, each after an eighth of the usual instructions.
  const int steps = std::stoi(run("return steps"));
  EXPECT_GT(steps, 10'000);
  EXPECT_LT(steps, 100'000);
}

TEST_F(Limits, TheGamesOwnWorkRunsOnTheGamesTimeButIsChargedAsWork) {
  const auto time = std::make_shared<std::chrono::steady_clock::time_point>();
  state.emplace(ScriptOptions{.limits = {.clock = [time] { return *time; }}});
  // A function of the game that takes as many milliseconds as it is asked.
  const auto member = std::make_shared<Member>();
  member->rate = [time](const Member&, int milliseconds) {
    *time += std::chrono::milliseconds(milliseconds);
    return 0;
  };
  club->members.push_back(member);
  EXPECT_EQ(run("local m = TheClub.members[1] m.rate(m, 3000) return 'back'"), "back");
  EXPECT_THAT(failure("local m = TheClub.members[1] while true do m.rate(m, 10) end"),
              HasSubstr("the script ran over 50 million instructions"));
}

TEST_F(Limits, HeavyButSaneWorkIsNeverStopped) {
  state.emplace(ScriptOptions{.limits = {.clock = stoppedClock}});
  const Case cases[] = {
      {"local t = {} for i = 1, 2e5 do t[i] = (i * 7919) % 2e5 end table.sort(t) return t[1], "
       "t[2e5]",
       "0.0 199999.0"},
      {"local s = string.rep('ab', 1 << 20) return #s:gsub('b', 'cd')", "3145728"},
      {"local t = {} for i = 1, 5e4 do t[i] = string.rep('x', 99) end "
       "return #table.concat(t, ',')",
       "4999999"},
      {"local s = string.rep('a', 1 << 23) return s:find(string.rep('a', 3e5) .. 'b', 1, true)",
       "nil"},
      {"local s = string.rep('word ', 2e5) local n = 0 for w in s:gmatch('%a+') do n = n + 1 end "
       "return n",
       "200000"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(run(source), expected) << source;
}

TEST_F(Limits, ARecursionThatNeverEndsFailsAsInLuaAndIsCaught) {
  // The game's own budget, which a recursion to the bottom of Lua's stack does not spend, even
  // where it reads the game's records or goes through its library on every level.
  state.emplace(ScriptOptions{.limits = {.clock = stoppedClock}});
  club->members.push_back(std::make_shared<Member>());
  club->fees["entry"] = 2;
  const Case cases[] = {
      {"local function f() return 1 + f() end return pcall(f)", "false mod:1: stack overflow"},
      {"local function f() return TheClub.score + f() end return pcall(f)",
       "false mod:1: stack overflow"},
      // A global record, then an entry of its map by name, as a card is read from the catalogue.
      {"local function f() return TheClub.fees.entry + f() end return pcall(f)",
       "false mod:1: stack overflow"},
      {"local m = TheClub.members[1] "
       "m.rate = function(self, x) return self.rate(self, x) + 1 end return pcall(m.rate, m, 1)",
       "false mod:1: stack overflow"},
      {"addScore = function(club, points) return addScore(club, points) + 1 end "
       "return pcall(addScore, TheClub, 1)",
       "false mod:1: stack overflow"},
      {"local function f(s) return (s:gsub('.', f)) end return pcall(f, 'x')",
       "false C stack overflow"},
      {"local function f() table.sort({2, 1}, function(a, b) f() return a < b end) end "
       "return pcall(f)",
       "false C stack overflow"},
      {"local t = TheClub.numbers table.insert(t, 2) table.insert(t, 1) "
       "local function f() table.sort(t, function(a, b) f() return a < b end) end return pcall(f)",
       "false mod:1: C stack overflow"},
      {"local function f() return pcall(f) end local r = {f()} return r[1], r[#r - 1], r[#r]",
       "true false C stack overflow"},
      {"local function f() return xpcall(f, tostring) end "
       "local r = {f()} return r[1], r[#r - 1], r[#r]",
       "true false C stack overflow"},
  };
  for (const auto& [source, expected] : cases) {
    EXPECT_EQ(run(source), expected) << source;
    EXPECT_EQ(run("return ('abc'):rep(2):gsub('b', 'B')"), "aBcaBc 2");
  }
  EXPECT_EQ(failure("local function f() return 1 + f() end\nf()"), "mod:1: stack overflow");
}

TEST_F(Limits, ScriptsThatAskForTooMuchMemoryAreToldSo) {
  constexpr std::size_t smallMemory = std::size_t{8} << 20;
  state.emplace(ScriptOptions{.limits = {.memoryBytes = smallMemory, .clock = stoppedClock}});
  for (const char* source :
       {"return string.rep('abcdefgh', 1 << 21)", "local t = {} while true do t[#t + 1] = {} end",
        "local s = 'x' while true do s = s .. s end"}) {
    EXPECT_EQ(failure(source), "mod: not enough memory (the scripts may hold 8 MiB in all)")
        << source;
    EXPECT_EQ(run("local t = {} for i = 1, 1000 do t[i] = i end return #t"), "1000");
  }
  EXPECT_EQ(run("return pcall(string.rep, 'abcdefgh', 1 << 21)"), "false not enough memory");
  // What the failed scripts left behind is collected for the next.
  EXPECT_EQ(run("return #string.rep('abcdefgh', 1 << 18)"), "2097152");
}

}  // namespace
}  // namespace marrowick
