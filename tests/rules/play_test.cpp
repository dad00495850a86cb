/*
 * Plays single cards and checks what a play costs, scores, shows and leaves behind. Changes to the
 * catalogue or the setup come before arrange(), which lays out the position; play() then acts for
 * the human side and playFor() for a given one. A play that needs a human's choice stops halfway,
 * and pick() carries it to its end. The last tests call the stamina, noise and score functions
 * directly, because their limits lie far beyond what one play gives.
 */
#include <limits>

#include "rules/play/gains.h"
#include "rules/play/turns.h"
#include "rules/templates/actions.h"
#include "rules/templates/card_draw.h"
#include "rules/templates/filters.h"
#include "rules/templates/stacking.h"
#include "rules_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using PlayTest = RulesFixture;

TEST_F(PlayTest, AnAssistedShotScoresForItsPlayerAndIsShownInOrder) {
  // Two passes lie ready, but one shot uses up just one: it joins "three" in the discard pile and
  // the other stays stacked.
  arrange({.hand = "three", .stack = "pass pass"});
  const int shooter = player().hand[0]->position;
  play("three");
  EXPECT_EQ(player().score, 3);
  EXPECT_EQ(player().energyCurrent, 7);
  EXPECT_EQ(secondsPassed(), 15);
  EXPECT_EQ(ids(player().discardPile), "pass three");
  EXPECT_EQ(player().originalTeam->statsAt(shooter).pts3, 1);
  EXPECT_EQ(player().originalTeam->statsAt(teamPosition).assists, 1);
  EXPECT_THAT(view->events, ElementsAre("began three", "shot three", "activated pass three",
                                        "assisted pass", "left pass", "scored three", "clock",
                                        "left three", "ended three", "lock"));
}

TEST_F(PlayTest, OneBlockStopsOneShotUnlessItIsUnstoppable) {
  cardEntry("three").setParam(Param::unstoppable());
  // The first block is spent on "two". The unstoppable "three" must both score and leave the
  // second block where it is, so a block that was wasted on it would show.
  arrange({.hand = "two three"}, {.stack = "block block"});
  play("two");
  EXPECT_EQ(player().score, 0);
  play("three");
  EXPECT_EQ(player().score, 3);
  EXPECT_EQ(ids(enemy().stack), "block");
}

TEST_F(PlayTest, ARefusedPlayCostsNothing) {
  define("dead", {.cost = -1});
  define("violation", {.hooks = {.onCardPrepare = [](Alerting& self, Participant& side,
                                                     Card& played, const Targets&) {
                         TCardInHand::prevent(CardTypes::Shot, self, side, played);
                       }}});
  arrange({.hand = "violation two three dead", .stamina = 2});
  // With 2 stamina, "three" fails on its cost before "violation" is asked, so no activation comes
  // first. "two" is affordable and gets as far as the hook. Index 4 below is one past the four
  // cards in hand and is refused without an event.
  for (const char* id : {"three", "dead", "two"}) play(id);
  marrowick::play(game(), 4, false);
  EXPECT_THAT(view->events, ElementsAre("refused three", "refused dead", "activated violation two",
                                        "refused two"));
  EXPECT_EQ(ids(player().hand), "violation two three dead");
  EXPECT_EQ(player().energyCurrent, 2);
  EXPECT_EQ(secondsPassed(), 0);
}

TEST_F(PlayTest, ATemporaryInstantIsUsedUpByItsPlay) {
  setup.shotClock = 1;
  arrange({.hand = "filler"});
  player().hand[0]->setParam(Param::instant(temporaryFlag));
  play("filler");
  EXPECT_EQ(secondsPassed(), 0);
  EXPECT_EQ(game().shotClockRemaining, 1);
  EXPECT_EQ(player().discardPile.at(0)->param(Param::INSTANT), 0);
  EXPECT_THAT(view->sounds, ElementsAre("whoosh_swish_med_fast_01.wav"));
}

TEST_F(PlayTest, AHumansPickSuspendsThePlayUntilItIsConfirmedOnce) {
  arrange({.hand = "search", .drawPile = "two three"});
  play("search");
  ASSERT_TRUE(view->pick);
  EXPECT_EQ(view->pick->subtitle, "search: Select 1 card");
  EXPECT_FALSE(view->pick->shownInOrder);
  // One card must be chosen, so none and two are both turned down, and the pick stays open for the
  // valid answer. Until then the hand and the clock are untouched.
  EXPECT_FALSE(pick(""));
  EXPECT_FALSE(pick("two three"));
  EXPECT_EQ(ids(player().hand), "search");
  EXPECT_EQ(secondsPassed(), 0);

  EXPECT_TRUE(pick("three"));
  EXPECT_FALSE(pick("two"));
  EXPECT_EQ(ids(player().hand), "three");
  EXPECT_EQ(secondsPassed(), 15);
  EXPECT_EQ(view->events.back(), "lock");
}

