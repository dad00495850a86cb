/*
 * Checks the indicators around the match table: tooltips, crowd bonuses, shot clock, final-minute
 * panel and tutorial. Most tests stage a match at the highest level, set the clock, hand or noise
 * directly on the game, and then read back the visible texts and actors. Game state changes at
 * once while the screen follows through queued animation, so a test settles before it reads a
 * final picture and skips settling when it wants to watch the change. The tutorial tests use a
 * tournament instead, since there the tutorial comes up first.
 */
#include "match/hud/hud.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/input/locks.h"
#include "engine/scene/actors.h"
#include "game_support/match_driver.h"
#include "match/hud/crowd.h"
#include "match/hud/shot_clock.h"
#include "match/match_screen.h"
#include "rules/play/gains.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class MatchHud : public MatchDriver {
 protected:
  // The campaign has to be staged before its next match, and settling last lets the opening
  // animation end before a test reads the screen.
  void start(const CampaignPlan& plan = {.level = highestLevel}) {
    stageCampaign(plan);
    stageNextMatch();
    settle();
  }

  // The tutorial holds the match until it has been clicked through, so a test that wants to play
  // must dismiss it first.
  void startWithTutorial() { start({.kind = CompetitionKind::tournament}); }

  static Participant& player() { return *currentGame().player; }

  // Winds the clock to the given number of seconds before the end of the first quarter, then deals
  // cards and stamina enough for the plays that follow. Since it sets the clock anew, it can be
  // called again within one test.
  void leaveInQuarter(int seconds) {
    GameClock& clock = currentGame().gameClock;
    clock.secondsPassed = clock.quarterSeconds() - seconds;
    stageCards(player(), player().hand, {"layup", "layup", "layup"});
    stageStamina(player(), 9);
    settle();
  }

  /// Its two digits, each "-" when it is blank.
  static std::string shotClockShows() {
    // The ten figures of a digit are separate actors, and the index of the first visible one is
    // the digit's value. No visible figure means the digit is dark.
    const auto figureOf = [](const DigitActors& digit) {
      const auto lit =
          std::ranges::find_if(digit.figures, [](ActorId id) { return rkIsVisible(id); });
      return lit == digit.figures.end() ? "-" : std::to_string(lit - digit.figures.begin());
    };
    const ClockActors& clock = matchHud().gameClock;
    return figureOf(clock.shotClockDigits10) + figureOf(clock.shotClockDigits01);
  }

  static std::vector<std::string> tooltipTexts() { return visibleTexts(engine().tooltipLayer); }

  // The actors belong to the current match, so the list is built on demand and must be called for
  // after the match has been staged.
  static std::vector<std::pair<ActorId, std::string>> tooltipTitles() {
    const Hud& hud = matchHud();
    return {{hud.gameClock.frame, "Game Clock"},
            {hud.gameClock.shotClockID, "Shot Clock"},
            {hud.staminaID, "Stamina"},
            {hud.bonusCardDark, "Extra Card Draw"},
            {hud.bonusStaminaDark, "Extra Stamina"},
            {hud.player.teamNamePanelID, "Your team"},
            {hud.enemy.teamNamePanelID, "Opposing team"},
            {hud.iconDrawPilePlayer.gfx, "Your Draw Pile"},
            {hud.iconDiscardPilePlayer.gfx, "Your Discard Pile"},
            {hud.iconRemovePilePlayer.gfx, "Your Remove Pile"},
            {hud.iconDrawPileEnemy.gfx, "Opponent Draw Pile"},
            {hud.iconDiscardPileEnemy.gfx, "Opponent Discard Pile"},
            {hud.iconRemovePileEnemy.gfx, "Opponent Remove Pile"},
            {findText("Home crowd noise:"), "Home Crowd Noise Level"}};
  }
};

TEST_F(MatchHud, EveryIndicatorExplainsItselfWhileThePointerIsOnIt) {
  start();
  for (const auto& [actor, title] : tooltipTitles()) {
    hover(actor);
    // The first text is the title and the second the explanation, whose wording is left open.
    EXPECT_THAT(tooltipTexts(), ElementsAre(title, testing::_));
    hover(Point{640, 300});
    EXPECT_THAT(tooltipTexts(), IsEmpty()) << title;
  }
}

