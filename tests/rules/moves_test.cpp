/*
 * Moves, upgrades, creates and draws cards in positions that arrange() lays out from lists of card
 * ids, then reads the piles back with ids() as ordered text. The tests mostly call the rule
 * functions directly. Two go through a whole play or the end of a round, and there the view's
 * recorded events or sounds are checked as well.
 */
#include "rules/play/moves.h"

#include "rules/play/draws.h"
#include "rules/play/turns.h"
#include "rules/templates/actions.h"
#include "rules_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using MovesTest = RulesFixture;

TEST_F(MovesTest, ARefusedMoveChangesNothing) {
  arrange({.hand = "two pass"});
  Participant& me = player();
  Card& card = *me.hand[0];
  card.hooks.canBeAffectedBy = [](const Card&, const Card&) { return false; };
  // Each refusal has its own cause: the card's hook rejects the acting card, the named source pile
  // does not hold the card, and the source and destination are the same pile.
  EXPECT_FALSE(moveCard(game(), {me, *me.hand[1]}, me, card, &me.hand, me.stack));
  EXPECT_FALSE(moveCard(game(), me, me, card, &me.drawPile, me.stack));
  EXPECT_FALSE(moveCard(game(), me, me, card, &me.hand, me.hand));
  EXPECT_EQ(ids(me.hand), "two pass");
  EXPECT_EQ(ids(me.stack), "");
}

TEST_F(MovesTest, CostsAreResetOnlyOffTheTable) {
  arrange({.hand = "three"});
  Participant& me = player();
  Card& card = *me.hand[0];
  // Both costs drop to 0 while the card's own cost stays 3. The stack keeps them there; the
  // discard pile brings back 3, and 3 + burden 2 = 5 to play.
  card.costThisTurn = card.costToPlay = 0;
  card.burden = 2;
  moveCard(game(), {}, me, card, &me.hand, me.stack);
  EXPECT_EQ(card.costToPlay, 0);
  moveCard(game(), {}, me, card, &me.stack, me.discardPile);
  EXPECT_EQ(card.costThisTurn, 3);
  EXPECT_EQ(card.costToPlay, 5);
}

TEST_F(MovesTest, LastingChangesReachTheCounterpartOfACardsOrigin) {
  arrange({.hand = "two three pass"});
  Participant& me = player();
  me.hand[1]->origin = Origin::temporary;
  me.hand[2]->origin = Origin::rewards;
  // The clone gives "pass" a counterpart in the rewards as well as in the deck, so an upgrade of
  // the wrong copy would show: the reward goes from 0 to 10 while the deck's stays 0.
  me.rewards.push_back(cloneCard(*me.hand[2]));

  for (const CardPtr& card : me.hand) {
    permanentCardUpgrade(*card, me, [](Card& upgraded) { upgraded.cost += 10; });
  }
  EXPECT_EQ(cardIn(*me.deck, "two").cost, 12);
  EXPECT_EQ(cardIn(*me.deck, "three").cost, 3);
  EXPECT_EQ(cardIn(*me.deck, "pass").cost, 0);
  EXPECT_EQ(me.rewards[0]->cost, 10);

  processPile(me.hand, {},
              [&](Card& card) { moveCard(game(), me, me, card, &me.hand, me.destroyPile); });
  EXPECT_EQ(ids(me.originalTeam->deck), "three pass");
  EXPECT_EQ(ids(me.rewards), "");
}

TEST_F(MovesTest, TheMoreFinalDestinationWins) {
  arrange({});
  // The destination carries over from one call to the next, so the expectations below depend on
  // their order: a less final pile leaves the earlier answer standing.
  const auto after = [](Pile& pile) {
    upgradeDestination(game(), player(), pile);
    return getPileName(game(), game().action.destination.get());
  };
  EXPECT_EQ(after(player().stack), "Player.stack");
  EXPECT_EQ(after(player().discardPile), "Player.stack");
  EXPECT_EQ(after(enemy().discardPile), "Enemy.discardPile");
  EXPECT_EQ(after(player().removePile), "Enemy.discardPile");
  EXPECT_EQ(after(player().destroyPile), "Player.destroyPile");
}

TEST_F(MovesTest, ACreatedCardThatFindsTheHandFullGoesOnTopOfTheDrawPile) {
  define("maker", {.hooks = {.onCardPlay = [](Alerting& alerting, const Targets&) {
                     for (const char* id : {"two", "three"}) {
                       createOwnCard(alerting, cardEntry(id), player().hand, CardPosition::atEnd);
                     }
                   }}});
  arrange({.hand = "maker filler", .drawPile = "pass"});
  // Once "maker" is played, "filler" leaves one free place of two. "two" takes it, and "three" is
  // turned away to the front of the draw pile.
  player().handSizeCurrent = 2;
  play("maker");
  EXPECT_EQ(ids(player().hand), "filler two");
  EXPECT_EQ(ids(player().drawPile), "three pass");
  const Card& created = *player().hand[1];
  EXPECT_EQ(created.origin, Origin::temporary);
  EXPECT_EQ(created.playerName, player().originalTeam->players.at(created.position - 1));
  EXPECT_THAT(view->events, ElementsAre("began maker", "created two", "activated maker two",
                                        "created three", "activated maker three", "left three",
                                        "clock", "left maker", "ended maker", "lock"));
}

TEST_F(MovesTest, DrawingRefillsTheDrawPileAndStopsAtAFullHand) {
  arrange({.drawPile = "two", .discardPile = "pass pass pass pass"});
  player().handSizeCurrent = 3;
  // One card is drawn, the four discarded ones refill the pile, and two more fill the hand of 3.
  // That leaves two, although 9 were asked for.
  drawCardByCard(game(), player(), 9);
  EXPECT_EQ(ids(player().hand), "two pass pass");
  EXPECT_EQ(ids(player().drawPile), "pass pass");
  EXPECT_THAT(view->sounds, ElementsAre("WHOOSH_Fast_01_mono.wav"));

  drawCardByCard(game(), enemy(), 1);
  EXPECT_EQ(ids(enemy().hand), "");
}

TEST_F(MovesTest, ARoundsDrawKeepsStickyCardsAndHeedsTheCrowdAndTheStarters) {
  define("sticky", {.hooks = {.onRoundEnd = TActions::stickyStaysInHand}});
  define("starter", {.params = {Param::essential()}});
  struct Case {
    int noise, secondsPassed;
    std::string hand;
    int stamina;
  };
  // One card is due. Noise 20 adds a second and noise 45 adds a point of stamina, so 19 and 44
  // test the near side of each step. At 720 seconds the starter comes out of the discard pile
  // ahead of the draw pile and uses one of the two draws.
  for (const Case& test :
       {Case{19, 15, "sticky two", 3}, Case{20, 15, "sticky two three", 3},
        Case{44, 720, "sticky starter two", 3}, Case{45, 15, "sticky two three", 4}}) {
    arrange({.hand = "filler sticky", .drawPile = "two three", .discardPile = "starter"});
    player().drawCountNext = 1;
    game().noise = test.noise;
    secondsPassed() = test.secondsPassed;
    endRound(game());
    EXPECT_EQ(ids(player().hand), test.hand);
    EXPECT_EQ(player().energyCurrent, test.stamina);
    EXPECT_EQ(enemy().energyCurrent, enemy().energyMax);
    EXPECT_THAT(view->sounds, ElementsAre());
  }
}

}  // namespace
}  // namespace marrowick
