/*
 * Plays matches from the opening to the season screen by pointer, keyboard and auto play, and then
 * the unusual endings: overtime, no cards at all, and a human knocked out while another goes on.
 * The helpers shorten the way by winding the clock to one move before a border and playing a card
 * without points. Results are checked in the season's schedule and in the save slot, not just in
 * the running game. A campaign has to be staged before its next match, and the match before the
 * clock or cards are touched.
 */
#include "engine/engine.h"
#include "engine/input/locks.h"
#include "game_support/match_driver.h"
#include "match/controls/auto_play.h"
#include "match/controls/navigation.h"
#include "match/match_screen.h"
#include "rules/play/moves.h"
#include "rules/play/timekeeping.h"
#include "season/progress/saves.h"
#include "season/schedule/played_match.h"
#include "season/season.h"

namespace marrowick {
namespace {

class WholeMatch : public MatchDriver {
 protected:
  void playToSeasonScreen(Controls controls) {
    stageNextMatch();
    playMatch(controls);
    leaveRewards(controls);

    const Game& game = currentGame();
    // The schedule keeps points by home and away while the game keeps them by side, so the column
    // to compare depends on where the match was played.
    EXPECT_EQ(game.isHomeGame ? currentMatch().ptsH : currentMatch().ptsA, game.player->score);
    EXPECT_TRUE(isOnTop(ScreenId::season));
    EXPECT_FALSE(isInputLocked());
    EXPECT_TRUE(readSlotHeader(engine().saveSlot));
  }

  /// The bottom side's next play is the last of that period.
  void windClockTo(int secondsPassed) {
    // Stops one move short of the border, so that the play that follows lands exactly on it.
    currentGame().gameClock.secondsPassed = secondsPassed - currentGame().setup.secondsPerMove;
  }

  /// Ends the period with a card that scores nothing.
  void runOutTheClock() {
    Participant& player = *currentGame().player;
    stageCards(player, player.hand, {"block"});
    settle();
    playCard(*player.hand.front(), Controls::pointer);
  }

  /// Nothing is left for either side to draw or to play.
  static void emptyTheDecks() {
    Game& game = currentGame();
    for (Participant* side : {game.player.get(), game.enemy.get()}) {
      for (Pile* pile : {&side->hand, &side->drawPile, &side->discardPile}) {
        // Walks over a copy of the pile, because moveCard takes the card out of the very pile
        // being emptied.
        for (const CardPtr& card : Pile(*pile)) {
          moveCard(game, {}, *side, *card, pile, side->removePile, CardPosition::atEnd, Notify::no);
        }
      }
    }
    // The focus links still name the cards that were moved away, so they are rebuilt once all
    // piles are done.
    setupCardNavigation(game);
  }
};

TEST_F(WholeMatch, ByPointer) {
  stageCampaign({.quarterMinutes = 4});
  playToSeasonScreen(Controls::pointer);
  EXPECT_GT(season().cardsPlayed, 0);
}

TEST_F(WholeMatch, ByKeyboardAgainstTheShotClock) {
  stageCampaign({.level = highestLevel, .quarterMinutes = 4});
  playToSeasonScreen(Controls::keyboard);
}

TEST_F(WholeMatch, ByAutoPlayTwiceInARow) {
  stageCampaign({.level = 3});
  playToSeasonScreen(Controls::autoPlay);
  playToSeasonScreen(Controls::autoPlay);
  // Cards played by auto play do not count towards the season's total, unlike those in the pointer
  // test.
  EXPECT_EQ(season().cardsPlayed, 0);
}

TEST_F(WholeMatch, BetweenTwoHumans) {
  stageCampaign({.twoHumans = true, .quarterMinutes = 3});
  playToSeasonScreen(Controls::pointer);
  EXPECT_EQ(currentGame().player->rewards.size(), 3);
  EXPECT_EQ(currentGame().enemy->rewards.size(), 3);
}

TEST_F(WholeMatch, GoesIntoOvertimesUntilOneSideLeads) {
  stageCampaign();
  stageNextMatch();
  const int regulation = currentGame().gameClock.regulationSeconds();
  // The first border ends regulation and leads to "OT"; the next lies 300 seconds later, the
  // length of an overtime, and leads to "OT 2". The scores stay level at both, so the match may
  // not count as played yet.
  for (const auto& [end, next] : {std::pair(regulation, "OT"), {regulation + 300, "OT 2"}}) {
    windClockTo(end);
    runOutTheClock();
    EXPECT_FALSE(currentMatch().isPlayed());
    leaveRewards(Controls::pointer);
    EXPECT_TRUE(findText(next));
    expectScreenInStep();
  }
  playMatch(Controls::autoPlay);
  EXPECT_NE(currentMatch().ptsH, currentMatch().ptsA);
}

// The clock runs only on plays, so such a match stands still, but the player can always end the
// turn, stop auto play or leave for the main menu.
TEST_F(WholeMatch, StandsStillButLeavesTheWayOpenWhenNeitherSideHasACard) {
  stageCampaign();
  stageNextMatch();
  emptyTheDecks();
  settle();
  for (int turn = 0; turn < 3; ++turn) endTurn(Controls::pointer);
  clickWithoutSettling(matchScreen().autoPlayButton.id);
  // Gives auto play time to go through several empty rounds before the click that should stop it.
  wait(10);
  click(Point{640, 300});
  EXPECT_FALSE(isAutoPlayActive());
  expectScreenInStep();
  EXPECT_EQ(currentGame().gameClock.secondsPassed, 0);

  press("ESC");
  click("Exit to main menu");
  EXPECT_TRUE(isOnTop(ScreenId::menu));
  EXPECT_FALSE(isInputLocked());
}

TEST_F(WholeMatch, IsSavedWhenItsHumanIsOutAndAnotherPlaysOn) {
  stageCampaign({.kind = CompetitionKind::tournament, .level = 2});
  const Matchups& games = season().fixtures.front().games;
  season().team(games.back()->home).selected = TeamControl::human;
  // With a second human in another game of the round, the campaign goes on after the first one
  // loses.
  season().team(games.front()->home).selected = TeamControl::human;
  stageNextMatch();
  // Ten points suffice, since the card played on the last move scores nothing.
  currentGame().enemy->score = 10;
  windClockTo(currentGame().gameClock.regulationSeconds());
  runOutTheClock();

  EXPECT_FALSE(findText("Skip"));
  // Loading replaces the season in memory, so the check below reads what was written to the slot.
  ASSERT_TRUE(loadGame(getSlotFileName(engine().saveSlot)));
  EXPECT_TRUE(season().fixtures.front().games.front()->isPlayed());
}

}  // namespace
}  // namespace marrowick
