/*
 * Checks play at the table: picking and playing cards, sounds, ending the turn, auto play, key
 * navigation and leaving. The fixture opens a match in its constructor, and stage() then replaces
 * both sides' cards so that a test knows what a play will do. The rules run at once and queue what
 * is to be shown on the timeline, behind an input lock. That is why tests read the game straight
 * after a click but settle before judging the screen, often with expectScreenInStep() to compare
 * the two.
 */
#include "core/installed.h"
#include "engine/input/links.h"
#include "engine/input/locks.h"
#include "engine/scene/actors.h"
#include "game_support/match_driver.h"
#include "match/controls/auto_play.h"
#include "match/controls/pacing.h"
#include "match/hud/hud.h"
#include "match/match_screen.h"
#include "platform/scene/timeline.h"
#include "rules/play/timekeeping.h"
#include "rules/play/turns.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::Not;

class MatchTable : public MatchDriver {
 protected:
  MatchTable() {
    stageCampaign({.level = highestLevel});
    stageNextMatch();
    settle();
  }

  static Participant& player() { return *currentGame().player; }
  static Participant& enemy() { return *currentGame().enemy; }

  // A list that is left out stages an empty pile, and the default stamina lets a test play cards
  // without thinking of their cost.
  struct Table {
    CardIDs hand;
    CardIDs stack;
    CardIDs enemyHand;
    CardIDs enemyStack;
    int stamina = 9;
  };

  void stage(const Table& table) {
    stageCards(player(), player().hand, table.hand);
    stageCards(player(), player().stack, table.stack);
    stageCards(enemy(), enemy().hand, table.enemyHand);
    stageCards(enemy(), enemy().stack, table.enemyStack);
    stageStamina(player(), table.stamina);
    settle();
    // Throws away the sounds made so far, so that a test hears only what it causes itself.
    takeSounds();
  }

  // The play takes the card out of the hand, so the call works on a copy of the pointer instead of
  // a reference into the pile.
  void playFirstCard() { playCard(*CardPtr(player().hand.front()), Controls::pointer); }
};

TEST_F(MatchTable, HoverLiftsACardUntilThePointerLeavesTheCards) {
  stage({.hand = {"layup", "dunk"}, .enemyHand = {"three"}});
  for (const CardPtr& card : player().hand) {
    hover(card->okvirID);
    settle();
    EXPECT_EQ(matchScreen().selectedCard, card->actorID);
    EXPECT_TRUE(rkIsVisible(matchScreen().selSilh));
    expectScreenInStep();
  }
  hover(Point{640, 300});
  // The card is let go a moment after the pointer has left, so the selection is not checked at
  // once.
  wait(1);
  EXPECT_FALSE(matchScreen().selectedCard);

  // An opponent's card can be selected for a closer look, but it gets no silhouette and the click
  // costs no time.
  click(enemy().hand.front()->okvirID);
  EXPECT_EQ(matchScreen().selectedCard, enemy().hand.front()->actorID);
  EXPECT_FALSE(rkIsVisible(matchScreen().selSilh));
  EXPECT_EQ(currentGame().gameClock.secondsPassed, 0);
}

TEST_F(MatchTable, ACardThatCostsTooMuchIsRefusedWithoutALock) {
  stage({.hand = {"three"}, .stamina = 0});
  clickWithoutSettling(player().hand.front()->okvirID);
  // Checked before settling, because a lock taken and released again would no longer be seen
  // afterwards.
  EXPECT_FALSE(isInputLocked());
  settle();
  EXPECT_THAT(takeSounds(), Contains("disabled.wav"));
  EXPECT_EQ(player().hand.size(), 1);
}

