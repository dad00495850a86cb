// Whatever the game itself holds in a field, a script can write back: a range or a check that
// refuses a value the game reached would stop a mod that only reads a record and stores it again.
// Through whole campaigns and every developer aid, each plain field that the records describe is
// read and written back as it was, and each operation that takes a ranged number is called with
// the numbers that the game holds. After each game the campaign is also one that loading takes.

#include <algorithm>
#include <chrono>
#include <sstream>

#include "engine/engine.h"
#include "game_support/campaign_driver.h"
#include "match/hud/scoreboard.h"
#include "screens/season/season_view.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/teams_view.h"
#include "season/progress/achievements.h"
#include "season/progress/consistency.h"
#include "season/progress/saves.h"
#include "season/schedule/league.h"
#include "season/season.h"

namespace marrowick {
namespace {

using testing::IsEmpty;

// The walk goes through the fields as scripts see them, which are those of the records'
// descriptions. A field that is read-only says so and is passed over; any other refusal is a fault.
constexpr std::string_view walker = R"(
function roundTrip(roots)
  local seen, faults = {}, {}
  local function fault(path, message) faults[#faults + 1] = path .. ': ' .. tostring(message) end
  local function walk(record, path)
    if seen[record] then return end
    seen[record] = true
    local ok, message = pcall(function()
      for key, value in pairs(record) do
        local name = path .. '.' .. tostring(key)
        local kind = type(value)
        if kind == 'table' then
          walk(value, name)
        elseif kind == 'number' or kind == 'string' or kind == 'boolean' then
          local written, refusal = pcall(function() record[key] = value end)
          if not written and not tostring(refusal):find('cannot be changed', 1, true) then
            fault(name .. ' = ' .. tostring(value), refusal)
          elseif record[key] ~= value then
            fault(name, 'became ' .. tostring(record[key]) .. ' from ' .. tostring(value))
          end
        end
      end
    end)
    if not ok then fault(path, message) end
  end
  for _, root in ipairs(roots) do
    if root[2] then walk(root[2], root[1]) end
  end

  local level = Season.level
  local calls = {
    function() getShotclockStart(level.initialShotClock or level.shotClock, level.index) end,
    function() getShotclockStart(level.shotClock, level.index) end,
    function() getFullSeasonShotclockStart(level.index) end,
    function() increaseDuringSeason(5, level.draw, Season.currentFixture) end,
  }
  if Game then
    calls[#calls + 1] = function()
      local clock = Game.gameClock
      getSecondsAndPeriod({minutesToPlay = clock.minutesToPlay, secondsPassed = clock.secondsPassed}, false)
    end
    for _, side in ipairs({Game.player, Game.enemy}) do
      for _, card in ipairs(side.hand) do
        for _, param in pairs(card.params) do
          calls[#calls + 1] = function() createParamPoints(param.value) end
        end
      end
    end
  end
  for number, call in ipairs(calls) do
    local ok, message = pcall(call)
    if not ok then fault('call ' .. number, message) end
  end
  for _, line in ipairs(faults) do print('FAULT ' .. line) end
end
)";

class RoundTrip : public CampaignDriver {
 protected:
  // A walk over every record is one long entry into the scripts, as no mod's would be, and the
  // sanitizers make it slower still.
  RoundTrip()
      : CampaignDriver(Options{
            .scriptLimits = {.instructions = 4'000'000'000, .time = std::chrono::minutes(1)}}) {}

  void SetUp() override { defineWalker(); }

  void defineWalker() {
    std::string code(walker);
    std::ranges::replace(code, '\n', ' ');
    console("EXEC:" + code);
  }

  enum class Roots { ofCampaign, all };

  /// Every plain field of the campaign, the match, the engine with its screens and the events is
  /// written back as it was read; with all roots, also those of the catalogue, the teams file and
  /// the engine's other records, which no game changes.
  void expectEveryFieldWritesBack(std::string_view step, Roots roots = Roots::all) {
    SCOPED_TRACE(step);
    std::string list =
        "{'Season', Season}, {'Game', Game}, {'Engine', Engine}, {'RewardEvents', RewardEvents}, "
        "{'Achievements', Achievements}, {'Tutorial', Tutorial}, {'Links', Links}, "
        "{'TrailerCards', TrailerCards}, {'Log', Log}";
    if (roots == Roots::all) {
      list +=
          ", {'Cards', Cards}, {'Teams', Teams}, {'Hints', Hints}, {'Keyboard', Keyboard}, "
          "{'Controllers', Controllers}, {'ActionKeys', ActionKeys}, {'Languages', Languages}, "
          "{'Platforms', Platforms}";
    }
    const std::string printed = console("EXEC:roundTrip({" + list + "})");
    std::vector<std::string> faults;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("FAULT ")) faults.push_back(line.substr(6));
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_THAT(takeErrors(), IsEmpty());
  }

  /// The sanitizers make a walk slow, so there only the first game and those of the playoffs are
  /// looked at, and the tabs are not.
  static bool isLookedAt() {
#if defined(__SANITIZE_ADDRESS__)
    const int day = season().currentFixture.ordinal();
    return day == 1 || day > getNumberOfSeasonFixtures();
#else
    return true;
#endif
  }

  /// A whole game, looked at when it begins, at its first break and once it is over.
  void playWatchedGame(Result result) {
    const bool isLooked = isLookedAt();
    season().competition.len = 1;
    tipOff();
    if (isLooked) {
      expectEveryFieldWritesBack(
          "at the tip-off of fixture " + std::to_string(season().currentFixture.ordinal()),
          Roots::ofCampaign);
    }
    Participant& winner = result == Result::win ? *currentGame().player : *currentGame().enemy;
    winner.score = 80;
    setScoreDelayed(winner);
    playPeriod(controls);
    if (isLooked) expectEveryFieldWritesBack("at the first break", Roots::ofCampaign);
    leaveRewards(controls);
    playMatch(controls);
    leaveRewards(controls);
    if (isLooked) expectEveryFieldWritesBack("after the game", Roots::ofCampaign);
    expectLoadable();
  }

  /// The campaign as it stands is one that loading a save of it would take.
  static void expectLoadable() {
    EXPECT_EQ(findSeasonFault(), std::nullopt);
  }

  void lookAtTheTabs() {
#if defined(__SANITIZE_ADDRESS__)
    return;
#endif
    for (const char* tab : {"Standings", "Bracket", "Top Players", "Matches"}) {
      if (!shows(tab)) continue;
      pressButton(tab);
      expectEveryFieldWritesBack(tab, Roots::ofCampaign);
    }
  }
};

TEST_F(RoundTrip, BeforeAnyCampaign) {
  expectEveryFieldWritesBack("the main menu");
}

TEST_F(RoundTrip, ThroughALeagueAndItsPlayoffsToTheTrophyRoom) {
  achieve("win", true);
  startInRegion("Oceania");
  enter(CompetitionKind::season);
  expectEveryFieldWritesBack("the season's start");
  while (!shows("CHAMPIONS")) {
    playWatchedGame(Result::win);
    if (season().currentFixture.ordinal() == getNumberOfSeasonFixtures()) lookAtTheTabs();
  }
  expectEveryFieldWritesBack("the victory screen");
  expectLoadable();
  pressButton("Continue");
  expectEveryFieldWritesBack("the trophy room");
}

TEST_F(RoundTrip, ThroughATournamentLostAndReviewed) {
  startInRegion("Europe");
  enter(CompetitionKind::tournament);
  playWatchedGame(Result::win);
  lookAtTheTabs();
  playWatchedGame(Result::loss);
  expectEveryFieldWritesBack("the defeat screen");
  expectLoadable();
  pressButton("Review competition");
  lookAtTheTabs();
}

TEST_F(RoundTrip, ThroughACustomGameWithSimulatedDays) {
  startInRegion("Custom game");
  expectEveryFieldWritesBack("the custom game's settings");
  pressButton("Confirm");
  expectEveryFieldWritesBack("the team selection");
  pickTeamsAndLevel({0});
  while (isRegularSeason()) playWatchedGame(Result::win);
  playWatchedGame(Result::win);
  playWatchedGame(Result::win);
  pressButton("Current");
  pressButton("Simulate");
  expectEveryFieldWritesBack("a simulated day");
  expectLoadable();
}

// Without a league, in the semi-finals, where every team is a human's: each game is between two.
TEST_F(RoundTrip, WhenTwoHumanTeamsMeet) {
  startInRegion("Custom game");
  const MenuItems& rows = cupView().customMenu->items;
  for (const Index row : {0, 2, 2}) click(rows.at(row)->button1);
  pressButton("Confirm");
  pickTeamsAndLevel({0, 1, 2, 3});
  playWatchedGame(Result::win);
}

TEST_F(RoundTrip, AfterALoadedSave) {
  startInRegion("Latin America");
  enter(CompetitionKind::tournament);
  playWatchedGame(Result::win);
  const std::string header = readSlotHeader(engine().saveSlot).value();
  restart();
  defineWalker();
  pressButton("Play");
  pressButton(header);
  expectEveryFieldWritesBack("the loaded campaign");
}

TEST_F(RoundTrip, InTheTeamEditor) {
  for (const char* button : {"Team Editor", "Edit teams", "North America"}) pressButton(button);
  click(teamsView().teams.front()->actorID);
  expectEveryFieldWritesBack("a team's deck");
}

// The schedule of the shot clock steps the game day over the playoffs before their fixtures exist.
TEST_F(RoundTrip, AfterTheShotClocksSchedule) {
  achieve("win", true);
  startInRegion("Oceania");
  enter(CompetitionKind::season);
  console("EXEC:shotclockTest()");
  expectEveryFieldWritesBack("the schedule's last step");
  pressButton("Play next game");
  expectEveryFieldWritesBack("the season screen past the fixtures");
}

TEST_F(RoundTrip, AfterEachDeveloperAid) {
  const char* aids[] = {"testMatch()",         "testMatch(7)",       "testEvent(7)",
                        "testEvent(11)",       "testEvent(24)",      "testLevelScreen()",
                        "testVictoryScreen()", "testDefeatScreen()", "testCardUnlock(6)",
                        "shotclockTest()",     "playTrailer(1, 2)"};
  for (const char* aid : aids) {
    console(std::string("EXEC:") + aid);
    settle();
    expectEveryFieldWritesBack(aid);
  }
}

}  // namespace
}  // namespace marrowick
