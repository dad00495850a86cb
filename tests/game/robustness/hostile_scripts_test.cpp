// Every global that scripts are offered, called with what a careless or hostile script might pass,
// and the fields of the game's records written with the same, on the main menu, in a test match and
// on a tournament's season screen. Each call is done or refused in the game's own words, and then
// the game plays on: a play, End turn, the computer's turn, the next game, a save.
//
// MARROWICK_HOSTILE_CALLS sets how many calls each operation gets (a longer soak by hand), and
// MARROWICK_HOSTILE_SEED the seed.

#include <cstdlib>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/installed.h"
#include "core/lists.h"
#include "core/random.h"
#include "core/scripting/globals.h"
#include "engine/lifecycle.h"
#include "engine/scene/transitions.h"
#include "game_support/campaign_driver.h"
#include "rules/match/game.h"
#include "rules/play/timekeeping.h"
#include "rules/play/turns.h"
#include "screens/setup/competition_screen.h"
#include "season/progress/saves.h"

namespace marrowick {
namespace {

using testing::HasSubstr;

/// Each of these ends the run or acts outside the game, as it is meant to.
constexpr std::string_view leftAlone[] = {
    "rkQuit",                // ends the program
    "onMenuQuit",            // ends the program
    "rkRestartEngine",       // ends the run, scripts and all, and starts another
    "onMenuDebuggerEnable",  // waits at the debugger's prompt for a developer
    "screenshotAllCards",    // writes an image file of every card
};

/// What the C++ library says, which a script or a player must never read.
constexpr std::string_view libraryWords[] = {
    "array::at", "_M_range_check", "map::at",   "bad optional", "bad_function_call", "out_of_range",
    "vector::",  "basic_string",   "bad_alloc", "bad_variant",  "logic_error"};

/// Lua expressions, some of which are only what they claim to be in some states.
constexpr std::string_view hostileValues[] = {
    "nil",
    "true",
    "false",
    "0",
    "-1",
    "1",
    "2",
    "3",
    "2147483647",
    "-2147483648",
    "2^53",
    "0/0",
    "1/0",
    "-1/0",
    "0.5",
    "''",
    "'dunk'",
    "{}",
    "{{}}",
    "{name = 'x'}",
    "{team = 99, points = 'x'}",
    "function() end",
    "function() return 5 end",
    "Cards.dunk",
    "Season",
    "Season.teams[1]",
    "Season.fixtures[1]",
    "Engine",
    "Game",
    "Game and Game.player",
    "Game and Game.player.hand[1]",
    "Game and Game.player.hand",
};

/// Records whose every field is written, where they exist.
constexpr std::string_view writtenRecords[] = {
    "Cards.block",
    "Game",
    "Game and Game.enemy",
    "Game and Game.enemy.hand[1]",
    "Game and Game.gameClock",
    "Season.teams[2]",
    "Season.fixtures[#Season.fixtures]",
    "Engine.screens.season",
};

/// Numbers and texts that a field may be written with; functions would only replace operations.
constexpr std::string_view writtenValues[] = {"nil",         "true", "0",    "-1",    "2147483647",
                                              "-2147483648", "2^53", "0/0",  "1/0",   "''",
                                              "{}",          "{{}}", "Game", "Season"};

int fromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

struct Operation {
  std::string name;
  int parameters = 0;
};

/// The committed list's operations, as `listGameGlobals` gives them: "name(a, b) -> c".
std::vector<Operation> operations() {
  std::vector<Operation> found;
  for (const std::string& line : listGameGlobals()) {
    const std::size_t open = line.find('(');
    const std::size_t colon = line.find(": ");
    if (open == std::string::npos || (colon != std::string::npos && colon < open)) continue;
    Operation operation{line.substr(0, open)};
    if (std::ranges::find(leftAlone, operation.name) != std::end(leftAlone)) continue;
    const std::string parameters = line.substr(open + 1, line.find(')') - open - 1);
    if (!parameters.empty()) operation.parameters = 1 + std::ranges::count(parameters, ',');
    found.push_back(operation);
  }
  return found;
}

enum class State { menu, match, season };

struct Slice {
  State state;
  int part;
};

constexpr int parts = 4;

class HostileScripts : public CampaignDriver, public testing::WithParamInterface<Slice> {
 protected:
  void reach(State state) {
    restart();
    settle();
    if (state == State::match) {
      console("EXEC:testMatch()");
      settle();
    } else if (state == State::season) {
      startInRegion("Europe");
      choose(cupView().mainButton, controls);
      pickTeamsAndLevel({0});
    }
  }

