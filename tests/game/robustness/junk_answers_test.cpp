// A seeded fuzz of mods that replace the game's operations with ones that answer junk. The game
// refuses what it cannot use, plays on, and works as before once its own operations are back.
// MARROWICK_JUNK_ROUNDS lengthens the visit, MARROWICK_JUNK_AT_ONCE sets how many are replaced
// together and MARROWICK_JUNK_SEED which; the disabled Replay plays one round again by its names.

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "app/tools/test_screens.h"
#include "core/lists.h"
#include "core/scripting/globals.h"
#include "core/text.h"
#include "engine/input/locks.h"
#include "engine/lifecycle.h"
#include "game_support/campaign_driver.h"
#include "match/hud/hud.h"
#include "match/match_screen.h"
#include "platform/scene/timeline.h"
#include "screens/season/matches_tab.h"
#include "screens/season/season_screen.h"
#include "screens/season/season_view.h"
#include "screens/setup/competition_screen.h"
#include "season/progress/achievements.h"
#include "season/progress/honours.h"
#include "season/progress/saves.h"
#include "season/schedule/league.h"
#include "season/schedule/results.h"
#include "season/schedule/simulation.h"
#include "season/season.h"
#include "support/core_fixture.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

/// The last is a league's last day, whose end brings the season's achievements and the playoffs.
enum class State { menu, match, seasonScreen, leagueEnd };
constexpr State allStates[] = {State::menu, State::match, State::seasonScreen, State::leagueEnd};
const char* const stateNames[] = {"the menu", "a match", "the season screen", "a league's end"};

int fromEnvironment(const char* name, int usual) {
  const char* text = std::getenv(name);
  return text ? std::max(1, std::atoi(text)) : usual;
}

constexpr int usualRounds = 6;
/// Enough, over the rounds of the four states, for each operation to be replaced once.
constexpr int usualAtOnce = 42;
/// Longer than any round takes under the sanitizers, by far.
const std::chrono::seconds longestRound{fromEnvironment("MARROWICK_JUNK_PATIENCE", 30)};

constexpr std::string_view libraryWords[] = {
    "array::at",         "vector::_M_range_check", "map::at",      "bad optional access",
    "bad_function_call", "basic_string::",         "out_of_range", "stoi"};

/// Each operation of the list of globals, as "TFilter.isType" or "Engine.setVisibleScreen".
std::vector<std::string> operationNames() {
  // These would stop at the debugger's prompt, start the game anew, or take long.
  const std::vector<std::string> left = {"initOnce", "onMenuDebuggerEnable", "screenshotAllCards"};
  std::vector<std::string> names;
  for (const std::string& line : listGameGlobals()) {
    const std::size_t open = line.find('(');
    if (open == std::string::npos || line.find(':') < open) continue;
    std::string name = line.substr(0, open);
    if (!holds(left, name)) names.push_back(std::move(name));
  }
  return names;
}

/// What a careless replacement answers.
Values junk(int kind) {
  switch (kind % 6) {
    case 0: return {5};
    case 1: return {};
    case 2: return {makeTable({}), makeTable({})};
    case 3: return {"junk"};
    case 4: return {makeTable({{1, 5}, {2, "junk"}, {"x", makeTable({})}, {"team", 17}})};
    default: return {-1, Value(), "", 0.5};
  }
}

