// A mod's replacement that answers what the game cannot use is refused by name, and the game goes
// on as if its own operation had answered.

#include <filesystem>

#include "core/scripting/globals.h"
#include "engine/input/locks.h"
#include "game_support/campaign_driver.h"
#include "match/hud/hud.h"
#include "match/match_screen.h"
#include "rules/cards/card.h"
#include "season/progress/achievements.h"
#include "season/progress/saves.h"
#include "season/season.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Swaps the game's scripted operations for ones that answer nonsense, and checks that the refusal
// is reported and play goes on. Each case starts afresh, sets up a league or a match, installs the
// replacement through the console and then does what makes the game ask for the answer. Then
// settles both the setting and the act: nextGame needs a league, the others a match. The globals
// are reset before the closing steps, which must raise no errors.
enum class Then { nextGame, play, pileView, endTurnAndAutoPlay };

// The refusal is only part of the message, so it can stop before a number that depends on the
// game. Some replacements also rebuild the season screen, so that the new operation is asked at
// once.
struct WrongAnswer {
  const char* replacement;
  Then then;
  const char* refusal;
};

class WrongAnswers : public CampaignDriver {
 protected:
  /// A match of the game's own cards, which the player can pay for.
  Participant& startMatch() {
    stageCampaign();
    stageNextMatch();
    settle();
    Participant& player = *currentGame().player;
    // The layup comes first because act() plays the card at place 0, and the test then expects
    // points from it.
    stageCards(player, player.hand, {"layup", "dunk", "pass", "block"});
    stageStamina(player, 9);
    settle();
    return player;
  }

  void enterLeague() {
    // Into the first slot, which an earlier case may have saved into.
    for (const auto& file : std::filesystem::directory_iterator(userDirectory().path())) {
      if (file.path().filename().string().starts_with("slot")) std::filesystem::remove(file);
    }
    achieve("win", true);
    startInRegion("Africa");
    enter(CompetitionKind::season);
  }

  // Starts from the season screen; the tests take leaving that screen as the sign that the game
  // opened.
  void nextGame() {
    pressButton("Matches");
    pressButton("Current");
    pressButton("Play");
  }

  void act(Then then) {
    Participant& player = *currentGame().player;
    switch (then) {
      case Then::nextGame: return nextGame();
      case Then::play: return playCard(*player.hand.at(0), Controls::pointer);
      case Then::pileView:
        // The pile must open in spite of the refused answer. ESC closes it again, since the test
        // goes on to end the turn.
        click(matchHud().iconDrawPilePlayer.gfx);
        EXPECT_TRUE(shows("Draw pile"));
        return press("ESC");
      case Then::endTurnAndAutoPlay:
        endTurn(Controls::pointer);
        return playPeriod(Controls::autoPlay);
    }
  }
};

TEST_F(WrongAnswers, AreRefusedByNameAndTheGameAnswersForThem) {
  const WrongAnswer cases[] = {
      {"createTeamBox = function() end", Then::nextGame,
       "createTeamBox: result: expected the holder and the box, two actors that exist"},
      {"createBox = function() end", Then::nextGame,
       "createBox: result: expected the box, an actor that exists"},
      {"getStandingsRow = function() return {} end createSeasonScreen(false)", Then::nextGame,
       "getStandingsRow: result: expected a row of 12 cells, got 0"},
      {"getStatLabels = function() return {} end createSeasonScreen(false)", Then::nextGame,
       "getStatLabels: result: expected the eight statistics in their order"},
      {"getTopPlayers = function(rows) rows[1] = {{value = 1}} end createSeasonScreen(false)",
       Then::nextGame, "getTopPlayers: the table has 12 columns, and row 1 has 1"},
      {"rkGetRandomInt = function() return 5 end", Then::play,
       "rkGetRandomInt: result: expected an integer from 1 to"},
      {"getPileInfoFromIcon = function() return {}, {} end", Then::pileView,
       "getPileInfoFromIcon: result: team: expected a Participant, got nil"},
      {"getProcessingOrder = function() end", Then::play,
       "getProcessingOrder: result: first: expected a Participant, got nil"},
      {"getProcessingOrder = function(game) return game.enemy, game.enemy end", Then::play,
       "getProcessingOrder: result: "},
      {"TFilter.isType = function() end", Then::endTurnAndAutoPlay,
       "TFilter::isType: result: expected a function, got nil"},
  };
  for (const WrongAnswer& wrong : cases) {
    SCOPED_TRACE(wrong.replacement);
    restart();
    settle();
    if (wrong.then == Then::nextGame) {
      enterLeague();
    } else {
      startMatch();
    }
    // Installed only after the setting is built, so that the setup runs on the game's own
    // operations.
    console(std::string("EXEC:") + wrong.replacement);
    act(wrong.then);
    // Other errors may stand beside the refusal. Taking them here empties the list for the check
    // at the end of the case.
    EXPECT_THAT(takeErrors(), Contains(HasSubstr(wrong.refusal)));
    if (wrong.then == Then::nextGame) {
      EXPECT_FALSE(isOnTop(ScreenId::season));
    } else if (wrong.then == Then::play) {
      // Points show that the card was played to its end with the game's own answer in place of the
      // wrong one.
      EXPECT_GT(currentGame().player->score, 0);
    }

    // Must come before the turn and the save, or the replacement could be refused again and spoil
    // the last check.
    resetGameGlobals();
    if (wrong.then != Then::nextGame) endTurn(Controls::pointer);
    saveGame();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
  }
}

TEST_F(WrongAnswers, ASeriesEntryKeepsItsTeamAndTheSeasonScreenIsBuiltWhole) {
  enterLeague();
  console("EXEC:Season.competition.results[1][1].team = 17 createSeasonScreen(false)");
  EXPECT_THAT(takeErrors(), Contains(HasSubstr("team: expected an integer from 1 to")));
  // The refusal has been taken from the list by now, so opening the game must add no error of its
  // own.
  nextGame();
  EXPECT_FALSE(isOnTop(ScreenId::season));
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

// A free card that is never moved out of the hand could be chosen again without end, so it matters
// here that playPeriod returns at all.
TEST_F(WrongAnswers, AMoveThatDoesNothingEndsTheComputersTurnInsteadOfHangingIt) {
  startMatch();
  // It costs nothing, gives stamina, and stops no clock.
  stageCards(*currentGame().enemy, currentGame().enemy->hand, {"planAhead", "layup"});
  console("EXEC:moveCard = function() end");
  endTurn(Controls::pointer);
  playPeriod(Controls::autoPlay);
  resetGameGlobals();
  // Whatever was reported under the replacement is thrown away; only the turn played after the
  // reset has to be free of errors.
  takeErrors();
  endTurn(Controls::pointer);
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace marrowick
