// A number or a field write from a script that no rule can take: each is refused where it crosses
// into the game, naming the operation or the field and what is allowed, or answered as the rules
// would; and the next thing a player does still works.

#include <fmt/core.h>

#include "game_support/campaign_driver.h"
#include "screens/season/season_view.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/teams_view.h"
#include "season/season.h"

namespace marrowick {
namespace {

using testing::HasSubstr;

// Starting point of a case, built afresh by reach. It decides which Then can follow: play and
// endTurn need a running match, nextGame and save a season screen, and pickTeams the team
// selection. Nothing checks the pair, so a new row in the table has to match them itself.
enum class Where { match, teamSelection, seasonScreen };
enum class Then { play, endTurn, nextGame, save, pickTeams };

struct Case {
  Where where;
  // Script text without the "EXEC:" prefix, which the test adds for the lines that are answered.
  // Only the pointer is kept, so text built at run time must outlive the table.
  const char* line;
  Then then;
  const char* complaint;  ///< Empty where the rules have an answer.
};

class NumberBorder : public CampaignDriver {
 protected:
  // Restarts before anything else, so that a value one case managed to store, or a score it ran
  // up, is not there for the next.
  void reach(Where where) {
    restart();
    settle();
    if (where == Where::match) {
      stageCampaign();
      stageNextMatch();
      settle();
      Participant& player = *currentGame().player;
      // The order matters: carryOn plays hand.at(0), which is the first dunk here and the card
      // that scripts reach as Game.player.hand[1], since Lua counts from 1. A first card that
      // scores nothing would fail every case that ends in play.
      stageCards(player, player.hand, {"dunk", "dunk", "pass"});
      stageStamina(player, 9);
      Participant& enemy = *currentGame().enemy;
      stageCards(enemy, enemy.hand, {"pass", "dunk", "dunk"});
      settle();
      return;
    }
    // Both remaining places share this path, and the cup screen's main button leads to the team
    // selection.
    startInRegion("Europe");
    choose(cupView().mainButton, controls);
    // Left out for teamSelection, because there the picking is the step that carryOn performs
    // after the refusal.
    if (where == Where::seasonScreen) pickTeamsAndLevel({0});
  }