  /// One Lua chunk that makes every call under `pcall`, and prints what each refusal said.
  std::string callsOf(const Operation& operation, Random& dice, int calls) const {
    std::string chunk = "local said = {} local f = " + operation.name + "\n";
    for (int call = 0; call < calls; ++call) {
      std::string arguments;
      // The first calls are given nothing, and then nil for every parameter.
      const int count = call == 0 ? 0 : operation.parameters;
      for (int index = 0; index < count; ++index) {
        const std::string_view value =
            call == 1 ? "nil" : hostileValues[dice.between(0, length(hostileValues) - 1)];
        arguments += ", " + std::string(value);
      }
      chunk += fmt::format(
          "do local ok, e = pcall(f{}) if not ok then said[#said + 1] = tostring(e) end end\n",
          arguments);
    }
    return chunk + "print('REFUSED:' .. table.concat(said, '\\nREFUSED:'))";
  }

  std::string writesOf(std::string_view record, Random& dice) const {
    return fmt::format(
        "local said = {{}} local r = {} if type(r) == 'table' then "
        "local keys = {{}} for k in pairs(r) do keys[#keys + 1] = k end "
        "for _, k in ipairs(keys) do local values = {{{}}} "
        "local ok, e = pcall(function() r[k] = values[{}] end) "
        "if not ok then said[#said + 1] = tostring(e) end end end "
        "print('REFUSED:' .. table.concat(said, '\\nREFUSED:'))",
        record, fmt::join(writtenValues, ", "), dice.between(1, length(writtenValues)));
  }

  static void expectPlainWords(const std::string& said, std::string_view what) {
    for (const auto line : std::views::split(said, '\n')) {
      const std::string_view text(line.begin(), line.end());
      for (const std::string_view words : libraryWords) {
        EXPECT_EQ(text.find(words), std::string_view::npos) << what << ": " << text;
      }
    }
  }

  /// Whatever the scripts have left, the game's own actions must go on working. A script may have
  /// hidden what a player would click, so the game's own handlers are called.
  void playOn(State state) {
    current<Lifecycle>() = {};
    // What a script queued may take as long as it likes; the game's own way past it is this.
    rkAllTransitionsInstant();
    settle();
    takeErrors();
    SCOPED_TRACE("playing on");
    if (state != State::menu && isOnTop(ScreenId::match) && !isGameOver(true)) {
      Game& game = currentGame();
      Participant& player = *game.player;
      const auto affordable = player.hand.findFirst([&](const Card& card) {
        return card.cost >= 0 && card.costToPlay <= player.energyCurrent;
      });
      if (&game.sideToPlay() == &player && affordable) {
        play(game, *affordable, false);
        settle();
        expectNoErrors("a play");
      }
      if (isOnTop(ScreenId::match) && !isGameOver(true) && &game.sideToPlay() == &player) {
        endPlayerTurn(game, player, false);
        settle();
        expectNoErrors("End turn and the computer's turn");
      }
    }
    if (state == State::season && isOnTop(ScreenId::season)) {
      try {
        tipOff();
      } catch (const std::runtime_error&) {
        // A script moved, hid or renamed a button on the way; what the game said is checked below.
      }
      expectNoErrors("the next game");
    }
    saveGame();
    expectNoErrors("a save");
  }

  void expectNoErrors(std::string_view action) {
    for (const std::string& error : takeErrors()) {
      ADD_FAILURE() << action << ": " << error;
    }
  }
};

TEST_P(HostileScripts, AreRefusedInTheGamesOwnWordsAndTheGamePlaysOn) {
  const auto [state, part] = GetParam();
  const int calls = fromEnvironment("MARROWICK_HOSTILE_CALLS", 6);
  const std::uint64_t seed =
      fromEnvironment("MARROWICK_HOSTILE_SEED", 1) * 3 + static_cast<int>(state);
  const std::vector<Operation> all = operations();
  ASSERT_GT(length(all), 800);

  reach(state);
  for (int index = part; index < length(all); index += parts) {
    const Operation& operation = all[index];
    // Each operation's calls are the same whichever others run.
    Random dice(seed ^ std::hash<std::string>()(operation.name));
    const std::string said = console("EXEC:" + callsOf(operation, dice, calls));
    EXPECT_THAT(said, HasSubstr("REFUSED:")) << operation.name;
    expectPlainWords(said, operation.name);
    for (const std::string& error : takeErrors()) expectPlainWords(error, operation.name);
  }
  for (const std::string_view record : writtenRecords) {
    Random dice(seed ^ std::hash<std::string_view>()(record));
    const std::string said = console("EXEC:" + writesOf(record, dice));
    EXPECT_THAT(said, HasSubstr("REFUSED:")) << record;
    expectPlainWords(said, record);
  }
  for (const std::string& error : takeErrors()) expectPlainWords(error, "the writes");
  playOn(state);
}

std::string nameOf(const testing::TestParamInfo<Slice>& info) {
  constexpr std::string_view states[] = {"Menu", "Match", "Season"};
  return fmt::format("{}{}", states[static_cast<int>(info.param.state)], info.param.part);
}

std::vector<Slice> slices() {
  std::vector<Slice> all;
  for (const State state : {State::menu, State::match, State::season}) {
    for (int part = 0; part < parts; ++part) all.push_back({state, part});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(States, HostileScripts, testing::ValuesIn(slices()), nameOf);

}  // namespace
}  // namespace marrowick