TEST_F(PlayTest, TheComputerPicksAtOnceAndNobodyPicksFromNothing) {
  // The computer has 2 stamina, so "three" is out of its reach although the fixture rates shots at
  // 60 and "filler" at 50. The human's draw pile is empty, so that search ends without a pick and
  // still takes its 15 seconds.
  arrange({.hand = "search"}, {.hand = "search", .drawPile = "search three filler", .stamina = 2});
  playFor(enemy(), "search");
  EXPECT_EQ(ids(enemy().hand), "filler");
  play("search");
  EXPECT_FALSE(view->pick);
  EXPECT_EQ(secondsPassed(), 30);
  EXPECT_EQ(getCardSelectText(0, 3), "Select up to 3 cards");
  EXPECT_EQ(getCardSelectText(1, 3), "Select at least 1 card Select up to 3 cards");
}

TEST_F(PlayTest, LeverageTakesStackedCardsFirstOrNothingAtAll) {
  define("lever", {.params = {Param::leverage(2)},
                   .hooks = {.onCardPlay = [](Alerting& alerting, const Targets&) {
                     TActions::leverage(alerting, TFilter::isType(CardTypes::Assist));
                   }}});
  // The first lever needs two assists and takes the stacked one and one from the hand; its
  // counterpart in the deck then rises from 2 to 3. The second finds one assist where it needs
  // two, so it takes nothing and its value stays 2.
  arrange({.hand = "lever lever pass pass", .stack = "pass"});
  play("lever");
  play("lever");
  EXPECT_EQ(ids(player().hand), "pass");
  EXPECT_EQ(ids(*player().deck), "lever lever pass");
  EXPECT_EQ(player().deck->at(0)->param(Param::LEVERAGE), 3);
  EXPECT_EQ(player().deck->at(1)->param(Param::LEVERAGE), 2);
  EXPECT_THAT(view->events,
              testing::IsSupersetOf({"activated pass lever", "activated lever pass"}));
}

TEST_F(PlayTest, AStackedCardThatLastsUntilHalftimeOutlivesTheOtherBreaks) {
  define("star", {.hooks = {.onTurnEnd = TStack::destroyAtHalfime}});
  // Each play adds 15 seconds: 705 reaches the first break at 720, 1425 reaches halftime at 1440,
  // and 2145 reaches the third break at 2160. Starting from 1440 shows that halftime itself, once
  // past, no longer destroys the card.
  for (const auto& [before, deck] : {std::pair{705, "filler star"},
                                     {1425, "filler"},
                                     {1440, "filler star"},
                                     {2145, "filler star"}}) {
    arrange({.hand = "filler", .stack = "star"});
    secondsPassed() = before;
    play("filler");
    EXPECT_EQ(ids(*player().deck), deck) << before;
  }
}

TEST_F(PlayTest, StaminaSaturatesAndOnlyHumansAchieveWithIt) {
  arrange({.stamina = 49}, {.stamina = 49});
  addEnergy(game(), {}, enemy(), 100);
  addEnergy(game(), {}, player(), 1);
  EXPECT_THAT(view->achievements, ElementsAre("cardio"));
  // Each call doubles the stamina. From 50 the 26th doubling would pass the int maximum, and the
  // remaining ones add the maximum to itself, so the sum has to stop there without wrapping.
  for (int i = 0; i < 40; ++i) addEnergy(game(), {}, player(), player().energyCurrent);
  EXPECT_EQ(player().energyCurrent, std::numeric_limits<int>::max());
  EXPECT_EQ(view->achievements.back(), "stamina");
}

TEST_F(PlayTest, TheCrowdChantsOnceAPeriodAndVisitorsQuietenIt) {
  arrange({});
  // Returns the number of chants since the start, not those of this surge. The visitors first
  // bring the noise down to 0, so that the 45 climbs through the chant's threshold anew each time.
  const auto chantsAfterSurge = [&] {
    addNoise(game(), enemy(), nullptr, 200);
    EXPECT_EQ(game().noise, 0);
    addNoise(game(), player(), nullptr, 45);
    return std::ranges::count_if(view->sounds,
                                 [](auto& sound) { return sound.starts_with("cheer/02-chant"); });
  };
  EXPECT_EQ(chantsAfterSurge(), 1);
  EXPECT_EQ(chantsAfterSurge(), 1);
  secondsPassed() = 720;
  EXPECT_EQ(chantsAfterSurge(), 2);
  addNoise(game(), player(), nullptr, 200);
  EXPECT_EQ(game().noise, 100);
  EXPECT_THAT(view->achievements, ElementsAre("noise"));
}

TEST_F(PlayTest, PointsInOneRoundAchieveTheDrill) {
  arrange({.hand = "two"});
  Card& shot = *player().hand[0];
  // 19 points on either side of a new round make 38 in all and achieve nothing; one more makes 20
  // within the second round.
  scorePoints(game(), player(), shot, 19);
  startNewRound(game());
  scorePoints(game(), player(), shot, 19);
  EXPECT_THAT(view->achievements, ElementsAre());
  scorePoints(game(), player(), shot, 1);
  EXPECT_THAT(view->achievements, ElementsAre("drill"));
}

}  // namespace
}  // namespace marrowick
