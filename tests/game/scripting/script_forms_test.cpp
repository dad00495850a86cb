// Operations that mods call with other arguments than the C++ functions take: they read the rest
// from the campaign, as the mods' contract says, and a mod's replacement is what the game calls.

#include <fmt/core.h>

#include "core/scripting/globals.h"
#include "game/mods/mod_fixture.h"
#include "rules/match/game.h"
#include "season/season.h"

namespace marrowick {
namespace {

/// Each line runs in turn, and the last line that it logs is compared.
using ScriptCalls = std::vector<std::pair<std::string, std::string>>;

// Runs lists of script lines against one state: what a line assigns to Season or another global is
// still there for the next line, so the order of the rows matters.
class ScriptForms : public ModFixture {
 protected:
  void expectCalls(const ScriptCalls& calls) {
    for (const auto& [line, printed] : calls) {
      const std::string output = console("EXEC:" + line);
      EXPECT_EQ(output.substr(output.rfind('\n') + 1), printed) << line;
    }
    // Fails on any error logged up to here, so a call that is meant to fail has to come after
    // expectCalls, not before it or among its rows.
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
  }
};

// The level's shot clock is set to 9 before any game is made, so the 9 in the last row shows that
// createNewGame() read it from the campaign. An empty table is recognised by next() answering nil,
// which rkLog prints as [nil].
TEST_F(ScriptForms, ANewGameHasEveryFieldOfTheMatchRecordAtItsStart) {
  stageCampaign();
  console("EXEC:Season.level.shotClock = 9");
  // Put in front of every row, because a Lua local ends with its chunk. Each row therefore looks
  // at a new game of its own.
  const std::string game = "local g = createNewGame() ";
  expectCalls({
      {game + "rkLog(g.selectedCard, g.cardLayer, g.previousNoise, g.noise, g.isHomeGame)",
       "0 0 0 5 true"},
      {game + "local b = g.endTurnButton rkLog(b.id, b.glow, b.shortcut)", "0 0 0"},
      {game + "local t = g.turnNotice rkLog(t.holder, t.box, t.labelPlayer, t.labelEnemy, "
              "t.infoPlayer, t.infoEnemy)",
       "0 0 0 0 0 0"},
      {game + "local p = g.periodNote rkLog(p.holder, p.box, p.icon, #p.labels, p.labels[6])",
       "0 0 0 6 0"},
      {game + "rkLog(g.shotClockRemaining, next(g.cardTracker), next(g.stackSfx))",
       "9 [nil] [nil]"},
  });
}

TEST_F(ScriptForms, AReplacedNewGameIsTheOneThatTheMatchIsPlayedIn) {
  stageCampaign();
  // The replacement has to be in place before the next match is staged, since that is when the
  // game is created. The local `previous` stays alive in the closure and still leads to the game's
  // own function.
  console(
      "EXEC:local previous = createNewGame "
      "function createNewGame() local g = previous() g.cheerSfxPeriod = 3 return g end");
  stageNextMatch();
  EXPECT_EQ(currentGame().cheerSfxPeriod, 3);
}

// What a replacement hands on unchanged reaches the game's function as the caller in C++ gave it,
// though the form shows none of it; other arguments go through the form.
TEST_F(ScriptForms, AReplacementThatHandsOnWhatItWasGivenServesTheCallersOwnArguments) {
  stageCampaign();
  console("EXEC:Season.level.shotClock = 9");
  // The setup's 17 differs from the level's 9, so the resulting shot clock tells which way the
  // arguments went: previous(...) keeps the caller's setup and gives 17, while previous(false)
  // goes through the form and gives the campaign's 9.
  const MatchSetup setup{.quarterMinutes = 7, .shotClock = 17};
  const struct {
    std::string_view call;
    int shotClock;
  } cases[] = {{"previous(...)", 17}, {"previous(false)", 9}};
  for (const auto& [call, shotClock] : cases) {
    SCOPED_TRACE(call);
    console(fmt::format(
        "EXEC:local previous = createNewGame function createNewGame(...) return {} end", call));
    const GamePtr game = createNewGame(setup);
    EXPECT_EQ(game->shotClockRemaining, shotClock);
    EXPECT_EQ(game->setup.shotClock, shotClock);
    // Compares two conditions: the 7 minutes must arrive together with the 17, and must be gone
    // when the form made the setup.
    EXPECT_EQ(game->setup.quarterMinutes == 7, shotClock == 17);
    resetGameGlobals();
  }
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

// The rows go on in one match. With the level's clock at 0, setting 3 and adding -6 both answer
// false and leave the 6 of the first row. After the reset to 4, adding -3 leaves 1 and answers
// false, setting -2 answers true, and setting exactly 0 answers false again.
TEST_F(ScriptForms, TheShotClockFollowsTheLevelDuringAMatch) {
  startMatchWith({"dunk"});
  expectCalls({
      {"Season.level.shotClock = 6 resetShotClock(Game, false) rkLog(Game.shotClockRemaining)",
       "6"},
      {"Season.level.shotClock = 0 resetShotClock(Game, true) "
       "rkLog(setShotClock(Game, 3), addShotClock(Game, -6), Game.shotClockRemaining)",
       "false false 6"},
      {"Season.level.shotClock = 4 resetShotClock(Game, false) rkLog(Game.shotClockRemaining)",
       "4"},
      {"rkLog(addShotClock(Game, -3), setShotClock(Game, -2), setShotClock(Game, 0))",
       "false true false"},
  });
}

// The scripts pass no fixture; it is taken from Season.currentFixture, and the 3 set in the first
// row still holds in the second. setFullSeasonCPU() writes its results into the table that it is
// given.
TEST_F(ScriptForms, TheComputersRampsReadTheCampaignsFixture) {
  stageCampaign();
  expectCalls({
      {"Season.currentFixture = 3 rkLog(increaseDuringSeason(5, 6))", "6 true"},
      {"rkLog(increaseDuringSeason(4, 9))", "6 false"},
      {"Season.currentFixture = 7 Season.level.draw = 7 Season.level.stamina = 20 "
       "local p = {} setFullSeasonCPU(p) rkLog(p.drawCount, p.energyMax)",
       "7 10"},
  });
}

TEST_F(ScriptForms, TheMatchIsPreparedFromAGameOfTheSchedule) {
  stageCampaign();
  // Stores the home team in a global before handing on, so that a later console line, which is a
  // chunk of its own, can read it.
  console(
      "EXEC:local previous = prepareBattle "
      "function prepareBattle(game, match) prepared = match.home previous(game, match) end");
  stageNextMatch();
  const Matchup& match = *season().currentMatch;
  EXPECT_EQ(console("EXEC:rkLog(prepared)"), std::to_string(match.home.ordinal()));
  EXPECT_EQ(currentGame().player->originalTeam, season().teams.at(match.home));

  expectCalls({
      // Between two computer teams the one at home takes the top side.
      {"local g = createNewGame() local m = Season.fixtures[1].games[2] prepareBattle(g, m) "
       "rkLog(g.isHomeGame, g.enemy.name == Season.teams[m.home].name, #g.player.hand)",
       "false true 5"},
  });
  // Team numbers run from 1 to 10 here, so 99 is refused, and the message names the argument and
  // the field. This comes after expectCalls, which accepts no errors, and leaves exactly one to be
  // counted.
  EXPECT_THAT(
      console("EXEC:prepareBattle(Game, {home = 99, away = 1})"),
      testing::HasSubstr("prepareBattle: argument 2: home: expected an integer from 1 to 10"));
  EXPECT_THAT(takeErrors(), testing::SizeIs(1));
}

// Missing names are answered with nil, but a pick that finds no card with 0. In Lua 0 counts as
// true, so a mod has to compare the answer with 0 instead of merely testing it.
TEST_F(ScriptForms, LookupsAnswerWhatModsAreToldForWhatIsNotThere) {
  stageCampaign();
  expectCalls({
      {"rkLog(getCompetitionName(1), getCompetitionName(4))", "Tournament Full Season"},
      {"rkLog(getCompetitionName(0), getCompetitionName(7), getLevelName(7))", "[nil] [nil] [nil]"},
      {"rkLog(TCardDraw.randomCard(function() return false end))", "0"},
      {"rkLog(TCardDraw.randomCard(function(card) return card.cardID == 'dunk' end).cardID)",
       "dunk"},
  });
}

// The first card is played while the pick answers 0, so nothing is gained and 2 cards become 1.
// The second is played while it answers Cards.turnover, so the last heroBall goes and one turnover
// comes, which leaves a hand of 1.
TEST_F(ScriptForms, AReplacedRandomPickMayFindNothing) {
  Participant& player = startMatchWith({"heroBall", "heroBall"});
  const auto countInHand = [&](std::string_view id) {
    return std::ranges::count(player.hand, id, [](const CardPtr& card) { return card->cardID; });
  };
  for (const std::string_view answer : {"0", "Cards.turnover"}) {
    console(fmt::format("EXEC:TCardDraw.randomCard = function(filter) return {} end", answer));
    playCard(*player.hand.front(), Controls::keyboard);
  }
  EXPECT_EQ(countInHand("heroBall"), 0);
  EXPECT_EQ(countInHand("turnover"), 1);
  EXPECT_EQ(player.hand.size(), 1);
}

}  // namespace
}  // namespace marrowick
