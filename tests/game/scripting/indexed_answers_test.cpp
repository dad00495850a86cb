// What a script writes, or a replacement answers, that the game goes on to look up by its place:
// a line, a ranked player, a team, a round, a series, a row of the competition's card. What lies
// beyond the list is refused in plain words, and all that the game itself holds or answers is
// taken.

#include <fmt/core.h>

#include "core/scripting/globals.h"
#include "game_support/campaign_driver.h"
#include "rules/match/game.h"
#include "season/progress/achievements.h"
#include "season/season.h"

namespace marrowick {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

enum class Place { menu, match, league };

struct Refusal {
  Place place;
  const char* line;
  const char* complaint;
};

class IndexedAnswers : public CampaignDriver {
 protected:
  void reach(Place place) {
    restart();
    settle();
    if (place == Place::match) {
      stageCampaign();
      stageNextMatch();
      settle();
    } else if (place == Place::league) {
      enterLeague();
    }
  }

  void enterLeague() {
    achieve("win", true);
    startInRegion("Africa");
    enter(CompetitionKind::season);
  }

  /// Each replaced operation answers a copy of the game's own answer, which is read back whole.
  void answerCopies(std::initializer_list<const char*> operations) {
    for (const std::string name : operations) {
      console(fmt::format(
          "EXEC:local own = {0} {0} = function(...) return tableClone(own(...)) end", name));
    }
  }
};

TEST_F(IndexedAnswers, BeyondTheListAreRefusedInPlainWords) {
  const Refusal refusals[] = {
      {Place::menu, "processDescriptionLine({}, 1, 'a', 'b')",
       "processDescriptionLine: there is no line 1, for the description has 0"},
      {Place::menu, "processDescriptionLine({'{pull:Pull}'}, 2, 'a', 'b')",
       "processDescriptionLine: there is no line 2, for the description has 1"},
      {Place::menu,
       "getPlayerRankings = function() return {{team = 1, ply = 9, stats = {}}} end "
       "checkSeasonAchievements()",
       "getPlayerRankings: result: 1: ply: expected an integer from 1 to 5, got 9"},
      {Place::menu,
       "getPlayerRankings = function() return {{team = 12, ply = 1, stats = {}}} end "
       "getTopPlayers({}, 'pts')",
       "getPlayerRankings: result: 1: team: expected an integer from 1 to 6, got 12"},
      {Place::menu,
       "getPlayerRankings = function() return {{team = 1, ply = 0, stats = {}}} end "
       "markExtraRewards()",
       "getPlayerRankings: result: 1: ply: expected an integer from 1 to 5, got 0"},
      {Place::menu, "getTeamsByWinPCT = function() return {{idx = 40}} end seedTeams()",
       "getTeamsByWinPCT: result: 1: idx: expected an integer from 1 to 6, got 40"},
      {Place::menu, "Season.competition.rounds = {0, 0, 1, 5}",
       "rounds: 4: expected an integer from 0 to 4, got 5"},
      {Place::menu, "Season.competition.len = 0", "len: expected an integer from 1 to 60, got 0"},
      {Place::menu,
       "getFullSeasonShotclockStart = function() return 5000 end Season.level.shotClock = "
       "getShotclockStart(3, 1)",
       "getFullSeasonShotclockStart: result: expected a shot clock from 0 to 1000, got 5000"},
      {Place::league,
       "getMatchupWinner = function() return 99 end winAchieved(Season.competition.results[1])",
       "getMatchupWinner: result: expected team "},
      {Place::menu, "Cards.dunk.positions = {4, 6}",
       "positions: 2: expected an integer from 1 to 5, got 6"},
      {Place::match, "Game.player.hand[1].positions[1] = 0",
       "1: expected an integer from 1 to 5, got 0"},
      {Place::league, "Season.competition.results[1][2].points = -1",
       "points: expected an integer from 0 to 4, got -1"},
      {Place::league, "Season.competition.rounds[3] = 9",
       "3: expected an integer from 0 to 4, got 9"},
  };
  for (const auto& [place, line, complaint] : refusals) {
    reach(place);
    expectRefusal(line, complaint);
    for (const std::string& error : takeErrors()) EXPECT_THAT(error, HasSubstr(complaint)) << line;
  }
}

TEST_F(IndexedAnswers, OnTheCompetitionsCardAreRefusedAndTheGameAnswersForThem) {
  const Refusal refusals[] = {
      {Place::menu, "getBestOfNames = function() return {'-', 'One game'} end",
       "getBestOfNames: result: expected 5 names, for no game and for 1 to 4 wins, got 2"},
      {Place::menu,
       "createSeasonSettings = function() return {{title = 'Finals', key = 'rounds'}} end",
       "createSeasonSettings: result: the row Finals of the rounds names no round in el"},
      {Place::menu,
       "createSeasonSettings = function() return {{title = 'Finals', key = 'rounds', el = 5}} end",
       "createSeasonSettings: result: 1: el: expected an integer from 0 to 4, got 5"},
  };
  for (const auto& [place, line, complaint] : refusals) {
    reach(place);
    console(std::string("EXEC:") + line);
    startInRegion("Africa");
    EXPECT_TRUE(shows("Tournament")) << line;
    const std::vector<std::string> errors = takeErrors();
    EXPECT_THAT(errors, testing::Contains(HasSubstr(complaint))) << line;
    for (const std::string& error : errors) EXPECT_THAT(error, HasSubstr(complaint)) << line;
  }
}

TEST_F(IndexedAnswers, AllThatTheGameHoldsAndAnswersIsTaken) {
  enterLeague();
  playNextGame(Result::win);
  answerCopies({"getPlayerRankings", "getTeamsByWinPCT", "createSeasonSettings", "getBestOfNames"});
  console("EXEC:local own = getMatchupWinner getMatchupWinner = function(s) return own(s) end");
  for (const char* line : {
           "checkSeasonAchievements() markExtraRewards() getTopPlayers({}, 'pts') seedTeams()",
           "winAchieved(Season.competition.results[1])",
           "Season.level.shotClock = getShotclockStart(1000, Season.level.index)",
           "Season.competition.rounds = Season.competition.rounds "
           "Season.competition.len = Season.competition.len",
           "for _, series in ipairs(Season.competition.results) do "
           "for _, entry in ipairs(series) do entry.points = entry.points end end",
           "for _, card in pairs(Cards) do card.positions = card.positions end",
           "for _, team in ipairs(Season.teams) do for _, card in ipairs(team.deck) do "
           "card.positions = card.positions end end",
           "createSeasonScreen(false)",
       }) {
    console(std::string("EXEC:") + line);
    EXPECT_THAT(takeErrors(), IsEmpty()) << line;
  }
  playNextGame(Result::win);
  EXPECT_THAT(takeErrors(), IsEmpty());

  // The game's own ranking of a season without teams is empty, and names no top player.
  console(
      "EXEC:while #Season.teams > 0 do table.remove(Season.teams) end "
      "achieveTopPlayer('pts', 'shot') checkSeasonAchievements()");
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(IndexedAnswers, AFilterThatEmptiesTheHandLeavesTheShotsItPassed) {
  stageCampaign();
  stageNextMatch();
  settle();
  Participant& player = *currentGame().player;
  stageCards(player, player.hand, {"stepback", "layup", "dunk", "three"});
  stageStamina(player, 9);
  settle();
  // The first shot does not pass; the second does, and leaves the hand with one card.
  console(
      "EXEC:local asked = 0 TFilter.isStoppableShot = function(place, card) asked = asked + 1 "
      "if asked == 2 then while #Game.player.hand > 1 do table.remove(Game.player.hand) end end "
      "return asked == 2 end play(Game, 1, false)");
  settle();
  // The hand was cut short beneath the screen, which still shows its cards: the turn ends as a
  // script ends it.
  resetGameGlobals();
  console("EXEC:play(Game, nil, false)");
  settle();
  EXPECT_THAT(takeErrors(), IsEmpty());
}

// The developer aid walks the league's game days while isRegularSeason says so: a replacement
// that always does still ends the walk with the league's last fixture.
TEST_F(IndexedAnswers, TheShotClockWalkEndsWhateverTheLeagueSays) {
  enterLeague();
  const std::string own = console("EXEC:shotclockTest() rkLog(Season.currentFixture)");
  console("EXEC:isRegularSeason = function() return true end");
  const std::string replaced = console("EXEC:shotclockTest() rkLog(Season.currentFixture)");
  EXPECT_THAT(takeErrors(), IsEmpty());
  EXPECT_EQ(replaced, own);
}

TEST_F(IndexedAnswers, FinalsWithoutASeriesAreLost) {
  enterLeague();
  console(
      "EXEC:createNextFixture = function() return {}, true end "
      "for _, game in ipairs(Season.fixtures[Season.currentFixture].games) do game.ptsH = 1 end "
      "Season.competition.results = {} simulateAllGames(true, false)");
  EXPECT_THAT(takeErrors(), IsEmpty());
  settle();
  EXPECT_TRUE(shows("YOUR SEASON IS OVER"));
}

}  // namespace
}  // namespace marrowick