TEST_F(MatchHud, InInspectionModeATapExplainsAndOpensNothing) {
  start();
  tap(matchScreen().infoButton);
  for (const auto& [actor, title] : tooltipTitles()) {
    tap(actor);
    EXPECT_THAT(tooltipTexts(), ElementsAre(title, testing::_));
    // The piles normally react to a tap, so the match screen must still be on top after it.
    EXPECT_TRUE(isOnTop(ScreenId::match)) << title;
  }
}

TEST_F(MatchHud, TheCrowdLightsItsBonusesAndMarksThemOnTheHomeBoard) {
  start();
  Game& game = currentGame();
  const Hud& hud = matchHud();
  game.isHomeGame = true;
  // The noise climbs over both thresholds, 20 for the card and 45 for stamina, and then falls just
  // below each, so a bonus that fails to go out again is noticed too.
  for (const auto& [noise, draws, stamina] : {std::tuple(20, "5 +1", "3 / 3"),
                                              {45, "5 +1", "3 / 3 +1"},
                                              {44, "5 +1", "3 / 3"},
                                              {19, "5", "3 / 3"}}) {
    SCOPED_TRACE(noise);
    game.noise = noise;
    // Writing the noise into the game does not redraw anything, so the crowd and both stamina
    // displays are refreshed by hand.
    setNoise(game);
    reportStamina(*game.player);
    reportStamina(*game.enemy);
    settle();
    EXPECT_THAT(visibleTexts(hud.noiseLabel), ElementsAre(std::to_string(noise)));
    EXPECT_THAT(visibleTexts(hud.player.drawCountID), ElementsAre(draws));
    EXPECT_THAT(visibleTexts(hud.player.energyID), ElementsAre(stamina));
    // The player is at home here, so the visitors' board may not show a bonus at any noise.
    EXPECT_THAT(visibleTexts(hud.enemy.actorID), testing::Each(Not(testing::HasSubstr("+"))));
    EXPECT_EQ(rkIsVisible(hud.bonusCardLit), noise >= 20);
    EXPECT_EQ(rkIsVisible(hud.bonusStaminaLit), noise >= 45);
  }
}

TEST_F(MatchHud, TheShotClockGoesDarkWhenThePeriodEndsFirst) {
  start();
  // For 123 plays the tens digit stops at 9 while the units stay 3, giving "93". Four plays of 15
  // seconds fill the 60 that are left, so the clock goes dark; with 75 left the period outlasts
  // them and "04" is shown.
  for (const auto& [plays, secondsLeft, shown] :
       {std::tuple(12, 600, "12"), {123, 6000, "93"}, {4, 60, "--"}, {4, 75, "04"}}) {
    updateShotClockGraphics(plays, secondsLeft);
    settle();
    EXPECT_EQ(shotClockShows(), shown);
  }
}

TEST_F(MatchHud, TheShotClockCountsDownEachPlayWhenItIsShown) {
  start();
  const int humanTurn = currentGame().setup.shotClock;
  // The computer has 240 seconds for its turn, counted here in plays.
  const int computerTurn = 240 / currentGame().setup.secondsPerMove;
  const auto plays = [](int count) { return fmt::format("{:02}", count); };

  // Right after the click the old count must still stand, because the play is only queued; it
  // drops by one once the play has been shown.
  clickWithoutSettling(player().hand.front()->okvirID);
  EXPECT_EQ(shotClockShows(), plays(humanTurn));
  settle();
  EXPECT_EQ(shotClockShows(), plays(humanTurn - 1));

  // From the human's count, through the computer's turn, to the human's next one.
  clickWithoutSettling(matchScreen().endTurnButton.id);
  // Collects each new reading as the frames go by until input is unlocked, which gives the whole
  // sequence of counts without repeats.
  std::vector<std::string> shown{shotClockShows()};
  runUntil([&] {
    if (shotClockShows() != shown.back()) shown.push_back(shotClockShows());
    return !isInputLocked();
  });
  // Stops here if the sequence is too short, since the lines below index into it; five readings
  // also give the loop at least two steps of the countdown to compare.
  ASSERT_GE(shown.size(), 5U) << testing::PrintToString(shown);
  EXPECT_EQ(shown.front(), plays(humanTurn - 1));
  EXPECT_EQ(shown[1], plays(computerTurn));
  // The last reading is left out because there the clock jumps back up to the human's full count.
  for (std::size_t change = 2; change + 1 < shown.size(); ++change) {
    EXPECT_EQ(std::stoi(shown[change]), std::stoi(shown[change - 1]) - 1) << change;
  }
  EXPECT_EQ(shown.back(), plays(humanTurn));
}