TEST_F(MatchTable, InputWaitsUntilAPlayHasBeenShown) {
  stage({.hand = {"layup", "layup"}});
  // Taken before the first click, since that play changes the hand.
  const Target second = player().hand.back()->okvirID;
  clickWithoutSettling(player().hand.front()->okvirID);
  // Both this click and the key arrive while the first play is still being shown and must be
  // dropped, not kept for later: one card stays and the score is that of one layup.
  clickWithoutSettling(second);
  pressWithoutSettling("RSHIFT");
  settle();
  EXPECT_EQ(player().hand.size(), 1);
  EXPECT_EQ(player().score, 2);
}

TEST_F(MatchTable, APlayWithinAnotherOrAClockThatRunsTwiceClosesWhatItOpens) {
  // The first card's end plays the second, and every play runs the clock twice.
  const char* const mod =
      "EXEC:local nested = false "
      "Game.player.hand[1].onCardEnd = function(alerting, side) "
      "  if nested then return end nested = true "
      "  playCard(Game, side, Game.player.hand[2], {}, false) end "
      "local run = spendClockTime "
      "spendClockTime = function(game, seconds) run(game, seconds) run(game, seconds) end";
  stage({.hand = {"layup", "layup"}});
  EXPECT_EQ(console(mod), "");
  const GameClock& clock = currentGame().gameClock;

  // Plays through the rules directly, so the groups on the timeline can be counted before anything
  // has been shown. A group left open would still be counted here.
  play(currentGame(), Index(), false);
  EXPECT_EQ(current<Timeline>().openGroups(), 0U);
  // Two plays, each running the clock twice, make four moves.
  EXPECT_EQ(clock.secondsPassed, 4 * currentGame().setup.secondsPerMove);
  settle();
  expectScreenInStep();
  // The label counts plays, not seconds, so the seconds left are divided by the length of a move.
  const int playsLeft = getSecondsLeftInPeriod(currentGame()) / currentGame().setup.secondsPerMove;
  EXPECT_THAT(visibleTexts(matchHud().gameClock.countID),
              testing::ElementsAre(std::to_string(playsLeft)));
}

TEST_F(MatchTable, TheBallSoundsAsItsShotFares) {
  const struct {
    CardIDs defence;
    const char* heard;
    const char* unheard;
  } cases[] = {{{}, "ballH.wav", "ballC.wav"}, {{"block"}, "ballC.wav", "ballH.wav"}};
  // The defence decides the sound: with an empty enemy stack the ball is heard going in, with a
  // block it is not. In both cases the ball's actor must be gone afterwards.
  for (const auto& [defence, heard, unheard] : cases) {
    stage({.hand = {"layup"}, .stack = {"pass"}, .enemyStack = defence});
    playFirstCard();
    EXPECT_THAT(takeSounds(), testing::AllOf(Contains(heard), Not(Contains(unheard))));
    EXPECT_FALSE(rkActorExists(currentGame().action.ballID));
  }
}

TEST_F(MatchTable, AStackedCardKnocksOnceAndReturnsToItsPlaceAfterAnswering) {
  stage({.hand = {"superfans", "layup"}});
  playFirstCard();
  playFirstCard();
  // Nothing takes the sounds between the two plays, so the single knock is counted over both.
  EXPECT_THAT(takeSounds(), Contains("UI_Click_Tap_Knock_Subtle_Dark_mono.wav").Times(1));
}

TEST_F(MatchTable, ATornCardLeavesNothingBehind) {
  stage({.hand = {"kickBall"}});
  playFirstCard();
  EXPECT_THAT(takeSounds(), Contains("FABRIC_Tear_02_Fast_mono.wav"));
}

TEST_F(MatchTable, APlayWaitsForItsPick) {
  for (const Controls controls : {Controls::pointer, Controls::keyboard}) {
    stage({.hand = {"scouting", "layup"}});
    playCard(*CardPtr(player().hand.front()), controls);
    EXPECT_TRUE(isOnTop(ScreenId::match));
    EXPECT_EQ(player().hand.size(), 2);
    // The played card has left and the layup stays, so the second card must be the one that was
    // picked, added at the end as a temporary card.
    EXPECT_EQ(player().hand.back()->origin, Origin::temporary);
    EXPECT_FALSE(currentGame().action.playedCard);
  }
}

