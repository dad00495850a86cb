/*
 * Types lines into the script console and the debugger and compares what they print. The console
 * tests go through evaluate() and completeLine() and read the log. The debugger tests replace the
 * terminal with two lists, one of lines to be read and one of lines written, so a stop inside a
 * running script is answered without waiting. What a test queued but the debugger did not read
 * shows where the script went on.
 */
#include <deque>

#include "core/debugger.h"
#include "script/completion.h"
#include "script/script_fixture.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Lines = std::vector<std::string>;
using ScriptConsole = ScriptFixture;

TEST_F(ScriptConsole, ShowsVariablesRunsFunctionsAndOutlastsErrors) {
  log->lines.clear();
  // A plain name is shown, or called if it is a function, so "greet" and "greet()" print the same.
  // "nothing.more" and "EXEC:)" fail, one when run and one when parsed, and the lines after them
  // still work.
  for (const char* line :
       {"EXEC:TheClub.score = 15 function greet() print('hi', 2.0) end", "TheClub.score", "greet",
        "greet()", "nothing", "nothing.more", "EXEC:)", "", "EXEC:rkLog('a', nil, 3)"}) {
    state->evaluate(line);
  }
  EXPECT_THAT(log->lines, ElementsAre("15 ", "hi 2.0 ", "hi 2.0 ", "nil ", "a [nil] 3 "));
  EXPECT_THAT(log->errors, ElementsAre(StartsWith("console:1:"), StartsWith("console:1:")));

  state->evaluate("help");
  EXPECT_THAT(log->lines, Contains(StartsWith("For a deep table, dumpTable(t, 200)")));
}

TEST_F(ScriptConsole, CompletesCardIdsAndDottedNames) {
  run("Cards = {dunk = 1, freeFood = 1, freeFoodSpecial = 1} own = {screens = {}, screenW = 1}");
  // Several matches complete as far as they agree: "own.s" becomes "own.screen", shared by screens
  // and screenW. A single match gains a dot if it is a table and brackets if it is a function. A
  // name that is already complete reports its type, and "%put" shows that not every command
  // completes card ids.
  const std::tuple<const char*, const char*, Lines> cases[] = {
      {"", "", {}},
      {"%get dun", "%get dunk", {}},
      {"%add freeF",
       "%add freeFood",
       {"Multiple matches for [freeF]: ", "    freeFood ", "    freeFoodSpecial "}},
      {"%get ", "%get ", {}},
      {"%put dun", "%put dun", {}},
      {"TheCl", "TheClub.", {}},
      {"addSc", "addScore()", {}},
      {"TheClub.sc", "TheClub.score", {}},
      {"TheClub.score", "TheClub.score", {"score is a number "}},
      {"own.s", "own.screen", {"Multiple matches for [s]: ", "    screenW ", "    screens "}},
      {"own.screens", "own.screens.", {}},
      {"no.TheClub.zz", "no.TheClub.zz", {}},
  };
  for (const auto& [line, completed, logged] : cases) {
    log->lines.clear();
    EXPECT_EQ(completeLine(line, state->globals()), completed);
    EXPECT_EQ(log->lines, logged) << line;
  }
}

class Debugging : public ScriptFixture {
 protected:
  Debugging() {
    const auto readLine = [this]() -> std::optional<std::string> {
      // The developer takes their time, which is not the script's.
      now += std::chrono::seconds(10);
      // No line left means the end of the input, so a debugger that reads more than the test
      // foresaw gets an answer instead of waiting.
      if (typed.empty()) return std::nullopt;
      std::string line = typed.front();
      typed.pop_front();
      return line;
    };
    const auto writeLine = [this](std::string_view line) { shown.emplace_back(line); };
    // Replaces the fixture's state, since the terminal and the clock are options given at
    // construction. The script's time limit reads the same `now` that readLine moves forward.
    state.emplace(ScriptOptions{.debugger = DebuggerTerminal{readLine, writeLine},
                                .limits = {.clock = [this] { return now; }}});
  }

  std::chrono::steady_clock::time_point now;
  std::deque<std::string> typed;
  Lines shown;
};

TEST_F(Debugging, ShowsTheStackAndWorksOnTheLocalsUntilToldToGoOn) {
  // Five lines are read, which puts the clock forward by 50 seconds, and the loop after dbg()
  // gives a limit that counted them the chance to strike. The typed dbg() opens no second stop,
  // and the assignments reach the real locals: 5 + 20 = 25.
  typed = {"points, bonus, TheClub.score", "missing.x", "dbg()",
           "points = 5 bonus = 20",        "continue",  "unread"};
  EXPECT_EQ(run(R"(local bonus = 10
                   local function total(points)
                     dbg()
                     for _ = 1, 1e4 do end
                     return points + bonus
                   end
                   return (total(2)))"),
            "25");
  EXPECT_THAT(shown, ElementsAre("Stopped at", "    mod:3 in total", "    mod:7",
                                 HasSubstr("continue"), "2 10 0", StartsWith("debugger:1:")));
  EXPECT_THAT(typed, ElementsAre("unread"));
}

TEST_F(Debugging, AnErrorBreaksInWhereItHappenedButOnlyOnce) {
  // The error passes from total() up through the main chunk after "continue", and must not stop
  // again on the way before it reaches the caller.
  typed = {"points", "missing.x", "continue"};
  EXPECT_THAT(failure(R"(local function total(points)
                           error("no points")
                         end
                         total(2))"),
              HasSubstr("mod:2: no points"));
  EXPECT_THAT(shown,
              ElementsAre("mod:2: no points", "Stopped at", "    mod:2 in total", "    mod:4",
                          HasSubstr("continue"), "2", StartsWith("debugger:1:")));

  // A script that catches its own errors is not interrupted.
  shown.clear();
  EXPECT_EQ(run("return (pcall(error, 'caught'))"), "false");
  EXPECT_TRUE(shown.empty());
}

TEST_F(Debugging, AFaultOfTheGameBreaksInAndANoticeDoesNot) {
  // One line is enough, since the report and the trigger together give a single stop. Expressions
  // work there even though no script is running.
  typed = {"1 + 1"};
  rnSetError(ErrorLevel::notice, "saved");
  EXPECT_TRUE(shown.empty());
  reportError("no such card");
  triggerDebug();
  EXPECT_THAT(shown, ElementsAre(HasSubstr("no script"), HasSubstr("continue"), "2"));
}

}  // namespace
}  // namespace marrowick
