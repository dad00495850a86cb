/*
 * Checks who hears of an event, in which order and how often, while cards move during the walk.
 * Hooks are put on catalogue entries first, then arrange deals the cards, then an event is
 * triggered and the names noted are compared. Each check empties the notes, so the next one sees
 * only its own event.
 */
#include "rules/play/dispatch.h"

#include "core/text.h"
#include "rules/play/draws.h"
#include "rules/play/moves.h"
#include "rules_fixture.h"

namespace marrowick {
namespace {

class DispatchTest : public RulesFixture {
 protected:
  DispatchTest() {
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"}) define(id, {});
  }

  /// Has the sides and the lettered cards note when they hear of one event.
  template <class Hook>
  void listenTo(Hook Hooks::*hook) {
    for (const auto& [id, entry] : cards()) {
      // Passes over the real cards and keeps the lettered ones and "team", through which the two
      // sides are heard.
      if (id.size() > 1 && id != "team") continue;
      entry->hooks.*
          hook = [this](Alerting& alerting, auto&&...) { heard_.push_back(alerting.card.name); };
    }
  }

  void arrangeLetters() {
    // Laid out so that a walk from the player's side reads in alphabetical order: own hand, own
    // stack, the enemy's stack, the enemy's hand, then the draw and discard piles.
    arrange({.hand = "a b", .stack = "c", .drawPile = "f"},
            {.hand = "e", .stack = "d", .discardPile = "g"});
  }

  std::string heard() { return join(std::exchange(heard_, {}), " "); }

 private:
  std::vector<std::string> heard_;
};

TEST_F(DispatchTest, ThePlayedCardHearsOfItsStartFirstAndOfItsEndLast) {
  listenTo(&Hooks::onCardStart);
  listenTo(&Hooks::onCardEnd);
  arrangeLetters();
  play("b");
  // The start and the end of the card make one string. "b" opens the first walk and closes the
  // second, and is not told again in between.
  EXPECT_EQ(heard(), "b Home a c d e Away Home a c d e Away b");
}

TEST_F(DispatchTest, OnlyTheEndOfATurnReachesTheDrawAndDiscardPiles) {
  listenTo(&Hooks::onTurnEnd);
  listenTo(&Hooks::onRoundEnd);
  arrangeLetters();
  triggerTurnEndEvent(game(), player());
  EXPECT_EQ(heard(), "Home a b c d e Away f g");
  triggerRoundEndEvent(game());
  // The end of a round runs the other way, from Away to Home, and leaves out "f" and "g".
  EXPECT_EQ(heard(), "Away e d c a b Home");
}

TEST_F(DispatchTest, AMoveIsToldFirstToTheSideThatCausedIt) {
  listenTo(&Hooks::onCardMoved);
  arrangeLetters();
  moveCard(game(), {}, player(), *player().hand[0], &player().hand, player().removePile);
  // "a" has left for the remove pile and hears nothing of its own move. In the draw below, "f" is
  // already in the hand and does hear of its move.
  EXPECT_EQ(heard(), "Away e d c b Home");
  drawCardByCard(game(), player(), 1);
  EXPECT_EQ(heard(), "Home b f c d e Away");
}

TEST_F(DispatchTest, ACardThatMovesAheadOfTheWalkHearsOfAPlayOnceButOfATurnTwice) {
  int calls = 0;
  const auto defect = [&](Alerting& alerting, auto&&...) {
    // Counted before the check, so a second call is seen even though only the first one moves the
    // card. The enemy's stack comes later in the walk than the player's hand, so the walk meets
    // "a" again there.
    ++calls;
    if (!alerting.isHeld()) return;
    moveCard(game(), {}, enemy(), alerting.card, &player().hand, enemy().stack);
  };
  cardEntry("a").hooks = {.onTurnStart = defect, .onCardStart = defect};
  arrangeLetters();
  EXPECT_EQ(calls, 0);
  play("b");
  EXPECT_EQ(std::exchange(calls, 0), 1);
  // Deals anew, as the play has left "a" on the enemy's stack.
  arrangeLetters();
  triggerTurnStartEvent(game(), player());
  EXPECT_EQ(calls, 2);
}

TEST_F(DispatchTest, AWalkVisitsEachCardOnceHoweverThePileChanges) {
  Pile pile;
  for (int i = 0; i < 100; ++i) pile.push_back(cloneCard(cardEntry("a")));
  const CardPtr removed = pile.back();
  std::multiset<const Card*> visited;
  processCards(pile, [&](Index index, Card& card) {
    EXPECT_EQ(pile[index].get(), &card);
    visited.insert(&card);
    // The removal succeeds once, so one card is exchanged and the size stays 100. Reversing the
    // pile at each step would mislead a walk that merely counts up.
    if (pile.remove(*removed)) pile.insert(pile.begin(), cloneCard(cardEntry("b")));
    std::ranges::reverse(pile);
  });
  // The multiset would show a repeated visit. The new card has to be visited and the removed one
  // left out.
  EXPECT_EQ(visited.size(), pile.size());
  for (const CardPtr& card : pile) EXPECT_EQ(visited.count(card.get()), 1);
}

TEST_F(DispatchTest, CostsAreWorkedOutAnewFromTheCostForTheTurn) {
  // Adds 3 to cards of the other side while "d" is on the stack, so the "two" that costs 2 comes
  // to 5.
  cardEntry("d").hooks.onComputeCost = [](Alerting& self, Alerting& other) {
    if (self.isStacked() && !self.isOwner(other.actor)) other.card.costToPlay += 3;
  };
  arrange({.hand = "two"}, {.stack = "d"});
  Card& shot = *player().hand[0];
  EXPECT_EQ(shot.costToPlay, 5);
  enemy().stack.clear();
  // The cost to play starts again from this number, so the earlier 3 does not linger. The end of
  // the turn then puts it back to 2.
  shot.costThisTurn = 1;
  positionCards(game(), {.updateCosts = true});
  EXPECT_EQ(shot.costToPlay, 1);
  triggerTurnEndEvent(game(), enemy());
  EXPECT_EQ(shot.costThisTurn, 2);
}

}  // namespace
}  // namespace marrowick