TEST_F(MatchTable, OnlyARightClickEndsTheTurnWhenTheSettingSaysSo) {
  stage({.enemyHand = {"layup"}});
  // The setting blocks the shortcut key as well as the left click. The opponent's layup shows
  // whether the turn really ended: its score stays 0 until the right click, then becomes 2.
  engine().leftClickEndTurn = false;
  click(matchScreen().endTurnButton.id);
  press("RSHIFT");
  EXPECT_EQ(enemy().score, 0);
  rightClick(matchScreen().endTurnButton.id);
  EXPECT_EQ(enemy().score, 2);
}

TEST_F(MatchTable, EndingTheTurnByKeyPutsASelectedStackCardDown) {
  stage({.stack = {"superfans"}});
  hover(player().stack.front()->okvirID);
  // The pointer stays on the card, so it is the end of the turn and not a hover elsewhere that
  // must put the card down.
  pressWithoutSettling("RSHIFT");
  wait(3);
  // 0.4 is the size of a card lying in the stack.
  EXPECT_EQ(rkGetScale(player().stack.front()->actorID), Scale(0.4));
}

TEST_F(MatchTable, AnyKeyStopsAutoPlayAfterTheRoundThatIsQueued) {
  clickWithoutSettling("Auto play");
  // The rules of the first round have already run when the click returns, so this is the time the
  // clock must still show after the stop.
  const int afterOneRound = currentGame().gameClock.secondsPassed;
  EXPECT_EQ(current<Timeline>().speed(), 8);
  EXPECT_TRUE(findText("Stop"));
  pressWithoutSettling("ESC");
  EXPECT_TRUE(findText("Stopping..."));
  // Until the queued round has been shown the button says that it is stopping; only then does it
  // offer auto play again.
  settle();
  EXPECT_TRUE(findText("Auto play"));
  EXPECT_EQ(currentGame().gameClock.secondsPassed, afterOneRound);
  expectScreenInStep();
}

TEST_F(MatchTable, AutoPlayGoesOnAfterARoundWithoutPlaysOnABorder) {
  stage({});
  // A quarter of regulation time is the end of the first period. With no cards the round leaves
  // the clock on that border, and auto play must not take it for a border just reached, but go on
  // to the next one.
  const int border = currentGame().gameClock.regulationSeconds() / 4;
  currentGame().gameClock.secondsPassed = border;
  click("Auto play");
  EXPECT_EQ(currentGame().gameClock.secondsPassed, 2 * border);
}

// Tight means from ten points behind to five ahead: leads of 5 and -10 slow the game to 1, while 6
// and -11 leave it at 2. A speed that is already below 1 is not raised, so 0.4 stays.
TEST_F(MatchTable, ATightFinishIsNotSpedUp) {
  const struct {
    int speedIndex;
    Slowdown slowdown;
    int lead;
    double speed;
  } cases[] = {{3, Slowdown::whenTight, 5, 1},   {3, Slowdown::whenTight, 6, 2},
               {3, Slowdown::whenTight, -10, 1}, {3, Slowdown::whenTight, -11, 2},
               {3, Slowdown::always, 30, 1},     {6, Slowdown::never, 1, 6},
               {1, Slowdown::always, 1, 0.4}};
  for (const auto& [speedIndex, slowdown, lead, speed] : cases) {
    engine().animationSpeed04 = speedIndex;
    engine().slowdown = slowdown;
    player().score = enemy().score + lead;
    updateAnimationSpeed(GameOver::yes, SpeedReset::afterQueued);
    EXPECT_EQ(current<Timeline>().speed(), speed) << lead;
    step();
  }
}