/// Stops the run, naming what was replaced, when a round does not come to its end.
class Watchdog {
 public:
  Watchdog() : thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void startRound(std::string description) {
    const std::lock_guard lock(mutex_);
    description_ = std::move(description);
    ++round_;
    changed_.notify_all();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      const int round = round_;
      if (!changed_.wait_for(lock, longestRound, [&] { return done_ || round_ != round; })) {
        std::cerr << "The game hangs with these replaced: " << description_ << std::endl;
        std::abort();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string description_;
  int round_ = 0;
  bool done_ = false;
  std::thread thread_;
};

class JunkAnswers : public CampaignDriver {
 protected:
  void reach(State state) {
    // The campaign starts in an empty slot.
    for (const auto& file : std::filesystem::directory_iterator(userDirectory().path())) {
      if (file.path().filename().string().starts_with("slot")) std::filesystem::remove(file);
    }
    restart();
    settle();
    if (state == State::match) {
      testMatch(std::nullopt);
      settle();
    } else if (state == State::seasonScreen) {
      startInRegion("Europe");
      choose(cupView().mainButton, controls);
      pickTeamsAndLevel({0});
    } else if (state == State::leagueEnd) {
      achieve("win", true);  // Which opens the leagues.
      startInRegion("Africa");
      enter(CompetitionKind::season);
      stageLastLeagueDay();
    }
    expectNoErrors("reaching the state");
  }

  /// Every game is played up to the league's last day, and so is the human game of that day,
  /// which the human team wins.
  static void stageLastLeagueDay() {
    Season& campaign = season();
    const auto lastDay = static_cast<std::size_t>(getNumberOfSeasonFixtures() - 1);
    for (std::size_t day = 0; day <= lastDay; ++day) {
      for (const MatchupPtr& game : campaign.fixture(day).games) {
        if (!campaign.hasHuman(*game)) {
          if (day < lastDay) simulateGame(*game);
          continue;
        }
        const bool homeWins = campaign.isHuman(game->home);
        addPlayerStats(game->home, homeWins ? 81 : 78, game->away);
        addPlayerStats(game->away, homeWins ? 78 : 81, game->home);
        updateTeamStats(*game, homeWins ? 81 : 78, homeWins ? 78 : 81);
      }
    }
    campaign.currentFixture = lastDay;
  }

  static void replace(const std::string& name, const Value& function) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return gameGlobals()->set(name, function);
    global(name.substr(0, dot)).asTable()->set(name.substr(dot + 1), function);
  }

  /// Until the screen is still, or long enough for a screen that never will be.
  void letItPlay() {
    constexpr int longestWait = 120;
    current<Timeline>().allowLongRunning(true);
    for (int second = 0; second < longestWait && !current<Timeline>().isIdle(); ++second) {
      stepBy(1);
    }
    step();
    current<Lifecycle>().quitRequested = false;
  }

  /// Some of what a player does next, whatever happened before.
  void playOn(State state) {
    const auto attempt = [&](std::string_view what, const std::function<void()>& action) {
      try {
        action();
        letItPlay();
      } catch (const std::exception& failure) {
        expectPlain(what, failure.what());
      }
    };
    // A target that is not on screen throws as it is found.
    const auto clickOn = [&](std::string_view what, const auto& target) {
      attempt(what, [&] { clickWithoutSettling(target); });
    };
    const auto pressKey = [&](std::string_view what, std::string_view key) {
      attempt(what, [&] { pressWithoutSettling(key); });
    };
    if (state == State::menu) {
      clickOn("the settings", "Settings");
      pressKey("back", "ESC");
      clickOn("play", "Play");
      return;
    }
    if (state == State::seasonScreen || state == State::leagueEnd) {
      rebuildTheSeasonScreen(attempt);
      if (state == State::leagueEnd) {
        attempt("the season's achievements", [] {
          checkSeasonAchievements();
          achieveTopPlayer(Stat::pts, "shot");
        });
        attempt("the end of the league", [] { simulateAllGames(true, false); });
        rebuildTheSeasonScreen(attempt);
      }
      clickOn("the matches", "Matches");
      clickOn("the current fixture", "Current");
      clickOn("the next game", "Play");
      attempt("a save", [&] { saveGame(); });
      return;
    }
    attempt("a play", [&] {
      const Pile hand = currentGame().player->hand;
      if (!hand.empty()) clickWithoutSettling(hand.front()->actorID);
    });
    clickOn("the pile view", matchHud().iconDrawPilePlayer.gfx);
    pressKey("back", "ESC");
    clickOn("End turn", matchScreen().endTurnButton.id);
    clickOn("Auto play", matchScreen().autoPlayButton.id);
    attempt("a save", [&] { saveGame(); });
    clickOn("the settings", matchScreen().settingsButton);
    pressKey("back", "ESC");
  }

  /// Builds it anew, then shows each tab, a table of players besides the tracked one, and the
  /// fixtures that stand for the rest: the first, those around the current one, and the last.
  template <class Attempt>
  void rebuildTheSeasonScreen(const Attempt& attempt) {
    attempt("the season screen built anew", [] {
      createSeasonScreen(false);
      showSeasonScreen();
    });
    for (const auto& tab : std::vector(seasonView().tabs)) {
      attempt("a tab", [&] { clickWithoutSettling(tab->buttonID); });
      const auto other = tab->buttonStatIDs.find(Stat::rebounds);
      if (other == tab->buttonStatIDs.end()) continue;
      attempt("a table of players", [&] { clickWithoutSettling(other->second); });
    }
    if (season().fixtures.empty()) return;
    const std::size_t current = season().currentFixture;
    const std::size_t last = season().fixtures.size() - 1;
    for (const std::size_t fixture : {std::size_t{0}, current - 1, current, current + 1, last}) {
      if (fixture <= last) attempt("a fixture", [&] { showFixture(fixture); });
    }
  }

  /// With the game's own operations back, the state works as before.
  void expectItWorks(State state) {
    reach(state);
    if (state == State::match) {
      Participant& player = *currentGame().player;
      const std::size_t held = player.hand.size();
      click(matchScreen().endTurnButton.id);
      runUntil([&] { return !isInputLocked() || hasQuit(); });
      EXPECT_NE(player.hand.size() + held, 0u);
    } else if (state == State::seasonScreen) {
      pressButton("Matches");
      EXPECT_TRUE(shows("Current"));
    } else if (state == State::leagueEnd) {
      EXPECT_THAT(simulateAllGames(true, false), testing::ElementsAre(0));
      EXPECT_TRUE(isOnTop(ScreenId::season));
      EXPECT_TRUE(shows("Current"));
    } else {
      click("Settings");
      EXPECT_TRUE(shows("Sound"));
    }
    expectNoErrors("playing on with the game's own operations");
  }

  void expectPlain(std::string_view what, std::string_view message) {
    for (const std::string_view words : libraryWords) {
      EXPECT_THAT(std::string(message), testing::Not(testing::HasSubstr(std::string(words))))
          << what << ", with these replaced: " << replaced_;
    }
  }

  /// MARROWICK_JUNK_VERBOSE shows them.
  void takeRefusals() {
    for (const std::string& error : takeErrors()) {
      expectPlain("the error line", error);
      if (std::getenv("MARROWICK_JUNK_VERBOSE")) std::cerr << error << "\n";
    }
  }

  void expectNoErrors(std::string_view when) {
    const std::vector<std::string> errors = takeErrors();
    EXPECT_THAT(errors, testing::IsEmpty()) << when << ", after " << replaced_;
  }

  /// Plays on with what `replaced_` names replaced, then with the game's own again.
  void playTheRound(State state, Watchdog& watchdog) {
    watchdog.startRound(replaced_);
    playOn(state);
    takeRefusals();
    resetGameGlobals();
    watchdog.startRound("the game's own, after " + replaced_);
    expectItWorks(state);
  }

  std::string replaced_;
};

TEST_F(JunkAnswers, AreRefusedAndTheGamePlaysOnAndWorksOnceTheyAreGone) {
  const int rounds = fromEnvironment("MARROWICK_JUNK_ROUNDS", usualRounds);
  const int atOnce = fromEnvironment("MARROWICK_JUNK_AT_ONCE", usualAtOnce);
  std::vector<std::string> names = operationNames();
  ASSERT_THAT(names, testing::IsSupersetOf({"moveCard", "TFilter.isType", "createTeamBox",
                                            "Engine.setVisibleScreen"}));
  Random dice(fromEnvironment("MARROWICK_JUNK_SEED", 20));
  Watchdog watchdog;
  std::size_t next = names.size();
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    for (const State state : allStates) {
      reach(state);
      replaced_ = stateNames[static_cast<int>(state)];
      for (int count = 0; count < atOnce; ++count) {
        if (next == names.size()) {
          // Not by the game's generator, which may be among the replaced.
          for (std::size_t left = names.size(); left >= 2; --left) {
            std::swap(names[left - 1], names[dice.between(0, static_cast<int>(left) - 1)]);
          }
          next = 0;
        }
        const std::string& name = names[next++];
        const int kind = dice.between(0, 5);
        replace(name, makeFunction([kind](const Values&) { return junk(kind); }));
        replaced_ += fmt::format(", {}:{}", name, kind);
      }
      playTheRound(state, watchdog);
    }
  }
}

/// Replays what MARROWICK_JUNK names, as "a match, moveCard:1, TFilter.isType:0".
TEST_F(JunkAnswers, DISABLED_Replay) {
  const char* const given = std::getenv("MARROWICK_JUNK");
  ASSERT_TRUE(given);
  const std::vector<std::string> parts = splitString(given, ", ");
  const auto state = static_cast<State>(std::ranges::find(stateNames, parts.at(0)) - stateNames);
  reach(state);
  replaced_ = given;
  for (std::size_t part = 1; part < parts.size(); ++part) {
    const std::size_t colon = parts[part].rfind(':');
    const int kind = std::stoi(parts[part].substr(colon + 1));
    replace(parts[part].substr(0, colon),
            makeFunction([kind](const Values&) { return junk(kind); }));
  }
  Watchdog watchdog;
  playTheRound(state, watchdog);
}

}  // namespace
}  // namespace marrowick
