/*
 * Plays passes and checks whom they help, what they cost and what they leave behind. A pass lies
 * in the stack until a shot uses it up, so rows start either with the pass in hand or with it
 * already stacked. Hand facts show the cost to pay now, which is how a waiting discount becomes
 * visible before the shot is played.
 */
#include "catalogue/catalogue_fixture.h"

namespace marrowick {
namespace {

using Assists = CatalogueFixture;

// A three normally costs 3, so stamina still at 10 proves that the pass paid. Of two stacked
// passes one shot spends only the first, and the layup then shows cost 0 because of the second. A
// blocked shot uses up the pass as well but earns no assist. The dunk made by lobPass lies in the
// draw pile without joining the deck.
TEST_F(Assists, APassPaysForOneShot) {
  check({
      {{.hand = "pass", .drawPile = "three"},
       {.hand = "three"},
       "pass",
       "hand: three(cost 0); stack: pass; their hand: three"},
      {{.hand = "three layup", .stack = "pass"},
       {},
       "three",
       "stamina: 10; assists: 1; hand: layup; discard: pass three"},
      {{.hand = "three layup", .stack = "lobPass pass"},
       {},
       "three",
       "assists: 1; hand: layup(cost 0); stack: pass"},
      {{.hand = "three", .stack = "pass"},
       {.stack = "block"},
       "three",
       "score: 0; assists: 0; stack: -"},
      {{.hand = "lobPass three", .drawPile = "layup"},
       {},
       "lobPass",
       "hand: three(cost 0); draw: dunk layup; deck: lobPass three layup"},
  });
}

// The pile facts show a cost of 2 on the pass that upgrades leaves out: that cost is temporary,
// while the three's is lasting. A cornerThree made during the match has no card in the deck, so
// only the pass itself is listed as upgraded.
TEST_F(Assists, BehindTheBackPassMakesAShotCheaperForGood) {
  check({
      {{.hand = "behindTheBackPass three"},
       {},
       "behindTheBackPass three",
       "stamina: 6; discard: behindTheBackPass(cost 2, ADD 2, MINUS 2) three(cost 2); upgrades: "
       "behindTheBackPass(ADD 2, MINUS 2) three(cost 2)"},
      {{.hand = "skipPass", .stack = "behindTheBackPass"},
       {},
       "skipPass cornerThree",
       "upgrades: behindTheBackPass(ADD 2, MINUS 2)"},
      {{.hand = "behindTheBackPass"}, {}, "end", "destroyed: behindTheBackPass; deck: -"},
  });
}

// Four threes lie within reach of pickAndRoll and it takes three, from both piles.
TEST_F(Assists, FindOrMakeShots) {
  check({
      {{.hand = "skipPass", .drawPile = "layup"},
       {},
       "skipPass",
       "hand: cornerThree; draw: skipPass layup"},
      {{.hand = "pickAndRoll", .drawPile = "pass three three", .discardPile = "three three"},
       {},
       "pickAndRoll",
       "hand: three three three"},
      {{.hand = "fullCourtPass", .drawPile = "pass three"},
       {.stack = "pass block foul"},
       "fullCourtPass",
       "hand: three; their stack: pass foul"},
  });
}

// LEVERAGE needs two cards here: coastToCoast goes first, then drive, and timeout is spared. With
// drive alone the price cannot be met, so nothing is destroyed or upgraded, yet the openThree is
// still made.
TEST_F(Assists, PickAndPopLeveragesTheStackBeforeTheHand) {
  check({
      {{.hand = "pickAndPop drive timeout", .stack = "coastToCoast"},
       {},
       "pickAndPop",
       "draw: openThree; destroyed: coastToCoast drive; deck: pickAndPop timeout; upgrades: "
       "pickAndPop(LEVERAGE 3, NUM 2)"},
      {{.hand = "pickAndPop drive"}, {}, "pickAndPop", "draw: openThree; hand: drive; upgrades: -"},
  });
}

}  // namespace
}  // namespace marrowick