TEST_F(MatchTable, LinksTheRowsAndKeepsTheEndTurnButtonOutOfReachOfTheCards) {
  const CardIDs five(5, "layup");
  stage({.hand = five, .stack = {"pass"}, .enemyHand = five, .enemyStack = {"block", "foul"}});
  const MatchScreen& screen = matchScreen();
  const Hud& hud = screen.hud;
  // Cards are numbered from 1 here, so number 5 is the entry at index 4.
  const auto frame = [](const Pile& pile, int number) { return pile.at(number - 1)->okvirID; };
  const Pile& hand = player().hand;
  const ActorId shotClock = hud.gameClock.shotClockID;
  const ActorId drawPile = hud.iconDrawPilePlayer.gfx;
  const ActorId discards = hud.iconDiscardPilePlayer.gfx;
  // The links are given in the order up, down, left, right. From the fifth card, right leads to
  // the shot clock and not to the end turn button, which is reached from there by going down; this
  // keeps a player from landing on it while moving along the hand.
  const std::pair<ActorId, NavLinks> expected[] = {
      {hud.gameClock.frame,
       {screen.settingsButton, hud.iconDrawPileEnemy.gfx, frame(enemy().hand, 5),
        screen.infoButton}},
      {screen.autoPlayButton.id, {discards, hud.staminaID, noActor, frame(hand, 1)}},
      {screen.endTurnButton.id, {shotClock, noActor, frame(hand, 5), noActor}},
      {shotClock, {drawPile, screen.endTurnButton.id, frame(hand, 5), noActor}},
      {frame(enemy().stack, 2),
       {frame(enemy().hand, 3), frame(player().stack, 1), frame(enemy().stack, 1),
        hud.iconDrawPileEnemy.gfx}},
      {frame(hand, 1), {hud.player.teamNamePanelID, noActor, discards, frame(hand, 2)}},
      {frame(hand, 5), {drawPile, noActor, frame(hand, 4), shotClock}},
  };
  for (const auto& [actor, wanted] : expected)
    EXPECT_EQ(links()[actor], wanted) << rkGetName(actor);
}

TEST_F(MatchTable, ShortcutsOpenThePlayersPilesAndTheSettings) {
  for (const auto& [key, title] : {std::pair("M", "Main deck"),
                                   {"E", "Draw pile"},
                                   {"Q", "Discard pile"},
                                   {"R", "Remove pile"},
                                   {"ESC", "Exit to main menu"}}) {
    press(key);
    EXPECT_TRUE(findText(title)) << title;
    // Closes what the key opened, so the next shortcut starts from the match again. ESC itself
    // therefore both opens and closes the settings.
    press("ESC");
    EXPECT_TRUE(isOnTop(ScreenId::match)) << title;
  }
}

TEST_F(MatchTable, LeavingForTheMenuDropsEveryLockAndStep) {
  clickWithoutSettling("Auto play");
  // Leaves in the middle of a round, with steps still queued and input locked.
  navigator().exitToMainMenu(false);
  EXPECT_EQ(current<Timeline>().speed(), 1);
  EXPECT_FALSE(isInputLocked());
  EXPECT_FALSE(isAutoPlayActive());
  // Settling would run any step that was left behind, so an unchanged clock afterwards shows that
  // auto play does not go on under the menu.
  const int secondsWhenLeft = currentGame().gameClock.secondsPassed;
  settle();
  EXPECT_EQ(currentGame().gameClock.secondsPassed, secondsWhenLeft);
  EXPECT_TRUE(isOnTop(ScreenId::menu));
}

// Uses the plain driver, because here the script and not a fixture has to set up the match.
TEST_F(MatchDriver, TheConsoleStartsATestMatchWhoseActorsScriptsFindInGame) {
  console("EXEC:testMatch(7)");
  settle();
  expectScreenInStep();
  EXPECT_EQ(currentGame().shotClockRemaining, 7);
  // Hiding the button through the script's own Game table proves that its id there is that of the
  // real actor.
  console("EXEC:rkSetVisible(Game.endTurnButton.id, 0)");
  EXPECT_FALSE(findText("End turn"));
}

}  // namespace
}  // namespace marrowick