TEST_F(MatchHud, AFullHandIsAnnouncedUntilACardIsPlayed) {
  start();
  // Deals exactly as many cards as the hand can hold, so that playing a single one is enough to
  // end the announcement.
  stageCards(player(), player().hand, CardIDs(player().handSizeCurrent, "layup"));
  settle();
  EXPECT_TRUE(shows("Your hand is full"));
  click(player().hand.back()->okvirID);
  EXPECT_FALSE(shows("Your hand is full"));
}

TEST_F(MatchHud, TheLastMinuteIsCountedDownUntilThePeriodsBanner) {
  start();
  const ActorId panel = matchHud().crunchtime.panel;
  // The play takes 15 seconds, so these starts leave 75, 60 and 15; the panel is out from 60
  // downwards.
  for (const auto& [secondsLeft, isShown] : {std::pair(90, false), {75, true}, {30, true}}) {
    leaveInQuarter(secondsLeft);
    click(player().hand.front()->okvirID);
    EXPECT_EQ(rkIsVisible(panel), isShown) << secondsLeft;
  }
  EXPECT_THAT(visibleTexts(panel), ElementsAre(testing::EndsWith("15 left in 1st")));
  resize({2560, 1080});
  // In a wider window the panel has to move out with the left edge, which lies half the visible
  // width from the centre.
  EXPECT_EQ(rkGetPosition(panel).x, -getVisibleScreenSize(engine()).w / 2);

  // Empties the record of sounds, so that the siren checked below must come from the play that
  // ends the quarter.
  takeSounds();
  clickWithoutSettling(player().hand.front()->okvirID);
  runUntil([] { return shows("End of 1st Quarter"); }, 10);
  EXPECT_FALSE(rkIsVisible(panel));
  EXPECT_THAT(takeSounds(), Contains("06-sirena-cut.wav"));
}

TEST_F(MatchHud, AShakingClockThatIsPointedAtGoesBackToItsPlace) {
  startWithTutorial();
  while (shows("Got it!")) click("Got it!");
  const ClockActors& clock = matchHud().gameClock;
  // Read before anything shakes, as this is the place the clock must return to.
  const Point place = rkGetPosition(clock.actor);
  leaveInQuarter(75);
  clickWithoutSettling(player().hand.front()->okvirID);
  // Waits until the play is over and the clock is caught away from its place; hovering earlier
  // could hit it at rest and prove nothing.
  runUntil([&] { return !isInputLocked() && rkGetPosition(clock.actor) != place; }, 10);
  hover(clock.frame);
  wait(3);
  EXPECT_EQ(rkGetPosition(clock.actor), place);
}

TEST_F(MatchHud, TheTutorialHoldsTheMatchForEightStepsAndNeverComesBack) {
  startWithTutorial();
  for (const char* title :
       {"Welcome!", "This is your hand", "This is your team's stamina", "End turn", "Opponent hand",
        "Game Clock", "Home court advantage", "Need more details?"}) {
    EXPECT_THAT(visibleTexts(matchHud().tutorial.layer), IsSupersetOf({title, "Got it!"}));
    // This click on the end turn button must have no effect while a step is open, which the clock
    // at zero confirms after the loop; the same click further down does spend time.
    click(matchScreen().endTurnButton.id);
    click("Got it!");
  }
  EXPECT_FALSE(shows("Got it!"));
  EXPECT_EQ(currentGame().gameClock.secondsPassed, 0);
  click(matchScreen().endTurnButton.id);
  EXPECT_GT(currentGame().gameClock.secondsPassed, 0);

  // The new start stages a fresh campaign, so the tutorial can stay away only if its completion
  // was kept across the restart.
  restart();
  startWithTutorial();
  EXPECT_FALSE(shows("Got it!"));
}

TEST_F(MatchHud, NoKeyTakesTheFocusFromTheTutorial) {
  startWithTutorial();
  // Each of these keys could move the focus or end the turn. If RETURN then still advances the
  // tutorial by one step, the focus has stayed on its button.
  for (const char* key : {"ARROW LEFT", "ARROW DOWN", "RSHIFT"}) {
    const int step = matchHud().tutorial.step;
    press(key);
    press("RETURN");
    EXPECT_EQ(matchHud().tutorial.step, step + 1) << key;
  }
  EXPECT_EQ(currentGame().gameClock.secondsPassed, 0);
}

}  // namespace
}  // namespace marrowick
