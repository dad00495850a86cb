/*
 * Checks the meeting of scripts and game from both sides: scripts read and change the club's
 * records, and the game calls functions that scripts have replaced. Most tests run a chunk and
 * compare the text of its results or its error. Globals last from one run to the next within a
 * state, which many tests rely on, while state.emplace() ends that state and starts a fresh one.
 * The club belongs to the fixture, so it outlives the state.
 */
#include "script/script_fixture.h"

namespace marrowick {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Scripts = ScriptFixture;
using Case = std::pair<const char*, const char*>;

TEST_F(Scripts, TheGamesRecordsBehaveLikeTables) {
  // Fees come out in key order because they live in a std::map, which makes "a1b2" predictable.
  // Whole numbers stored in a Point read back as floats, hence 3.0.
  const Case cases[] = {
      {"return type(c), #c.numbers, c.numbers[4 / 2], c.numbers[4], TheCup", "table 3 1 nil nil"},
      {"return tostring(c) == tostring(TheClub), tostring(c):sub(1, 6)", "true table:"},
      {"return ({[c.members[1]] = 7})[c.members[1]], c.home == c.away", "7 false"},
      {"local s = '' for i, n in ipairs(c.numbers) do s = s .. i .. n end return s", "132132"},
      {"local s = '' for k, n in pairs(c.fees) do s = s .. k .. n end return s", "a1b2"},
      {"return next(c.fees, 'b'), next(c.fees)", "nil a 1"},
      {"for k in next, c.fees do c.fees[k] = nil next(c.fees) end return next(c.fees)", "nil"},
      {"table.sort(c.numbers) return table.concat(c.numbers, '-')", "1-2-3"},
      {"table.insert(c.numbers, 9) table.insert(c.numbers, 1, 8) return table.unpack(c.numbers)",
       "8 3 1 2 9"},
      {"pcall(table.insert, c.numbers, 1, 'x') return table.unpack(c.numbers)", "3 1 2"},
      {"return table.remove(c.spots, 1).x, table.remove(c.spots).x, #c.spots", "3.0 2.0 1"},
      {"table.sort(c.spots, function(a, b) return a.x < b.x end) "
       "return c.spots[1].x, c.spots[2].x, c.spots[3].x",
       "1.0 2.0 3.0"},
      {"local t = {} c.members[1].own = t return c.members[1].own == t", "true"},
      {"numbersOf(c)[1] = 5 numbersOf()[2] = 6 return table.unpack(c.numbers)", "5 6 2"},
      {"mine = addScore(c, 2) return mine, addScore == addScore", "2 true"},
  };
  for (const auto& [source, expected] : cases) {
    // The cases change the records, so each starts from the same ones, with c kept as a global for
    // the next run. The score is not reset: only the last case adds to it, and gets 0 + 2.
    run("c = TheClub c.numbers = {3, 1, 2} c.fees = {a = 1, b = 2} c.members = {{name = 'Ada'}} "
        "c.spots = {{x = 3}, {x = 1}, {x = 2}}");
    EXPECT_EQ(run(source), expected) << source;
  }
}

TEST_F(Scripts, EveryFailureNamesTheModAndTheLine) {
  const Case cases[] = {
      {"x = = 1", "unexpected symbol"},
      {"error('plain', 0)", "plain"},
      {"error({})", "table"},
      {"error()", "nil"},
      {"addScore(TheClub, 'two')", "addScore: argument 2: expected an integer"},
      {"addScore(Log, 1)", "argument 1"},
      {"addScore(nil, 1)", "expected a table, got nil"},
      {"addScore(TheClub, 2 ^ 40)", "within range"},
      {"addScore = 5", "expected a function"},
      {"return numberAt(TheClub, 9)", "range"},
      {"TheClub.home.x = 0 / 0", "a finite number"},
      {"TheClub.numbers[5] = 1", "out of range"},
      {"TheClub[nil] = 1", "no such field"},
      {"TheClub.members = {print}", "expected a table, got a function"},
      {"table.insert(TheClub.numbers, 7, 1)", "out of bounds"},
      {"table.remove(TheClub.numbers, math.mininteger)", "out of bounds"},
      {"next(TheClub, 'nothing')", "invalid key"},
      {"pairs(TheClub)(5)", "bad argument"},
      {"Log.lines[1] = ''", "cannot be changed"},
      {"TheClub.spots = {{}} local s = TheClub.spots[1] TheClub.spots = {} return s.x",
       "no longer exists"},
      {"local t = {} t[1] = t tableClone(t)", "contains itself"},
      {"local function f() return 1 + f() end f()", "stack overflow"},
      {"local function f() findFirst({1}, f) end f()", "stack overflow"},
      {"local function f() return f() end f()", "without end"},
  };
  for (const auto& [source, message] : cases) {
    EXPECT_THAT(failure(std::string("\n") + source),
                AllOf(StartsWith("mod:2:"), HasSubstr(message)))
        << source;
  }
  // The state still works after all these failures, and none of the failed calls touched the
  // score: 0 + 1 is 1.
  EXPECT_EQ(run("return addScore(TheClub, 1)"), "1");
}

TEST_F(Scripts, AReplacementServesTheGameUntilTheStateEnds) {
  // The originals are saved first, since calling addScore by name inside its replacement would
  // call the replacement again.
  run(R"(local previous, previousNumbers = addScore, numbersOf
         function addScore(club, points) return previous(club, points * 10) end
         function numbersOf(...) return previousNumbers(...) end)");
  Club visitors;
  EXPECT_EQ(addScore(visitors, 2), 20);
  // Comparing addresses shows that the reference survives the trip through Lua: the game gets the
  // club's own vector, not a copy.
  EXPECT_EQ(&numbersOf(&visitors), &visitors.numbers);
  // Ending the state takes its replacements with it, so the next call adds a plain 2 to the 20.
  state.emplace();
  EXPECT_EQ(addScore(visitors, 2), 22);
}

TEST_F(Scripts, AFailingReplacementIsShownAndTheGameGoesOn) {
  // The result 'many' is no integer, so the error is logged and the game's own body adds the
  // point: 0 + 1.
  run("\nfunction addScore() return 'many' end");
  EXPECT_EQ(addScore(*club, 1), 1);
  // The endless tail call is cut off by the instruction limit, as the fixture's clock stands
  // still; the body then makes 1 + 1.
  run("\nlocal function again() return again() end addScore = again");
  EXPECT_EQ(addScore(*club, 1), 2);
  EXPECT_THAT(log->errors,
              ElementsAre(StartsWith("mod:2: addScore: result:"), StartsWith("mod:2:")));
}

TEST_F(Scripts, ALentRecordIsTheSameKeyInEachCallAndAnErrorBetweenThem) {
  run(R"(calls = {}
         function addScore(club) kept = club calls[club] = (calls[club] or 0) + 1 return calls[club] end)");
  // This club is not the installed one, so scripts may use it only while a call lends it. The
  // count reaches 2 only if both calls pass the same table key.
  Club visitors;
  addScore(visitors, 0);
  EXPECT_EQ(addScore(visitors, 0), 2);
  EXPECT_THAT(failure("return kept.score"), HasSubstr("no longer exists"));

  // The installed club stays reachable between calls, and TheClub is the same key as the argument:
  // calls[held] is 2. The replacement never adds points, so the score stays 0.
  addScore(*club, 0);
  run("held = TheClub");
  addScore(*club, 0);
  EXPECT_EQ(run("return held.score, calls[held]"), "0 2");
}

TEST_F(Scripts, WhatOutlivesTheStateOnlyGivesErrors) {
  run("TheClub.members = {{own = {1}, rate = function(m, n) return n + #TheClub.members end}}");
  const Member& member = *club->members.at(0);
  // The function stored by the script is called from C++: 4 plus one member is 5.
  EXPECT_EQ(member.rate(member, 4), 5);

  state.emplace();
  // The member lives on in the club, but its function went with the old state, so the call logs an
  // error and yields 0. Its extra field own fails likewise when the new state reads it.
  EXPECT_EQ(member.rate(member, 4), 0);
  EXPECT_THAT(log->errors, ElementsAre(HasSubstr("no longer loaded")));
  EXPECT_THAT(failure("return TheClub.members[1].own[1]"), HasSubstr("no longer loaded"));
}

TEST_F(Scripts, ProxiesAndHandlesSurviveCollection) {
  // Each pass replaces the only member, leaving the old one to the script's references. Every
  // hundredth is kept as a key beside its function, 30 in all, and counts only if its own table
  // and its function still agree on i.
  EXPECT_EQ(run(R"(local seen, count = {}, 0
    for i = 1, 3000 do
      TheClub.members = {{name = i, own = {i}, rate = function() return i end}}
      if i % 100 == 0 then seen[TheClub.members[1]] = TheClub.members[1].rate end
    end
    for member, rate in pairs(seen) do if member.own[1] == rate() then count = count + 1 end end
    return count)"),
            "30");
}

TEST_F(Scripts, TheSandboxLeavesNoWayOut) {
  // The names are sorted because pairs promises no order. The list is exact, so a new global that
  // pairs can see must be added here; TheClub and the game's functions are reachable but not
  // listed.
  EXPECT_EQ(run(R"(local names = {}
                   for name in pairs(_ENV) do names[#names + 1] = name end
                   table.sort(names)
                   return table.concat(names, ' '))"),
            "_VERSION assert error help ipairs math next pairs pcall print select string table "
            "tableClone tonumber tostring type warn xpcall");

  const char* const escapes[] = {
      "string.dump",
      "('').dump",
      "('').__index",
      "_ENV._G",
      "_ENV.__index",
      "TheClub.__gc",
      "tableClone(_ENV.string).dump",
      "select(2, pcall(error, _ENV)).load",
      "(function() local _ENV = {} return io end)()",
      "createDbg",
      "dbg()",
  };
  for (const char* escape : escapes) {
    // The parentheses cut the results to exactly one value, so even a call that returns nothing
    // gives "nil" instead of an empty text.
    EXPECT_EQ(run(std::string("return (") + escape + ")"), "nil") << escape;
  }
  EXPECT_EQ(run("return isDebuggerAvailable()"), "false");
  // An escape byte followed by "Lua" is how precompiled chunks begin.
  EXPECT_THAT(failure("\x1bLuaT"), AllOf(StartsWith("mod:"), HasSubstr("binary chunk")));
}

TEST_F(Scripts, TheDebuggerLiftsOnlyPartOfTheSandbox) {
  // A terminal that has ended lets each break go on at once.
  state.emplace(ScriptOptions{
      .debugger = DebuggerTerminal{.readLine = [] { return std::optional<std::string>(); },
                                   .writeLine = [](std::string_view) {}}});
  EXPECT_EQ(run("return #{debug, io, os, require, load, setmetatable, getmetatable, rawget, "
                "rawequal}, load('return isDebuggerAvailable()')()"),
            "9 true");
  // The values are checked directly, as each of these names must still read as nil with the
  // debugger on.
  EXPECT_THAT(state->run("mod",
                         "return _G, collectgarbage, coroutine, dofile, loadfile, package, "
                         "rawlen, rawset, utf8"),
              Each(Value()));
  // load returns nil and a message instead of raising an error, so this looks at the results,
  // whereas require below raises one.
  EXPECT_THAT(run("return load('\\27LuaT', 'chunk', 'b')"), HasSubstr("binary chunk"));
  EXPECT_THAT(failure("require 'no.such.module'"), HasSubstr("not found"));
}

}  // namespace
}  // namespace marrowick