  // Does the next thing a player would do and checks that it had its effect. A refusal that left
  // the game half changed would show here even though its message was right.
  void carryOn(Then then) {
    switch (then) {
      case Then::play: {
        // Copied before the card is played, since the comparison below reads the live score.
        const int before = currentGame().player->score;
        playCard(*currentGame().player->hand.at(0), controls);
        // The score has to rise, so a case that already stands at the highest integer cannot use
        // this step: two awards of 2147483647 leave the score at 2147483647, and that case ends
        // the turn instead.
        EXPECT_GT(currentGame().player->score, before);
        break;
      }
      case Then::endTurn:
        endTurn(controls);
        EXPECT_TRUE(isOnTop(ScreenId::match));
        break;
      case Then::nextGame:
        tipOff();
        EXPECT_TRUE(isOnTop(ScreenId::match));
        break;
      case Then::save:
        // The console reports a failed script in its reply, so a save that is refused shows up as
        // the word ERROR.
        EXPECT_THAT(console("EXEC:saveGame()"), testing::Not(HasSubstr("ERROR")));
        break;
      case Then::pickTeams:
        pickTeamsAndLevel({0});
        EXPECT_TRUE(isOnTop(ScreenId::season));
        break;
    }
  }
};

TEST_F(NumberBorder, IsRefusedOrAnsweredAndThePlayGoesOn) {
  // Spliced into both calls below as two arguments, which makes the first one
  // setClockTime(-2147483648, 4, Game.gameClock.timeID, Game.gameClock.period, false). The clock's
  // own values keep the other arguments valid, so only the number under test can be refused.
  const char* const clock = "Game.gameClock.timeID, Game.gameClock.period";
  // Named strings rather than temporaries, because the table stores their c_str() and the loop
  // reads it later.
  const std::string setClockFromFar = fmt::format("setClockTime(-2147483648, 4, {}, false)", clock);
  const std::string setClockTooLong =
      fmt::format("setClockTime(100, 2147483647, {}, false)", clock);
  const Case cases[] = {
      {Where::match, "getFullSeasonShotclockStart(-2147483648)", Then::play,
       "getFullSeasonShotclockStart: argument 1: expected an integer from 1 to 6"},
      {Where::match, "getShotclockStart(2147483647, 1)", Then::play,
       "getShotclockStart: argument 1: expected an integer from 0 to 1000"},
      {Where::match, "assert(getShotclockStart(1000, 4) == 1000)", Then::play, ""},
      {Where::match, "testMatch(5000)", Then::play,
       "testMatch: argument 1: expected an integer from 0 to 1000, got 5000"},
      {Where::match, "assert(increaseDuringSeason(-2147483648, 1) == -2147483648)", Then::play, ""},
      {Where::match, "updateCrunchtimeWarning(2147483647)", Then::play,
       "updateCrunchtimeWarning: argument 1: expected an integer from 0 to 1000000000"},
      {Where::match, "updateCrunchtimeWarning(-2147483648)", Then::play,
       "updateCrunchtimeWarning: argument 1"},
      {Where::match, setClockFromFar.c_str(), Then::play, "setClockTime: argument 1"},
      {Where::match, setClockTooLong.c_str(), Then::play,
       "setClockTime: argument 2: expected an integer from 4 to 240"},
      {Where::match, "addShotClock(Game, 2147483647)", Then::play, ""},
      {Where::match,
       "local card = Game.player.hand[1] "
       "scorePoints(Game, Game.player, card, 2147483647) "
       "scorePoints(Game, Game.player, card, 2147483647) "
       "assert(Game.player.score == 2147483647)",
       Then::endTurn, ""},
      {Where::teamSelection, "updateTeamSelectionIcons(Engine.screens.teams, 2147483647, 1)",
       Then::pickTeams, "updateTeamSelectionIcons: the grid holds 20 teams"},
      {Where::match, "Cards.dunk.cost = 2147483647", Then::endTurn,
       "cost: expected an integer from -100000 to 100000"},
      {Where::match, "Cards.dunk.params.POINTS = createParamPoints(2147483647)", Then::play,
       "createParamPoints: argument 1: expected an integer from -100000 to 100000"},
      {Where::match, "Cards.dunk.position = -2147483648", Then::play,
       "position: expected an integer from 1 to 6"},
      {Where::match, "Game.player.hand[1].costToPlay = -2147483648", Then::play, "costToPlay"},
      {Where::match, "Game.gameClock.minutesToPlay = -2147483648", Then::play,
       "minutesToPlay: expected an integer from 4 to 240"},
      {Where::match, "Cards.dunk.position = 2147483647", Then::endTurn, "position"},
      {Where::match, "Game.player.hand[1].position = -5", Then::play, "position"},
      {Where::seasonScreen, "Season.fixtures[1].games[1].home = 99", Then::nextGame,
       "home: expected an integer from 1 to 16"},
      {Where::seasonScreen, "Engine.screens.season.activeTab = 2147483647", Then::nextGame,
       "activeTab: expected an integer from 0 to 3"},
      {Where::seasonScreen, "Season.currentFixture = 2147483647", Then::save,
       "currentFixture: expected an integer from 1 to 1000000"},
      {Where::seasonScreen, "Game.currentFixture = 0", Then::nextGame,
       "currentFixture: expected an integer from 1 to 1000000, got 0"},
      {Where::seasonScreen, "Season.competition.len = 0", Then::nextGame,
       "len: expected an integer from 1 to 60, got 0"},
      {Where::match, "Game.quarterMinutes = 2147483647", Then::endTurn,
       "quarterMinutes: expected an integer from 1 to 60"},
      {Where::match, "Engine.secondsPerMove = -15", Then::play,
       "secondsPerMove: expected an integer from 0 to 3600, got -15"},
      {Where::match, "Game.secondsPerMove = -15", Then::play,
       "secondsPerMove: expected an integer from 0 to 14400, got -15"},
      {Where::seasonScreen, "Season.currentRound = 99", Then::nextGame,
       "currentRound: expected an integer from 1 to 4, got 99"},
      {Where::seasonScreen, "Season.competition.rounds[4] = 5", Then::nextGame,
       "expected an integer from 0 to 4, got 5"},
      {Where::seasonScreen, "Season.competition.results[1][1].points = -1", Then::nextGame,
       "points: expected an integer from 0 to 4, got -1"},
  };
  for (const auto& [where, line, then, complaint] : cases) {
    SCOPED_TRACE(line);
    reach(where);
    // Read after reach, so that it describes this run of the game. Several cases write to the
    // dunk's position or cost, and the two readings together prove that a refused write stored
    // nothing: after cost = 2147483647 the old cost must still be printed.
    const std::string before = console("EXEC:rkLog(Cards.dunk.position, Cards.dunk.cost)");
    if (*complaint) {
      expectRefusal(line, complaint);
      takeErrors();
    } else {
      // Where a result matters, the line carries its own assert, as in getShotclockStart(1000, 4)
      // == 1000. A failed assert comes back as ERROR, so this one check covers both a refusal and
      // a wrong answer.
      EXPECT_THAT(console(std::string("EXEC:") + line), testing::Not(HasSubstr("ERROR"))) << line;
    }
    EXPECT_EQ(console("EXEC:rkLog(Cards.dunk.position, Cards.dunk.cost)"), before);
    carryOn(then);
  }
}

// The current fixture is also the game day, which the computer's ramps read: a script may set one
// past the schedule and write back what it read. Only what needs the fixture itself refuses, in
// words of its own, and the season screen shows no fixture for it.
TEST_F(NumberBorder, AGameDayPastTheFixturesIsTakenAndOnlyItsFixtureIsMissed) {
  reach(Where::seasonScreen);
  // Sets day 12, then stores the value just read, which must be accepted too. The reply holds the
  // day followed by the two results of increaseDuringSeason, 6 and true.
  EXPECT_EQ(console("EXEC:Season.currentFixture = 12 Season.currentFixture = Season.currentFixture "
                    "rkLog(Season.currentFixture, increaseDuringSeason(5, 6))"),
            "12 6 true");
  // The season has one fixture, so day 12 is valid as a number but has nothing to save.
  expectRefusal("saveGame()", "saveGame: there is no fixture 12, for the season has 1");
  expectRefusal("simulateAllGames(false, false)", "there is no fixture 12, for the season has 1");
  // Clears the two refusals above, so that the empty list expected below speaks for the button
  // alone.
  takeErrors();
  pressButton("Play next game");
  EXPECT_TRUE(isOnTop(ScreenId::season));
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
  // Back to the only fixture there is, after which the same button has to lead on to a game.
  console("EXEC:Season.currentFixture = 1");
  choose(seasonTab(TabMark::bracket).buttonID, controls);
  pressButton("Play next game");
  carryOn(Then::nextGame);
}

// The teams can shrink after the fixtures have named them: the game refuses to go on with the
// fixtures as they are, in words of its own, and stays on the season screen.
TEST_F(NumberBorder, FixturesThatNameAMissingTeamStopTheNextGameCleanly) {
  reach(Where::seasonScreen);
  // Lua evaluates the length first, so this removes the last entry, team 16, and leaves 15 teams
  // while the fixtures still name 16.
  console("EXEC:Season.teams[#Season.teams] = nil");
  choose(seasonTab(TabMark::matches).buttonID, controls);
  EXPECT_TRUE(isOnTop(ScreenId::season));
  const std::vector<std::string> errors = takeErrors();
  // Stops the test if nothing was reported, since the loop below would pass on an empty list.
  ASSERT_FALSE(errors.empty());
  for (const std::string& error : errors) {
    EXPECT_THAT(error, HasSubstr("there is no team 16, for the season has 15"));
  }
  // Another tab must still open, which shows that the failed one did not leave the screen stuck.
  choose(seasonTab(TabMark::stats).buttonID, controls);
  EXPECT_EQ(seasonView().shownTab().mark, TabMark::stats);
}

}  // namespace
}  // namespace marrowick
